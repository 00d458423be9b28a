#pragma once

// Figures used by more than one picture: the gloved pointing hand (turn
// pointer and hand cursor) and the knocking fist.

#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace brisknot::art {

// A white-gloved hand pointing right, designed in a 60 x 40 box.
void DrawPointingHand(QPainter& painter, const QColor& cuff);
// A fist with impact marks, designed in a 100 x 100 box; `lit` draws it in
// gold, otherwise in muted grey.
void DrawKnockFist(QPainter& painter, bool lit);
// A five-pointed star centred at `centre`.
QPainterPath StarPath(QPointF centre, qreal outerRadius, qreal innerRadius, int points = 5);

}  // namespace brisknot::art
