#pragma once

// The purple velvet of the cards design: the table background and the
// decorated dialogs are cut from the same cloth.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>

#include <cstdint>

namespace brisknot::art {

// The cards design's window colour; the velvet is woven around it.
inline const QColor kCardsDesignPurple{0x78, 0x00, 0xC8};

// An opaque velvet picture: `centre` in the middle darkening to `edge` at the
// rim, with a fine nap from seeded noise (the same seed gives the same bytes).
QImage Velvet(QSize size, const QColor& centre, const QColor& edge, std::uint32_t seed);

// The woven pattern over the velvet: the four suits in turn on a diamond
// lattice of `spacing` pixels, each `pip` pixels high, in `colour`.
void DrawSuitDamask(QPainter& painter, const QRectF& area, qreal spacing, qreal pip, const QColor& colour);

}  // namespace brisknot::art
