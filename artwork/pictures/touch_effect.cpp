/*
 * Draws the click effect one frame at a time. TouchFrame maps its index to a time t from 0 to 1,
 * and from t derives the ring's growth, the overall fade and the strength of the flash. The rings
 * are painted on their own canvas so they can be laid down twice, blurred and then sharp, between
 * the flash and the sparkles. TouchStrip places every frame left to right in index order.
 */
#include "artwork/pictures/touch_effect.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "artwork/pictures/paint_kit.h"
#include "artwork/pictures/shapes.h"

namespace brisknot::art {
namespace {

constexpr qreal kCentre = kTouchFrameSize / 2.0;
const QColor kSpark(0xFF, 0xF4, 0xC8);

QColor Faded(const QColor& colour, qreal opacity) {
  QColor faded = colour;
  faded.setAlphaF(std::clamp(opacity, 0.0, 1.0));
  return faded;
}

}  // namespace

QImage TouchFrame(int index) {
  // Frame 0 gives t = 0, frame 29 gives t = 1, and frame 15 gives about 0.52.
  const qreal t = static_cast<qreal>(index) / (kTouchFrames - 1);
  const qreal grown = 1 - std::pow(1 - t, 2.4);  // fast at first, settling at the rim
  // fade runs from 1 down to exactly 0 at the last frame, which empties the ring pens' alpha
  // there.
  const qreal fade = std::pow(1 - t, 1.3);
  const QPointF centre(kCentre, kCentre);
  // The radius grows from 6 pixels at t = 0 to 42 at t = 1, inside the 50-pixel half-width.
  const qreal radius = 6 + 36 * grown;

  QImage ring = Canvas(kTouchFrameSize, kTouchFrameSize);
  {
    QPainter p(&ring);
    Prepare(p);
    p.setBrush(Qt::NoBrush);
    // A wide gold band with a thinner spark line over it at the same radius; the widths shrink
    // from 9 and 3.5 at t = 0 to 2 and 1 at t = 1.
    p.setPen(QPen(Faded(palette::kGold, fade * 0.9), 2 + 7 * (1 - t)));
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(Faded(kSpark, fade), 1 + 2.5 * (1 - t)));
    p.drawEllipse(centre, radius, radius);
    // A fainter ring trails behind the first.
    const qreal trailing = radius * 0.62;
    p.setPen(QPen(Faded(palette::kGoldLight, fade * 0.45), 1 + 3 * (1 - t)));
    p.drawEllipse(centre, trailing, trailing);
  }
  QImage frame = Canvas(kTouchFrameSize, kTouchFrameSize);
  QPainter p(&frame);
  Prepare(p);
  // The flash at the click point, gone after the first third.
  const qreal flash = std::max<qreal>(0, 1 - t * 3.2);
  if (flash > 0) {
    QRadialGradient glow(centre, 10 + 26 * t);
    glow.setColorAt(0, Faded(Qt::white, flash * 0.95));
    glow.setColorAt(0.4, Faded(palette::kGoldLight, flash * 0.6));
    glow.setColorAt(1, Faded(palette::kGold, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, 10 + 26 * t, 10 + 26 * t);
  }
  // A soft halo under the sharp ring.
  p.drawImage(0, 0, Blurred(ring, 4));
  p.drawImage(0, 0, ring);
  // Eight four-pointed sparkles ride out ahead of the ring, turning slowly
  // and twinkling in turn.
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 8; ++i) {
    const qreal angle = (i * 45 + 25 * t) * std::numbers::pi / 180;
    // Even sparkles ride just outside the ring, at 1.08 of its radius, and odd ones inside it, at
    // 0.8.
    const qreal reach = radius * (i % 2 == 0 ? 1.08 : 0.8);
    // twinkle swings between 0.3 and 1, with a different phase for each sparkle.
    const qreal twinkle = 0.65 + 0.35 * std::cos(t * 14 + i * 1.7);
    const qreal size = (i % 2 == 0 ? 9.0 : 6.0) * (1 - 0.5 * t) * twinkle;
    // Distance is capped at kCentre - 7 = 43, so the sparkles stay off the frame's border; at t =
    // 1 an even sparkle would otherwise sit at about 45.4.
    const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * std::min<qreal>(reach, kCentre - 7);
    p.setBrush(Faded(kSpark, fade * twinkle));
    p.drawPath(StarPath(at, size, size * 0.28, 4));
    p.setBrush(Faded(Qt::white, fade));
    p.drawEllipse(at, size * 0.2, size * 0.2);
  }
  p.end();
  return frame;
}

QImage TouchStrip() {
  QImage strip = Canvas(kTouchFrameSize * kTouchFrames, kTouchFrameSize);
  QPainter p(&strip);
  // Frame i lands at x = i * 100.
  for (int i = 0; i < kTouchFrames; ++i) p.drawImage(i * kTouchFrameSize, 0, TouchFrame(i));
  return strip;
}

}  // namespace brisknot::art
