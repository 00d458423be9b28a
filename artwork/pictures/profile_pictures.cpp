/*
 * Paints the profile screen's pictures into the built-in set. There are fourteen 24 px field
 * badges, a gilt photo frame, and two placeholder photos. Every badge is a coloured glossy disc
 * with a white symbol drawn on a separate layer and shadowed onto it. Symbols are std::function
 * values, so plain drawing functions and the closures from Letters fit the same FieldIcon table.
 * MakeProfilePictures walks that table in order and saves each badge under its name.
 */
#include "artwork/pictures/profile_pictures.h"

#include <QPainter>
#include <QRadialGradient>

#include <functional>

#include "artwork/pictures/fonts.h"
#include "artwork/pictures/paint_kit.h"

namespace brisknot::art {
namespace {

constexpr int kBadgeSide = 24;
// With the 10 px rim, the frame picture is 220 x 270.
constexpr QSize kPhoto(200, 250);
constexpr int kFrameRim = 10;
const QColor kWhite(0xFF, 0xFF, 0xFF);

using Symbol = std::function<void(QPainter&)>;

// A round glossy badge with a white symbol drawn in a 24 x 24 box.
QImage Badge(const QColor& base, const Symbol& symbol) {
  QImage image = Canvas(kBadgeSide, kBadgeSide);
  QPainter p(&image);
  Prepare(p);
  // The disc stops a pixel short of each edge, so its 1 px pen stays inside the 24 px canvas.
  const QRectF disc(1, 1, 22, 22);
  p.setPen(QPen(base.darker(190), 1));
  p.setBrush(GlossGradient(disc, base));
  p.drawEllipse(disc);
  QImage glyph = Canvas(kBadgeSide, kBadgeSide);
  {
    QPainter g(&glyph);
    Prepare(g);
    symbol(g);
  }
  // The symbol's shadow falls 0.8 px down with a 1 px blur. The gloss is drawn after it, over
  // both.
  DrawWithShadow(p, glyph, QPointF(0, 0), 0, 0.8, 1, QColor(0, 0, 0, 120));
  QPainterPath shape;
  shape.addEllipse(disc);
  DrawGloss(p, shape, disc, 80);
  return image;
}

Symbol Letters(const char* text, qreal pixels) {
  // The lambda keeps only the pointer, so text must outlive the symbol; every caller passes a
  // string literal. The 18 x 16 box is centred at (12, 12).
  return [text, pixels](QPainter& p) { DrawText(p, QRectF(3, 4, 18, 16), text, GameFont(FontFace::Sans, pixels), kWhite); };
}

// A head over shoulders; `outline` parts it from a figure behind.
void Bust(QPainter& p, QPointF head, qreal scale, const QColor& outline = Qt::transparent) {
  // An outline with zero alpha means no pen at all.
  p.setPen(outline.alpha() ? QPen(outline, 1.4) : QPen(Qt::NoPen));
  p.setBrush(kWhite);
  p.drawEllipse(head, 3.4 * scale, 3.6 * scale);
  QPainterPath body;
  // The shoulders are a closed cubic arch 7 x scale to each side of the head, ending 11.5 x scale
  // below its centre. At scale 1 with the head at (12, 8.5), the arch reaches y 20.
  body.moveTo(head.x() - 7 * scale, head.y() + 11.5 * scale);
  body.cubicTo(head.x() - 7 * scale, head.y() + 5 * scale, head.x() + 7 * scale, head.y() + 5 * scale,
               head.x() + 7 * scale, head.y() + 11.5 * scale);
  body.closeSubpath();
  p.drawPath(body);
}

void OnePerson(QPainter& p) { Bust(p, QPointF(12, 8.5), 1); }

void TwoPersons(QPainter& p) {
  // The back figure is drawn first. The front one is then outlined in GAcName2's badge colour,
  // which cuts a gap of badge colour between them.
  Bust(p, QPointF(15.5, 8.5), 0.85);
  Bust(p, QPointF(9, 10), 0.95, QColor(0x2C, 0x54, 0x90));
}

void Handset(QPainter& p) {
  p.setPen(QPen(kWhite, 3.2, Qt::SolidLine, Qt::RoundCap));
  QPainterPath curve;
  curve.moveTo(7.5, 7);
  curve.cubicTo(5.5, 12, 11, 18.5, 17, 16.5);
  p.drawPath(curve);
  p.setPen(Qt::NoPen);
  p.setBrush(kWhite);
  p.drawRoundedRect(QRectF(5, 4.5, 5, 5), 1.5, 1.5);
  p.drawRoundedRect(QRectF(14.5, 14, 5, 5), 1.5, 1.5);
}

void Envelope(QPainter& p) {
  p.setPen(QPen(kWhite, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(5, 7, 14, 10), 1.2, 1.2);
  p.drawPolyline(QPolygonF({QPointF(5.5, 7.8), QPointF(12, 13), QPointF(18.5, 7.8)}));
}

void Globe(QPainter& p) {
  p.setPen(QPen(kWhite, 1.4));
  p.setBrush(Qt::NoBrush);
  const QPointF centre(12, 12);
  p.drawEllipse(centre, 7.5, 7.5);
  p.drawEllipse(centre, 3.3, 7.5);
  p.drawLine(QPointF(4.5, 12), QPointF(19.5, 12));
}

void Bubble(QPainter& p) {
  QPainterPath bubble;
  bubble.addEllipse(QRectF(4, 4.5, 16, 13));
  QPainterPath tail;
  tail.moveTo(7, 14);
  tail.lineTo(5, 20);
  tail.lineTo(11, 16.5);
  tail.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(kWhite);
  // Uniting the tail with the bubble fills them as one shape.
  p.drawPath(bubble.united(tail));
  DrawText(p, QRectF(7, 6.5, 10, 9.5), "S", GameFont(FontFace::Sans, 10), QColor(0x00, 0x8C, 0xD0));
}

void PaperPlane(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kWhite);
  QPainterPath plane;
  plane.moveTo(19, 5.5);
  plane.lineTo(4.5, 11.5);
  plane.lineTo(9, 13.5);
  plane.lineTo(10, 18.5);
  plane.lineTo(12.5, 15);
  plane.lineTo(16, 17.5);
  plane.closeSubpath();
  p.drawPath(plane);
  p.setPen(QPen(QColor(0x20, 0x80, 0xB8), 1));
  // The fold line runs from the wing root to the nose.
  p.drawLine(QPointF(9, 13.5), QPointF(19, 5.5));
}

void Bird(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kWhite);
  QPainterPath bird;
  bird.moveTo(4.5, 16.5);
  bird.cubicTo(9, 17.5, 14, 15.5, 16, 10);
  bird.lineTo(19.5, 7.5);
  bird.lineTo(16.5, 7.6);
  bird.cubicTo(14.5, 5.5, 11.5, 6.5, 11.8, 9.8);
  bird.cubicTo(9, 9.6, 7, 8.2, 5.5, 6.5);
  bird.cubicTo(5, 8.5, 6, 10.5, 7.5, 11.2);
  bird.cubicTo(6.5, 11.4, 6, 11.2, 5.5, 11);
  bird.cubicTo(6, 13, 7.5, 14, 9, 14.2);
  bird.cubicTo(7.8, 15.4, 6.2, 16.2, 4.5, 16.5);
  p.drawPath(bird);
}

void Camera(QPainter& p) {
  p.setPen(QPen(kWhite, 1.8));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(5, 5, 14, 14), 4, 4);
  p.drawEllipse(QPointF(12, 12), 3.4, 3.4);
  p.setPen(Qt::NoPen);
  p.setBrush(kWhite);
  p.drawEllipse(QPointF(16, 8), 1.1, 1.1);
}

void PlayScreen(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kWhite);
  p.drawRoundedRect(QRectF(4, 6.5, 16, 11), 3.5, 3.5);
  p.setBrush(QColor(0xD0, 0x18, 0x18));
  p.drawPolygon(QPolygonF({QPointF(10.3, 9), QPointF(15, 12), QPointF(10.3, 15)}));
}

struct FieldIcon {
  const char* name;
  QColor base;
  Symbol symbol;
};

// Every icon in the order the profile lists its fields.
std::vector<FieldIcon> FieldIcons() {
  return {{"GAcName1", QColor(0x3E, 0x6E, 0xB8), OnePerson},
          {"GAcName2", QColor(0x2C, 0x54, 0x90), TwoPersons},
          {"GAcAbout", QColor(0x9A, 0x72, 0x30), Letters("i", 15)},
          {"GAcTelephone", QColor(0x2E, 0x9A, 0x50), Handset},
          {"GAcEMail", QColor(0xD0, 0x68, 0x28), Envelope},
          {"GAcWebSite", QColor(0x28, 0x80, 0xB8), Globe},
          {"GAcSkype", QColor(0x10, 0xA8, 0xE8), Bubble},
          {"GAcOK", QColor(0xEE, 0x86, 0x10), Letters("OK", 9.5)},
          {"GAcVK", QColor(0x4C, 0x76, 0xA6), Letters("VK", 9.5)},
          {"GAcTelegram", QColor(0x2A, 0xA0, 0xD8), PaperPlane},
          {"GAcFaceBook", QColor(0x3A, 0x58, 0x98), Letters("f", 16)},
          {"GAcTwitter", QColor(0x22, 0x9C, 0xE8), Bird},
          {"GAcInstagramm", QColor(0xB8, 0x34, 0x88), Camera},
          {"GAcYouTube", QColor(0xD8, 0x20, 0x20), PlayScreen}};
}

// A member's silhouette on a soft studio backdrop; the woman's with long hair.
QImage NoPhoto(bool woman) {
  // The backdrop fill covers every pixel, so the photo is opaque and needs no transparent canvas.
  QImage image(kPhoto, QImage::Format_ARGB32);
  QPainter p(&image);
  Prepare(p);
  const QColor tint = woman ? QColor(0xB0, 0x60, 0x88) : QColor(0x50, 0x6C, 0x98);
  QRadialGradient backdrop(QPointF(100, 95), 190);
  backdrop.setColorAt(0, QColor(0xFA, 0xF4, 0xE8));
  backdrop.setColorAt(1, QColor(0xC8, 0xBC, 0xA8));
  p.fillRect(image.rect(), backdrop);
  QLinearGradient figure(0, 40, 0, 250);
  figure.setColorAt(0, tint.lighter(125));
  figure.setColorAt(1, tint.darker(150));
  p.setPen(Qt::NoPen);
  p.setBrush(figure);
  if (woman) {
    // The long hair is painted first, so the shoulders, neck and head drawn over it leave it
    // showing only around them.
    QLinearGradient darker(0, 40, 0, 180);
    darker.setColorAt(0, tint.darker(150));
    darker.setColorAt(1, tint.darker(210));
    p.setBrush(darker);
    QPainterPath hair;
    hair.moveTo(52, 170);
    hair.cubicTo(40, 110, 50, 40, 100, 38);
    hair.cubicTo(150, 40, 160, 110, 148, 170);
    hair.cubicTo(130, 178, 70, 178, 52, 170);
    p.drawPath(hair);
    p.setBrush(figure);
  }
  QPainterPath shoulders;
  shoulders.moveTo(18, 250);
  shoulders.cubicTo(20, 180, 60, 162, 100, 162);
  shoulders.cubicTo(140, 162, 180, 180, 182, 250);
  shoulders.closeSubpath();
  p.drawPath(shoulders);
  p.drawRect(QRectF(86, 132, 28, 36));
  p.setBrush(figure);
  p.drawEllipse(QPointF(100, 98), 34, 41);
  QPainterPath figureShape;
  figureShape.addEllipse(QPointF(100, 98), 34, 41);
  figureShape.addPath(shoulders);
  // The gloss is clipped to the head and shoulders. Its bounds start at 57, the head's top (98 -
  // 41).
  DrawGloss(p, figureShape, QRectF(18, 57, 164, 193), 60);
  return image;
}

// A gilt frame with a bevelled inner edge round the 200 x 250 opening.
QImage PhotoFrame() {
  const QSize size(kPhoto.width() + 2 * kFrameRim, kPhoto.height() + 2 * kFrameRim);
  QImage image = Canvas(size.width(), size.height());
  QPainter p(&image);
  Prepare(p);
  QPainterPath frame;
  frame.addRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 6, 6);
  frame.addRect(QRectF(kFrameRim, kFrameRim, kPhoto.width(), kPhoto.height()));
  // OddEvenFill makes the inner rectangle a hole, so the gold fills only the rim.
  frame.setFillRule(Qt::OddEvenFill);
  p.setPen(QPen(palette::kGoldDark, 1));
  p.setBrush(GoldGradient(QPointF(0, 0), QPointF(size.width(), size.height())));
  p.drawPath(frame);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 120), 1));
  p.drawRoundedRect(QRectF(3.5, 3.5, size.width() - 7, size.height() - 7), 4, 4);
  p.setPen(QPen(QColor(0x5A, 0x38, 0x08), 1.4));
  // A dark line one pixel outside the opening gives the bevelled inner edge.
  p.drawRect(QRectF(kFrameRim - 1, kFrameRim - 1, kPhoto.width() + 2, kPhoto.height() + 2));
  // The opening stays clear to its edge, so the photo shows whole.
  p.setCompositionMode(QPainter::CompositionMode_Clear);
  p.fillRect(QRect(QPoint(kFrameRim, kFrameRim), kPhoto), Qt::transparent);
  return image;
}

}  // namespace

void MakeProfilePictures(ArtOutput& out) {
  // One badge per table entry, in table order.
  for (const FieldIcon& icon : FieldIcons()) out.SavePng(kBuiltIn, icon.name, Badge(icon.base, icon.symbol));
  out.SavePng(kBuiltIn, "GAcFrame", PhotoFrame());
  out.SavePng(kBuiltIn, "GAcNoM", NoPhoto(false));
  out.SavePng(kBuiltIn, "GAcNoF", NoPhoto(true));
}

}  // namespace brisknot::art
