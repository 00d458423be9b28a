/*
 * Draws the shared figures as vector shapes: a gloved pointing hand in a 60 x 40 design box and a
 * knocking fist in a 100 x 100 box. It also builds a star outline. Callers scale the painter to
 * the wanted size before calling, and the drawing functions save and restore the painter's state.
 * The hand and the fist build their silhouettes from overlapping rounded rectangles. These are
 * merged with simplified(), so the outline pen traces only the outer edge.
 */
#include "artwork/pictures/shapes.h"

#include <cmath>
#include <numbers>

#include "artwork/pictures/paint_kit.h"

namespace brisknot::art {

void DrawPointingHand(QPainter& painter, const QColor& cuff) {
  painter.save();
  QPainterPath glove;
  glove.addRoundedRect(QRectF(28, 10, 30, 9), 4.5, 4.5);  // index finger
  glove.addRoundedRect(QRectF(9, 9, 29, 26), 9, 9);       // fist
  glove.addRoundedRect(QRectF(17, 4, 17, 9), 4.5, 4.5);   // thumb
  // Merges the three overlapping rectangles, so no outline is drawn where the finger, fist and
  // thumb overlap.
  glove = glove.simplified();
  QLinearGradient white(QPointF(0, 4), QPointF(0, 36));
  white.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
  white.setColorAt(1, QColor(0xD8, 0xD4, 0xCC));
  const QPen outline(QColor(0x30, 0x24, 0x1C), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  painter.setPen(outline);
  painter.setBrush(white);
  painter.drawPath(glove);
  // Creases of the folded fingers and the thumb.
  painter.setPen(QPen(QColor(0x70, 0x66, 0x5C), 1.1, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(27, 19.5), QPointF(37, 19.5));
  painter.drawLine(QPointF(27, 25), QPointF(36.5, 25));
  painter.drawLine(QPointF(27, 30.5), QPointF(35, 30.5));
  painter.drawLine(QPointF(19, 13), QPointF(29, 13));
  // The cuff.
  painter.setPen(outline);
  painter.setBrush(GlossGradient(QRectF(2, 10, 9, 24), cuff));
  painter.drawRoundedRect(QRectF(2, 10, 9, 24), 2.5, 2.5);
  painter.restore();
}

void DrawKnockFist(QPainter& painter, bool lit) {
  painter.save();
  const QColor base = lit ? QColor(0xF2, 0xC2, 0x4C) : QColor(0x9A, 0x9A, 0x9A);
  const QColor edge = lit ? QColor(0x6A, 0x3C, 0x04) : QColor(0x40, 0x40, 0x40);
  QPainterPath fist;
  for (int finger = 0; finger < 4; ++finger)
    fist.addRoundedRect(QRectF(24 + finger * 14.5, 30, 15, 28), 7, 7);
  fist.addRoundedRect(QRectF(22, 46, 62, 40), 14, 14);
  fist = fist.simplified();
  QPainterPath thumb;
  // Kept as a separate path and drawn after the fist, so its outline crosses over the fist.
  thumb.addRoundedRect(QRectF(14, 56, 40, 15), 7.5, 7.5);
  QLinearGradient fill(QPointF(0, 30), QPointF(0, 86));
  fill.setColorAt(0, base.lighter(135));
  fill.setColorAt(1, base.darker(125));
  const QPen pen(edge, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(fill);
  painter.drawPath(fist);
  painter.drawPath(thumb);
  // Impact marks above the knuckles.
  painter.setPen(QPen(lit ? QColor(0xFF, 0xF4, 0xC0) : QColor(0xB0, 0xB0, 0xB0), 4, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(30, 22), QPointF(24, 10));
  painter.drawLine(QPointF(52, 20), QPointF(52, 6));
  painter.drawLine(QPointF(74, 22), QPointF(80, 10));
  painter.restore();
}

QPainterPath StarPath(QPointF centre, qreal outerRadius, qreal innerRadius, int points) {
  QPainterPath star;
  // Makes 2 * points vertices, alternating outer and inner radius; with 5 points each step is 36
  // degrees. Zero or fewer points gives an empty path.
  for (int i = 0; i < points * 2; ++i) {
    // Starts at -90 degrees; with y pointing down, that puts the first outer point straight above
    // the centre.
    const qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / points;
    const qreal radius = (i % 2 == 0) ? outerRadius : innerRadius;
    const QPointF point = centre + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
    if (i == 0) star.moveTo(point); else star.lineTo(point);
  }
  star.closeSubpath();
  return star;
}

}  // namespace brisknot::art
