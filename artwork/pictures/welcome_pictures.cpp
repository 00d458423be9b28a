#include "artwork/pictures/welcome_pictures.h"

#include "artwork/pictures/paint_kit.h"
#include "artwork/pictures/suits.h"
#include "artwork/pictures/velvet.h"

namespace brisknot::art {
namespace {

// The dialogs are darker than the table, so their yellow labels read well.
const QColor kDialogCentre(0x4A, 0x08, 0x88);
const QColor kDialogEdge(0x12, 0x00, 0x1E);
const QColor kDamask(0xD8, 0xA8, 0xFF, 14);

// A gold key lying across `box` (bow at the left, bit at the right).
void DrawKey(QPainter& p, const QRectF& box) {
  const qreal u = box.width() / 40;  // designed 40 wide, 16 high
  const qreal cy = box.center().y();
  QPainterPath key;
  key.addEllipse(QPointF(box.left() + 8 * u, cy), 7.5 * u, 7.5 * u);
  key.addRect(QRectF(box.left() + 14 * u, cy - 1.8 * u, 25 * u, 3.6 * u));
  key.addRect(QRectF(box.left() + 30 * u, cy, 3 * u, 7 * u));
  key.addRect(QRectF(box.left() + 35 * u, cy, 3.5 * u, 5 * u));
  QPainterPath hole;
  hole.addEllipse(QPointF(box.left() + 8 * u, cy), 3.4 * u, 3.4 * u);
  key = key.simplified().subtracted(hole);
  p.save();
  p.setPen(QPen(palette::kGoldDark, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(GoldGradient(box.topLeft(), box.bottomRight()));
  p.drawPath(key);
  p.restore();
}

// The club's seal: a gold ring round purple glass with a key inside.
void DrawKeySeal(QPainter& p, QPointF centre, qreal radius) {
  const QRectF ring(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
  p.save();
  p.setPen(QPen(palette::kGoldDark, 1));
  p.setBrush(GoldGradient(ring.topLeft(), ring.bottomRight()));
  p.drawEllipse(ring);
  const QRectF face = ring.adjusted(radius * 0.14, radius * 0.14, -radius * 0.14, -radius * 0.14);
  QPainterPath glass;
  glass.addEllipse(face);
  p.setPen(QPen(QColor(0x6A, 0x40, 0x08, 200), 1));
  p.setBrush(GlossGradient(face, kCardsDesignPurple));
  p.drawPath(glass);
  p.translate(centre);
  p.rotate(-35);
  const qreal keyWidth = radius * 1.3;
  QImage key = Canvas(qRound(keyWidth) + 4, qRound(keyWidth * 0.45) + 4);
  {
    QPainter k(&key);
    Prepare(k);
    DrawKey(k, QRectF(2, 2, keyWidth, keyWidth * 0.45));
  }
  DrawWithShadow(p, key, QPointF(-key.width() / 2.0, -key.height() / 2.0 + radius * 0.05), 0.8, 1.2, 1,
                 QColor(0, 0, 0, 150));
  p.restore();
  DrawGloss(p, glass, face, 90);
}

// Gold suit pips with a dark edge, in a row.
void DrawGoldSuits(QPainter& p, const QList<QPointF>& centres, qreal pip) {
  const Suit order[] = {Suit::Hearts, Suit::Clubs, Suit::Diamonds, Suit::Spades};
  p.save();
  p.setPen(QPen(palette::kGoldDark, 1));
  for (int i = 0; i < centres.size(); ++i) {
    const QRectF box(centres[i].x() - pip / 2, centres[i].y() - pip / 2, pip, pip);
    p.setBrush(GoldGradient(box.topLeft(), box.bottomRight()));
    p.drawPath(SuitPath(order[i % 4], box));
  }
  p.restore();
}

// A thin gold rim round the whole dialog, with a second hairline inside it.
void DrawDialogRim(QPainter& p, QSizeF size) {
  const QRectF outer(3, 3, size.width() - 6, size.height() - 6);
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(GoldGradient(outer.topLeft(), outer.bottomRight()), 2.5));
  p.drawPath(RoundedRect(outer, 8));
  p.setPen(QPen(QColor(0xD9, 0xA8, 0x3A, 110), 1));
  p.drawPath(RoundedRect(outer.adjusted(4, 4, -4, -4), 5));
  p.restore();
}

// A gold rule with a diamond in its middle.
void DrawRule(QPainter& p, qreal left, qreal right, qreal y) {
  p.save();
  QLinearGradient fade(QPointF(left, y), QPointF(right, y));
  fade.setColorAt(0, QColor(0xD9, 0xA8, 0x3A, 0));
  fade.setColorAt(0.5, palette::kGoldLight);
  fade.setColorAt(1, QColor(0xD9, 0xA8, 0x3A, 0));
  p.setPen(QPen(QBrush(fade), 1.5));
  p.drawLine(QPointF(left, y), QPointF(right, y));
  const qreal mid = (left + right) / 2;
  QPainterPath diamond;
  diamond.moveTo(mid, y - 5);
  diamond.lineTo(mid + 8, y);
  diamond.lineTo(mid, y + 5);
  diamond.lineTo(mid - 8, y);
  diamond.closeSubpath();
  p.setPen(QPen(palette::kGoldDark, 0.8));
  p.setBrush(GoldGradient(QPointF(mid, y - 5), QPointF(mid, y + 5)));
  p.drawPath(diamond);
  p.restore();
}

// A darker inset panel with a gold edge, where an animation plays.
void DrawInset(QPainter& p, const QRectF& rect) {
  p.save();
  p.setPen(QPen(QColor(0xD9, 0xA8, 0x3A, 170), 1.2));
  p.setBrush(QColor(0x08, 0x00, 0x10, 120));
  p.drawPath(RoundedRect(rect, 6));
  p.restore();
}

QImage WelcomeBackground() {
  const QSize size(440, 455);
  QImage image = Velvet(size, kDialogCentre, kDialogEdge, 41);
  QPainter p(&image);
  Prepare(p);
  DrawSuitDamask(p, QRectF(0, 70, size.width(), size.height() - 70), 56, 16, kDamask);
  // No rim: without the network controls the dialog shows only the top 295
  // rows, and a frame cut off at the bottom would look broken.
  // The header the decorated look shows instead of the header picture.
  DrawKeySeal(p, QPointF(220, 32), 24);
  DrawGoldSuits(p, {{164, 32}, {128, 32}, {276, 32}, {312, 32}}, 20);
  DrawRule(p, 24, 416, 64);
  DrawInset(p, QRectF(240, 110, 190, 110));
  p.end();
  return image;
}

QImage WaitingBackground() {
  const QSize size(540, 70);
  QImage image = Velvet(size, kDialogCentre, kDialogEdge, 43);
  QPainter p(&image);
  Prepare(p);
  DrawSuitDamask(p, QRectF(176, 0, 250, size.height()), 36, 10, kDamask);
  DrawDialogRim(p, size);
  DrawInset(p, QRectF(40, 11, 110, 47));
  p.setPen(QPen(QColor(0xD9, 0xA8, 0x3A, 150), 1));
  for (qreal x : {170.0, 432.0}) p.drawLine(QPointF(x, 12), QPointF(x, 58));
  DrawGoldSuits(p, {{160, 20}, {160, 50}}, 9);
  p.end();
  return image;
}

// Header style 1: a purple plaque in gold with the seal between the suits.
QImage HeaderPicture() {
  Sketch sketch(300, 48, 1);
  QPainter& p = sketch.painter();
  const QRectF rect(1, 1, 298, 46);
  DrawPlaque(p, rect, 12, 3, GlossGradient(rect, kCardsDesignPurple.darker(140)));
  p.setPen(QPen(QColor(0xD9, 0xA8, 0x3A, 150), 1));
  p.drawLine(QPointF(16, 24), QPointF(122, 24));
  p.drawLine(QPointF(178, 24), QPointF(284, 24));
  DrawGoldSuits(p, {{88, 24}, {50, 24}, {212, 24}, {250, 24}}, 19);
  DrawKeySeal(p, QPointF(150, 24), 20);
  return sketch.Finish();
}

// Header style 3: the seal and the suits laid over the red ribbon, which
// the dialog draws 9 pixels lower than this picture.
QImage RibbonSeal() {
  QImage layer = Canvas(280, 99);
  {
    QPainter p(&layer);
    Prepare(p);
    DrawGoldSuits(p, {{68, 52}, {98, 52}, {182, 52}, {212, 52}}, 19);
    DrawKeySeal(p, QPointF(140, 50), 33);
  }
  QImage image = Canvas(280, 99);
  QPainter p(&image);
  Prepare(p);
  DrawWithShadow(p, layer, QPointF(0, 0), 1, 2, 2, QColor(0, 0, 0, 140));
  return image;
}

}  // namespace

void MakeWelcomePictures(ArtOutput& out) {
  out.SaveJpeg(kGraphicsLibrary, "GFormPw", WelcomeBackground());
  out.SaveJpeg(kGraphicsLibrary, "GFormWait", WaitingBackground());
  out.SavePng(kGraphicsLibrary, "Pw", HeaderPicture());
  out.SavePng(kGraphicsLibrary, "GFormPwL", RibbonSeal());
}

}  // namespace brisknot::art
