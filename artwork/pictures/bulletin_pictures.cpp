/*
 * Paints the menu's bulletin pictures: two still PNGs (a newspaper and a speech bubble) and two
 * ten-frame siren GIFs that differ only in lamp colour. The newspaper and the bubble are each
 * drawn on a transparent layer inside a scoped painter, then copied with a drop shadow onto a
 * fresh canvas. Siren builds frames from SirenFrame, and SaveSiren encodes them and keeps the
 * first frame as the preview. MakeBulletinPictures does not check the PNG saves, which show only
 * in the output's failure count, and it skips the red siren if the blue one fails.
 */
#include "artwork/pictures/bulletin_pictures.h"

#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

#include "gif/gif_animation.h"
#include "artwork/pictures/fonts.h"
#include "artwork/pictures/paint_kit.h"

namespace brisknot::art {
namespace {

constexpr QSize kSirenSize(30, 33);
// 10 hundredths gives 100 ms per frame, so one lamp turn takes a second.
constexpr int kSirenDelayCentiseconds = 10;

// The outline runs up the left side, over the top half of a 16-pixel circle from 180° to 0°, and
// down to the base at y 24. It is built afresh for both the fill and the gloss.
QPainterPath Dome() {
  QPainterPath dome;
  dome.moveTo(7, 24);
  dome.lineTo(7, 14);
  dome.arcTo(QRectF(7, 6, 16, 16), 180, -180);
  dome.lineTo(23, 24);
  dome.closeSubpath();
  return dome;
}

QImage SirenFrame(const QColor& light, int frame) {
  QImage image = Canvas(kSirenSize.width(), kSirenSize.height());
  QPainter p(&image);
  Prepare(p);
  // Frame 0 draws no beams and uses a fixed, darker glass, so the first frame, which is also the
  // stored preview, shows the lamp at rest.
  const bool turning = frame > 0;
  // swing = sin(2π·frame/10): frame 3 gives about 0.95 (right), frame 5 gives 0, and frame 8 gives
  // about −0.95 (left).
  const qreal angle = 2 * std::numbers::pi * frame / kSirenFrames;
  const qreal swing = std::sin(angle);  // where the lamp faces: -1 left, 1 right
  if (turning) {
    // Two beams leave the dome on the side the lamp faces, widest when it faces us.
    const qreal reach = 15 * std::abs(swing) + 3;
    p.setPen(Qt::NoPen);
    p.setBrush(light.lighter(130));
    // A swing of exactly 0 (frame 5) counts as facing right. The beams start at the dome's edge,
    // at x 21 or x 9.
    const qreal side = swing >= 0 ? 1 : -1;
    const QPointF start(15 + side * 6, 14);
    p.drawPolygon(QPolygonF({start + QPointF(0, -2), start + QPointF(side * reach, -7), start + QPointF(side * reach, -1)}));
    p.drawPolygon(QPolygonF({start + QPointF(0, 2), start + QPointF(side * reach, 3), start + QPointF(side * reach, 9)}));
  }
  // The glass, brighter where the lamp faces.
  const QPointF hot(15 + 5 * swing, 14);
  QRadialGradient glass(turning ? hot : QPointF(13, 11), turning ? 11 : 13);
  glass.setColorAt(0, turning ? QColor(0xFF, 0xFF, 0xF0) : light.lighter(150));
  glass.setColorAt(0.35, turning ? light.lighter(140) : light);
  glass.setColorAt(1, light.darker(turning ? 120 : 200));
  p.setPen(QPen(light.darker(260), 1));
  p.setBrush(glass);
  p.drawPath(Dome());
  DrawGloss(p, Dome(), QRectF(7, 6, 16, 18), 120);
  // The metal base with its rim.
  const QRectF base(3.5, 24.5, 23, 7.5);
  p.setPen(QPen(QColor(0x28, 0x28, 0x2C), 1));
  p.setBrush(GlossGradient(base, QColor(0x8C, 0x90, 0x98)));
  p.drawRoundedRect(base, 2, 2);
  p.setPen(QPen(palette::kGold, 1));
  p.drawLine(QPointF(6, 26.5), QPointF(24, 26.5));
  return image;
}

QImage Newspaper() {
  QImage layer = Canvas(72, 52);
  {
    QPainter p(&layer);
    Prepare(p);
    // Moving the origin to the canvas centre before rotating tilts the 60 × 43 sheet by 6° about
    // its own middle, which keeps it inside the 72 × 52 canvas.
    p.translate(36, 25);
    p.rotate(-6);
    const QRectF sheet(-30, -21, 60, 43);
    p.setPen(QPen(QColor(0x5A, 0x50, 0x40), 1.1));
    p.setBrush(QColor(0xF6, 0xF0, 0xE0));
    p.drawRect(sheet);
    // The masthead, a headline picture and the columns.
    p.fillRect(QRectF(-26, -17, 52, 9), QColor(0x80, 0x10, 0x18));
    DrawText(p, QRectF(-24, -16.5, 48, 8), "NEWS", GameFont(FontFace::Sans, 8), palette::kGoldLight);
    p.fillRect(QRectF(4, -5, 22, 17), QColor(0x88, 0xA8, 0xC8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x40, 0x70, 0x40));
    p.drawPolygon(QPolygonF({QPointF(4, 12), QPointF(12, 2), QPointF(19, 12)}));
    p.setPen(QPen(QColor(0x70, 0x68, 0x60), 1.4));
    for (int line = 0; line < 5; ++line) p.drawLine(QPointF(-26, -3 + 4 * line), QPointF(0, -3 + 4 * line));
    p.drawLine(QPointF(-26, 17), QPointF(26, 17));
  }
  QImage image = Canvas(72, 52);
  QPainter p(&image);
  Prepare(p);
  DrawWithShadow(p, layer, QPointF(0, 0), 1.5, 2, 2, QColor(0, 0, 0, 120));
  return image;
}

QImage SpeechBubble() {
  QImage layer = Canvas(72, 50);
  {
    QPainter p(&layer);
    Prepare(p);
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(3, 2, 64, 36), 13, 13);
    QPainterPath tail;
    tail.moveTo(17, 36);
    tail.lineTo(10, 47);
    tail.lineTo(29, 36);
    tail.closeSubpath();
    // Uniting the rounded body and the tail gives one outline, so the tail has no seam and the
    // gradient and the gloss cover both parts.
    const QPainterPath shape = bubble.united(tail);
    p.setPen(QPen(QColor(0x1C, 0x38, 0x78), 1.5));
    p.setBrush(GlossGradient(QRectF(3, 2, 64, 45), QColor(0xD8, 0xE6, 0xFF)));
    p.drawPath(shape);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::kRuby);
    // Dot centres at x 23, 35 and 47 sit symmetrically about x 35, the middle of the bubble, which
    // spans 3 to 67.
    for (int dot = 0; dot < 3; ++dot) p.drawEllipse(QPointF(23 + 12 * dot, 20), 3.6, 3.6);
    DrawGloss(p, shape, QRectF(3, 2, 64, 36), 90);
  }
  QImage image = Canvas(72, 50);
  QPainter p(&image);
  Prepare(p);
  DrawWithShadow(p, layer, QPointF(0, 0), 1.5, 2, 2, QColor(0, 0, 0, 120));
  return image;
}

bool SaveSiren(ArtOutput& out, const char* name, const QColor& light) {
  const std::vector<gif::GifFrame> frames = Siren(light);
  const std::optional<std::string> bytes = gif::EncodeGifAnimation(frames);
  // Siren always returns ten frames, so front() is valid. The result is false if either the
  // encoding or the write fails.
  return bytes && out.SaveEncoded(kBuiltIn, name, "gif", *bytes, frames.front().image);
}

}  // namespace

std::vector<gif::GifFrame> Siren(const QColor& light) {
  std::vector<gif::GifFrame> frames;
  for (int frame = 0; frame < kSirenFrames; ++frame) frames.push_back({SirenFrame(light, frame), kSirenDelayCentiseconds});
  return frames;
}

bool MakeBulletinPictures(ArtOutput& out) {
  out.SavePng(kBuiltIn, "GNews072", Newspaper());
  out.SavePng(kBuiltIn, "GChat072", SpeechBubble());
  // Because of &&, the red siren is neither encoded nor written when the blue one fails.
  return SaveSiren(out, "GSirenaB", QColor(0x28, 0x70, 0xF0)) && SaveSiren(out, "GSirenaR", QColor(0xF0, 0x24, 0x24));
}

}  // namespace brisknot::art
