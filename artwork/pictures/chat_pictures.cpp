/*
 * Paints the chat window's PNGs: a NEW tag, the round refresh button in two colourings and the
 * send button's paper dart. The button and the dart are drawn onto a transparent layer inside a
 * scoped painter, then copied with a drop shadow onto a fresh canvas. The button first shadows its
 * arrow glyph the same way on its own layer, then adds gloss over the face. MakeChatPictures saves
 * all four pictures and ignores the results, so failures show only in the output's failure count.
 */
#include "artwork/pictures/chat_pictures.h"

#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

#include "artwork/pictures/fonts.h"
#include "artwork/pictures/paint_kit.h"

namespace brisknot::art {
namespace {

constexpr int kButtonSide = 51;
constexpr int kGlyphSide = 22;

// A ruby tag with "NEW" in yellow, readable on the list's pale bands.
QImage NewTag() {
  QImage image = Canvas(40, 16);
  QPainter p(&image);
  Prepare(p);
  // The half-pixel inset puts the 1-pixel outline on whole pixels inside the 40 × 16 canvas.
  const QRectF tag(0.5, 0.5, 39, 15);
  const QPainterPath shape = RoundedRect(tag, 4);
  p.setPen(QPen(palette::kRuby.darker(200), 1));
  p.setBrush(GlossGradient(tag, palette::kRuby));
  p.drawPath(shape);
  DrawText(p, tag.adjusted(3, 2, -3, -2), "NEW", GameFont(FontFace::Sans, 11), QColor(0xFF, 0xEE, 0x40),
           QColor(0x60, 0x00, 0x10), 0.8);
  DrawGloss(p, shape, tag, 90);
  return image;
}

// Two arrows chasing each other round a circle.
void RefreshArrows(QPainter& p, QPointF centre, qreal radius, const QColor& colour) {
  const QRectF ring(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  // The two 125° arcs start 180° apart, leaving two 55° gaps where the arrowheads sit.
  for (const int start : {30, 210}) {
    QPainterPath arc;
    arc.arcMoveTo(ring, start);
    arc.arcTo(ring, start, 125);
    p.strokePath(arc, QPen(colour, 4.2, Qt::SolidLine, Qt::FlatCap));
    // The head at the arc's end, pointing along it.
    const qreal end = (start + 125) * std::numbers::pi / 180;
    // Qt's arc angles run counterclockwise on screen while y grows downwards, hence −sin. At 155°
    // with radius 10.5, the tip lies about (−9.5, −4.4) from the centre, up and to the left.
    const QPointF tip = centre + QPointF(std::cos(end), -std::sin(end)) * radius;
    // along is the derivative of the tip position with respect to the angle, the direction the arc
    // was sweeping; across points outwards along the radius. The head reaches 6.5 ahead of the tip
    // and has an 11 px wide base 1.5 behind it.
    const QPointF along(-std::sin(end), -std::cos(end));
    const QPointF across(std::cos(end), -std::sin(end));
    QPainterPath head;
    head.moveTo(tip + along * 6.5);
    head.lineTo(tip + across * 5.5 - along * 1.5);
    head.lineTo(tip - across * 5.5 - along * 1.5);
    head.closeSubpath();
    p.drawPath(head);
  }
}

// A round glossy button in a gold ring: ruby at rest, emerald under the mouse.
QImage RefreshButton(const QColor& base) {
  QImage layer = Canvas(kButtonSide, kButtonSide);
  {
    QPainter p(&layer);
    Prepare(p);
    // 25.5 is the horizontal middle of the 51-pixel side; the centre sits one pixel higher to
    // leave room for the shadow below.
    const QPointF centre(25.5, 24.5);
    p.setPen(QPen(palette::kGoldDark, 1));
    p.setBrush(GoldGradient(QPointF(4, 3), QPointF(47, 46)));
    p.drawEllipse(centre, 22, 22);
    // The coloured face (radius 18.5) sits inside the gold ring (radius 22), leaving a 3.5 px gold
    // band.
    const QRectF face(centre.x() - 18.5, centre.y() - 18.5, 37, 37);
    QRadialGradient body(centre - QPointF(6, 7), 30);
    body.setColorAt(0, base.lighter(160));
    body.setColorAt(0.6, base);
    body.setColorAt(1, base.darker(190));
    p.setPen(QPen(base.darker(260), 1));
    p.setBrush(body);
    p.drawEllipse(face);
    // The arrows get their own layer, so their shadow follows only the arrow shapes and not the
    // face.
    QImage glyph = Canvas(kButtonSide, kButtonSide);
    {
      QPainter g(&glyph);
      Prepare(g);
      RefreshArrows(g, centre, 10.5, QColor(0xFF, 0xFB, 0xF0));
    }
    DrawWithShadow(p, glyph, QPointF(0, 0), 0.6, 1.2, 1, QColor(0, 0, 0, 150));
    QPainterPath shape;
    shape.addEllipse(face);
    DrawGloss(p, shape, face, 100);
  }
  QImage image = Canvas(kButtonSide, kButtonSide);
  QPainter p(&image);
  Prepare(p);
  DrawWithShadow(p, layer, QPointF(0, 0), 0.8, 1.6, 2, QColor(0, 0, 0, 130));
  return image;
}

// A paper dart flying up to the right: what the send button shows.
QImage SendGlyph() {
  QImage layer = Canvas(kGlyphSide, kGlyphSide);
  {
    QPainter p(&layer);
    Prepare(p);
    QPainterPath wing;
    // All three shapes share the tip at (20.5, 1.5). The gold keel is drawn last, so it covers the
    // seams where the two ivory faces meet.
    wing.moveTo(20.5, 1.5);
    wing.lineTo(1.5, 9.5);
    wing.lineTo(8, 12.5);
    wing.closeSubpath();
    QPainterPath lower;
    lower.moveTo(20.5, 1.5);
    lower.lineTo(10, 14);
    lower.lineTo(13, 20.5);
    lower.closeSubpath();
    QPainterPath keel;
    keel.moveTo(20.5, 1.5);
    keel.lineTo(8, 12.5);
    keel.lineTo(9, 18.5);
    keel.lineTo(10, 14);
    keel.closeSubpath();
    p.setPen(QPen(QColor(0x50, 0x38, 0x10), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(palette::kIvoryLight);
    p.drawPath(wing);
    p.drawPath(lower);
    p.setBrush(palette::kGold);
    p.drawPath(keel);
  }
  QImage image = Canvas(kGlyphSide, kGlyphSide);
  QPainter p(&image);
  Prepare(p);
  DrawWithShadow(p, layer, QPointF(0, 0), 0.6, 1, 1, QColor(0, 0, 0, 140));
  return image;
}

}  // namespace

void MakeChatPictures(ArtOutput& out) {
  out.SavePng(kBuiltIn, "GNew", NewTag());
  out.SavePng(kBuiltIn, "AdvButR", RefreshButton(QColor(0xC0, 0x14, 0x2C)));
  out.SavePng(kBuiltIn, "AdvButG", RefreshButton(QColor(0x1C, 0x9A, 0x44)));
  out.SavePng(kBuiltIn, "GChatSend", SendGlyph());
}

}  // namespace brisknot::art
