/*
 * Paints the red cursor set: a still arrow and three animations (hand, wait and edit). Each cursor
 * is a list of 32-pixel frames with a hot spot and a frame time. Frames calls a frame painter once
 * per index and passes the total count. GameCursors gathers the four cursors, CursorStrip lays one
 * cursor's frames side by side in a single image, and MakeCursors saves each strip as a PNG under
 * the cursor's name.
 */
#include "artwork/pictures/cursors.h"

#include <QPainter>

#include <cmath>
#include <numbers>

#include "artwork/pictures/paint_kit.h"
#include "artwork/pictures/shapes.h"
#include "artwork/pictures/suits.h"

namespace brisknot::art {
namespace {

const QColor kCursorRed(0xE0, 0x14, 0x24);
const QColor kCursorEdge(0x40, 0x00, 0x06);

QImage Arrow() {
  QImage image = Canvas(kCursorSize, kCursorSize);
  QPainter p(&image);
  Prepare(p);
  QPainterPath arrow;
  arrow.moveTo(1.5, 1.5);
  arrow.lineTo(1.5, 22.5);
  arrow.lineTo(6.5, 17.5);
  arrow.lineTo(10.5, 26.5);
  arrow.lineTo(14, 25);
  arrow.lineTo(10, 16.5);
  arrow.lineTo(17, 16.5);
  arrow.closeSubpath();
  // A white halo keeps the arrow visible on the dark felt.
  p.setPen(QPen(QColor(255, 255, 255, 230), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(arrow);
  QLinearGradient fill(QPointF(0, 0), QPointF(14, 26));
  fill.setColorAt(0, kCursorRed.lighter(140));
  fill.setColorAt(1, kCursorRed.darker(140));
  p.setPen(QPen(kCursorEdge, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
  p.drawPath(arrow);
  return image;
}

// The glove pointing up; it wiggles about the fingertip, which stays on the hot spot.
QImage HandFrame(int frame, int frames) {
  QImage image = Canvas(kCursorSize, kCursorSize);
  QPainter p(&image);
  Prepare(p);
  // Rotating about the fingertip at (11, 1.5), next to CURHAND's hot spot (11, 1), keeps the point
  // still while the glove rocks ±7° once per cycle.
  const QPointF tip(11, 1.5);
  p.translate(tip);
  p.rotate(7 * std::sin(frame * 2 * std::numbers::pi / frames));
  p.translate(-tip);
  // The glove is drawn pointing right in a 60 x 40 box; turn it to point up.
  p.translate(4, 30.5);
  p.scale(0.5, 0.5);
  p.rotate(-90);
  DrawPointingHand(p, kCursorRed);
  return image;
}

QImage WaitFrame(int frame, int frames) {
  QImage image = Canvas(kCursorSize, kCursorSize);
  QPainter p(&image);
  Prepare(p);
  const QPointF centre(16, 16);
  // A ring of dots chasing round a turning card.
  for (int i = 0; i < 8; ++i) {
    // Dot i sits at i × 45°, shifted back by 8/frames dot steps per frame. With 12 frames that is
    // 2/3 of a step per frame, one full turn per cycle.
    const qreal angle = (i - frame * 8.0 / frames) * std::numbers::pi / 4;
    // age is a whole number from 0 to 7 that rotates with the frame, giving alpha from 60 to 228.
    // At frame 3 of 12 the offset is (24/12) % 8 = 2.
    const int age = (i + 8 - (frame * 8 / frames) % 8) % 8;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE0, 0x14, 0x24, 60 + age * 24));
    p.drawEllipse(centre + QPointF(std::cos(angle), std::sin(angle)) * 13, 2.2, 2.2);
  }
  const qreal halfTurns = frame * 2.0 / frames;
  // halfTurns runs from 0 to just under 2, so the card makes one full turn per cycle. The 0.08
  // floor keeps it a thin sliver instead of vanishing edge-on.
  const qreal squeeze = std::max(0.08, std::abs(std::cos(halfTurns * std::numbers::pi)));
  p.translate(centre);
  p.scale(squeeze, 1);
  const QRectF card(-6.5, -9, 13, 18);
  // Rounding halfTurns picks the side: values from 0.5 up to 1.5 show the heart face. With 12
  // frames that is frames 3 to 8, and the swap falls where cos = 0 and the card is narrowest.
  if (static_cast<int>(std::floor(halfTurns + 0.5)) % 2 == 1) {
    p.setPen(QPen(kCursorEdge, 0.8));
    p.setBrush(palette::kCardWhite);
    p.drawRoundedRect(card, 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(kCursorRed);
    p.drawPath(SuitPath(Suit::Hearts, card.adjusted(2.5, 4, -2.5, -4)));
  } else {
    DrawMiniCardBack(p, card);
  }
  return image;
}

QImage EditFrame(int frame, int frames) {
  QImage image = Canvas(kCursorSize, kCursorSize);
  QPainter p(&image);
  Prepare(p);
  // The I-beam glows up and down like a caret.
  const qreal glow = 0.5 + 0.5 * std::cos(frame * 2 * std::numbers::pi / frames);
  QPainterPath beam;
  beam.moveTo(11.5, 5.5);
  beam.lineTo(14, 5.5);
  beam.quadTo(16, 5.5, 16, 8);
  beam.quadTo(16, 5.5, 18, 5.5);
  beam.lineTo(20.5, 5.5);
  beam.moveTo(16, 8);
  beam.lineTo(16, 24);
  beam.moveTo(11.5, 26.5);
  beam.lineTo(14, 26.5);
  beam.quadTo(16, 26.5, 16, 24);
  beam.quadTo(16, 26.5, 18, 26.5);
  beam.lineTo(20.5, 26.5);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 220, 220, static_cast<int>(90 + 120 * glow)), 4.5, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(beam);
  p.setPen(QPen(Mix(kCursorRed.darker(130), kCursorRed.lighter(130), glow), 2, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(beam);
  return image;
}

template <typename Draw>
std::vector<QImage> Frames(int count, Draw draw) {
  std::vector<QImage> frames;
  for (int i = 0; i < count; ++i) frames.push_back(draw(i, count));
  return frames;
}

}  // namespace

std::vector<CursorArt> GameCursors() {
  // The arrow's frame time is 0 because it has only one frame. The hot spots are the arrow's tip,
  // the hand's fingertip and the centre of the wait and edit cursors.
  return {{"CURARROW", {Arrow()}, QPoint(1, 1), 0},
          {"CURHAND", Frames(8, HandFrame), QPoint(11, 1), 100},
          {"CURWAIT", Frames(12, WaitFrame), QPoint(16, 16), 80},
          {"CUREDIT", Frames(8, EditFrame), QPoint(16, 16), 120}};
}

QImage CursorStrip(const CursorArt& cursor) {
  // The strip is kCursorSize wide per frame, for example 12 × 32 = 384 px for CURWAIT, and frame i
  // starts at x = 32·i.
  QImage strip = Canvas(kCursorSize * static_cast<int>(cursor.frames.size()), kCursorSize);
  QPainter p(&strip);
  for (size_t i = 0; i < cursor.frames.size(); ++i) p.drawImage(static_cast<int>(i) * kCursorSize, 0, cursor.frames[i]);
  return strip;
}

void MakeCursors(ArtOutput& out) {
  for (const CursorArt& cursor : GameCursors()) out.SavePng(kBuiltIn, cursor.name, CursorStrip(cursor));
}

}  // namespace brisknot::art
