#pragma once

// The four suit shapes and a small playing card, drawn as vector paths so the
// emblems, animations and icons stay crisp at any size.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace brisknot::art {

enum class Suit { Hearts, Diamonds, Clubs, Spades };

bool IsRed(Suit suit);
QColor SuitColour(Suit suit);
// The suit's outline filling `box` (kept at its own proportions, centred).
QPainterPath SuitPath(Suit suit, const QRectF& box);

// A face-up card: ivory face, rank in the corners, a large pip in the middle.
// `rank` is the text of the index ("A", "10", "K").
void DrawMiniCard(QPainter& painter, const QRectF& rect, const QString& rank, Suit suit);
// A face-down card in the house back design (ruby lattice in a white border).
void DrawMiniCardBack(QPainter& painter, const QRectF& rect);

}  // namespace brisknot::art
