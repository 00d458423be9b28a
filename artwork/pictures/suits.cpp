/*
 * Builds the four suit outlines in a shared 100 x 100 design space and maps them into any box. On
 * top of this, DrawMiniCard and DrawMiniCardBack paint a small face-up card and a face-down card.
 * SuitPath is the single way shapes reach callers. It builds the four shapes once, in Suit's
 * order, and scales them uniformly with a transform. The cards size their corner index, pen and
 * pip from the rect's width. The card functions save and restore the painter around their changes.
 */
#include "artwork/pictures/suits.h"

#include <QTransform>

#include <cmath>

#include "artwork/pictures/fonts.h"
#include "artwork/pictures/paint_kit.h"

namespace brisknot::art {
namespace {

// Each suit is designed in a 100 x 100 box and scaled to the wanted box.
QPainterPath HeartShape() {
  QPainterPath path;
  // The heart starts at its point (50, 96) and comes back to it; the dip between the lobes is at
  // (50, 18).
  path.moveTo(50, 96);
  path.cubicTo(30, 74, 2, 58, 2, 30);
  path.cubicTo(2, 10, 18, 2, 30, 2);
  path.cubicTo(40, 2, 47, 8, 50, 18);
  path.cubicTo(53, 8, 60, 2, 70, 2);
  path.cubicTo(82, 2, 98, 10, 98, 30);
  path.cubicTo(98, 58, 70, 74, 50, 96);
  path.closeSubpath();
  return path;
}

QPainterPath DiamondShape() {
  QPainterPath path;
  path.moveTo(50, 2);
  path.quadTo(68, 30, 88, 50);
  path.quadTo(68, 70, 50, 98);
  path.quadTo(32, 70, 12, 50);
  path.quadTo(32, 30, 50, 2);
  path.closeSubpath();
  return path;
}

QPainterPath StemShape() {
  QPainterPath stem;
  stem.moveTo(46, 55);
  stem.cubicTo(46, 78, 40, 88, 28, 97);
  stem.lineTo(72, 97);
  stem.cubicTo(60, 88, 54, 78, 54, 55);
  stem.closeSubpath();
  return stem;
}

QPainterPath ClubShape() {
  QPainterPath path;
  // Three lobes of radius 22, with a small centre disc that fills the gap where they meet.
  path.addEllipse(QPointF(50, 25), 22, 22);
  path.addEllipse(QPointF(25, 58), 22, 22);
  path.addEllipse(QPointF(75, 58), 22, 22);
  path.addEllipse(QPointF(50, 50), 12, 12);
  // The stem overlaps the lower lobes; uniting and simplifying leaves one clean outline.
  path = path.united(StemShape());
  return path.simplified();
}

QPainterPath SpadeShape() {
  QPainterPath body;
  body.moveTo(50, 2);
  body.cubicTo(60, 22, 98, 40, 98, 62);
  body.cubicTo(98, 78, 86, 86, 74, 86);
  body.cubicTo(64, 86, 56, 80, 52, 72);
  // The short flat run from 52 to 48 at y 72 is where the stem joins the body.
  body.lineTo(48, 72);
  body.cubicTo(44, 80, 36, 86, 26, 86);
  body.cubicTo(14, 86, 2, 78, 2, 62);
  body.cubicTo(2, 40, 40, 22, 50, 2);
  body.closeSubpath();
  return body.united(StemShape()).simplified();
}

}  // namespace

bool IsRed(Suit suit) { return suit == Suit::Hearts || suit == Suit::Diamonds; }

QColor SuitColour(Suit suit) { return IsRed(suit) ? QColor(0xD0, 0x10, 0x28) : QColor(0x18, 0x18, 0x20); }

QPainterPath SuitPath(Suit suit, const QRectF& box) {
  // Built on the first call only. The order must match Suit's enumerators, because the enum value
  // is the index.
  static const QPainterPath shapes[] = {HeartShape(), DiamondShape(), ClubShape(), SpadeShape()};
  // The smaller side keeps the shape square. A 20 x 30 box gives side 20, scale 0.2, and a 20 x 20
  // shape centred in it.
  const qreal side = std::min(box.width(), box.height());
  QTransform transform;
  transform.translate(box.center().x() - side / 2, box.center().y() - side / 2);
  transform.scale(side / 100.0, side / 100.0);
  return transform.map(shapes[static_cast<int>(suit)]);
}

void DrawMiniCard(QPainter& painter, const QRectF& rect, const QString& rank, Suit suit) {
  painter.save();
  // The radius and the other sizes grow with the width, so the card keeps its look at any size;
  // the pen is never thinner than 0.8.
  const qreal radius = rect.width() * 0.09;
  QLinearGradient face(rect.topLeft(), rect.bottomRight());
  face.setColorAt(0, palette::kCardWhite);
  face.setColorAt(1, QColor(0xF1, 0xEC, 0xE0));
  painter.setPen(QPen(QColor(0x50, 0x48, 0x40), std::max<qreal>(0.8, rect.width() / 60)));
  painter.setBrush(face);
  painter.drawPath(RoundedRect(rect, radius));

  const QColor ink = SuitColour(suit);
  // The index is 22% of the width. For a 50 wide card that is 11, a font of 11.55 and a corner box
  // 12.1 x 11.
  const qreal index = rect.width() * 0.22;
  const QFont font = GameFont(FontFace::Sans, index * 1.05);
  const QRectF corner(rect.left() + rect.width() * 0.04, rect.top() + rect.height() * 0.03, index * 1.1, index);
  DrawText(painter, corner, rank, font, ink);
  painter.setPen(Qt::NoPen);
  painter.setBrush(ink);
  painter.drawPath(SuitPath(suit, QRectF(corner.left() + index * 0.15, corner.bottom() + index * 0.05,
                                         index * 0.8, index * 0.8)));
  // The opposite corner, turned half round.
  painter.translate(rect.center());
  painter.rotate(180);
  painter.translate(-rect.center());
  DrawText(painter, corner, rank, font, ink);
  painter.drawPath(SuitPath(suit, QRectF(corner.left() + index * 0.15, corner.bottom() + index * 0.05,
                                         index * 0.8, index * 0.8)));
  painter.restore();

  painter.save();
  const qreal pip = rect.width() * 0.5;
  QLinearGradient pipFill(rect.center() - QPointF(0, pip / 2), rect.center() + QPointF(0, pip / 2));
  // QColor::lighter scales brightness. The near-black ink needs the stronger factor (220) to show
  // a visible gradient, while red needs only 125.
  pipFill.setColorAt(0, ink.lighter(IsRed(suit) ? 125 : 220));
  pipFill.setColorAt(1, ink);
  painter.setPen(Qt::NoPen);
  painter.setBrush(pipFill);
  painter.drawPath(SuitPath(suit, QRectF(rect.center().x() - pip / 2, rect.center().y() - pip / 2, pip, pip)));
  painter.restore();
}

void DrawMiniCardBack(QPainter& painter, const QRectF& rect) {
  painter.save();
  const qreal radius = rect.width() * 0.09;
  painter.setPen(QPen(QColor(0x50, 0x48, 0x40), std::max<qreal>(0.8, rect.width() / 60)));
  painter.setBrush(palette::kCardWhite);
  painter.drawPath(RoundedRect(rect, radius));
  const qreal border = rect.width() * 0.08;
  const QRectF inner = rect.adjusted(border, border, -border, -border);
  const QPainterPath innerPath = RoundedRect(inner, radius * 0.6);
  painter.setPen(Qt::NoPen);
  QLinearGradient red(inner.topLeft(), inner.bottomRight());
  red.setColorAt(0, QColor(0xD8, 0x22, 0x3A));
  red.setColorAt(1, QColor(0x7C, 0x06, 0x16));
  painter.setBrush(red);
  painter.drawPath(innerPath);
  painter.setClipPath(innerPath);
  painter.setPen(QPen(QColor(255, 220, 200, 110), std::max<qreal>(0.6, rect.width() / 70)));
  const qreal step = rect.width() / 7;
  // The lines run at 45 degrees in both directions, width / 7 apart. The start and end of d reach
  // past the card on both sides, so the lattice covers every corner of the clipped inner area.
  for (qreal d = -rect.height(); d < rect.width() + rect.height(); d += step) {
    painter.drawLine(QPointF(inner.left() + d, inner.top()), QPointF(inner.left() + d - inner.height(), inner.bottom()));
    painter.drawLine(QPointF(inner.left() + d, inner.top()), QPointF(inner.left() + d + inner.height(), inner.bottom()));
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xFF, 0xE0, 0x90));
  const qreal medal = inner.width() * 0.42;
  painter.drawEllipse(inner.center(), medal / 2, medal / 2);
  painter.setBrush(QColor(0x8A, 0x08, 0x18));
  // A spade in the centre of the medal, half the medal's diameter.
  painter.drawPath(SuitPath(Suit::Spades, QRectF(inner.center() - QPointF(medal / 4, medal / 4), QSizeF(medal / 2, medal / 2))));
  painter.restore();
}

}  // namespace brisknot::art
