/*
 * Builds four round ruby music-player buttons that share one 60 x 60 frame. Each symbol function
 * paints white shapes in button coordinates around kCentre. RoundButton draws that symbol on its
 * own layer, casts the layer's shadow onto the glossy face, then shadows the finished button as a
 * whole onto a fresh canvas.
 */
#include "artwork/pictures/player_buttons.h"

#include <functional>

#include "artwork/pictures/paint_kit.h"

namespace brisknot::art {
namespace {

constexpr int kSide = 60;
// The ring spans y 3 to 55, leaving 5 px below for the outer shadow, which is offset 2 px down.
const QPointF kCentre(30, 29);
const QColor kGlyph(0xFF, 0xFF, 0xFF);

// A round ruby button in a gold ring with a white symbol, lit from above.
QImage RoundButton(const std::function<void(QPainter&)>& symbol) {
  QImage layer = Canvas(kSide, kSide);
  {
    QPainter p(&layer);
    Prepare(p);
    const QRectF ring(kCentre.x() - 26, kCentre.y() - 26, 52, 52);
    p.setPen(QPen(palette::kGoldDark, 1));
    p.setBrush(GoldGradient(ring.topLeft(), ring.bottomRight()));
    p.drawEllipse(ring);
    // A 4 px inset makes the gold ring 4 px wide around the ruby face.
    const QRectF face = ring.adjusted(4, 4, -4, -4);
    QPainterPath disc;
    disc.addEllipse(face);
    p.setPen(QPen(QColor(0x6A, 0x40, 0x08, 200), 1));
    p.setBrush(GlossGradient(face, palette::kRuby));
    p.drawPath(disc);
    // The symbol gets its own layer so its shadow comes from its silhouette alone. The gloss is
    // painted afterwards, so the highlight covers the symbol too.
    QImage glyph = Canvas(kSide, kSide);
    {
      QPainter g(&glyph);
      Prepare(g);
      symbol(g);
    }
    DrawWithShadow(p, glyph, QPointF(0, 0), 0, 1.2, 1, QColor(0, 0, 0, 150));
    DrawGloss(p, disc, face, 90);
  }
  // The inner block has ended the first painter by this point, so layer is complete when it is
  // read here.
  QImage image = Canvas(kSide, kSide);
  QPainter p(&image);
  Prepare(p);
  DrawWithShadow(p, layer, QPointF(0, 0), 0.5, 2, 2, QColor(0, 0, 0, 140));
  return image;
}

// Returns a right-pointing triangle centred on kCentre.y. Triangle(24, 16, 20) has corners (24,
// 19), (40, 29) and (24, 39).
QPainterPath Triangle(qreal left, qreal width, qreal height) {
  QPainterPath path;
  path.moveTo(left, kCentre.y() - height / 2);
  path.lineTo(left + width, kCentre.y());
  path.lineTo(left, kCentre.y() + height / 2);
  path.closeSubpath();
  return path;
}

void PlaySymbol(QPainter& p) {
  // The round-join pen softens the triangle's corners.
  p.setPen(QPen(kGlyph, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(kGlyph);
  p.drawPath(Triangle(24, 16, 20));
}

void PauseSymbol(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kGlyph);
  p.drawRoundedRect(QRectF(21, kCentre.y() - 10, 6.5, 20), 1.5, 1.5);
  p.drawRoundedRect(QRectF(32.5, kCentre.y() - 10, 6.5, 20), 1.5, 1.5);
}

void NextSymbol(QPainter& p) {
  p.setPen(QPen(kGlyph, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(kGlyph);
  p.drawPath(Triangle(17, 11, 16));
  // The two triangles meet at x 28, and the bar follows at x 40 to 43.5.
  p.drawPath(Triangle(28, 11, 16));
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(40, kCentre.y() - 8, 3.5, 16), 1, 1);
}

void VolumeSymbol(QPainter& p) {
  // The well the number is written into.
  const QRectF well(kCentre.x() - 10.5, kCentre.y() - 9, 21, 18);
  p.setPen(QPen(QColor(0xFF, 0xD8, 0x80, 160), 1));
  p.setBrush(QColor(0x38, 0x02, 0x0C, 220));
  p.drawRoundedRect(well, 5, 5);
  p.setPen(QPen(kGlyph, 2.4, Qt::SolidLine, Qt::RoundCap));
  // The minus sits on the left half and the plus, with the vertical stroke below, on the right.
  // They mark the halves a click lowers and raises.
  p.drawLine(QPointF(9.5, kCentre.y()), QPointF(15.5, kCentre.y()));
  p.drawLine(QPointF(44.5, kCentre.y()), QPointF(50.5, kCentre.y()));
  p.drawLine(QPointF(47.5, kCentre.y() - 3), QPointF(47.5, kCentre.y() + 3));
  // A small speaker over the well says what the number is.
  QPainterPath speaker;
  speaker.moveTo(25.5, 12.5);
  speaker.lineTo(28, 12.5);
  speaker.lineTo(31.5, 9.5);
  speaker.lineTo(31.5, 18.5);
  speaker.lineTo(28, 15.5);
  speaker.lineTo(25.5, 15.5);
  speaker.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(kGlyph);
  p.drawPath(speaker);
  p.setPen(QPen(kGlyph, 1.1, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // An arc from -50 to +50 degrees right of the speaker reads as a sound wave.
  p.drawArc(QRectF(29.5, 10.5, 6, 6), -50 * 16, 100 * 16);
}

}  // namespace

void MakePlayerButtons(ArtOutput& out) {
  out.SavePng(kBuiltIn, "MP_Play", RoundButton(PlaySymbol));
  out.SavePng(kBuiltIn, "MP_Pause", RoundButton(PauseSymbol));
  out.SavePng(kBuiltIn, "MP_Next", RoundButton(NextSymbol));
  out.SavePng(kBuiltIn, "MP_Volume", RoundButton(VolumeSymbol));
}

}  // namespace brisknot::art
