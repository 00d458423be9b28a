/*
 * Builds the two menu animations frame by frame and encodes them as GIFs. Each frame starts from a
 * fresh MenuFrame panel clipped to its velvet inside, then gets its moving cards, fist and
 * sparkles from the shared helpers DrawTurningCard and DrawSparkles. Every position depends only
 * on the frame number. MakeMenuAnimations encodes both frame lists and saves each one with its
 * last frame, the frame the menu stops on.
 */
#include "artwork/pictures/menu_animations.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "artwork/pictures/menu_frame.h"
#include "artwork/pictures/paint_kit.h"
#include "artwork/pictures/shapes.h"
#include "artwork/pictures/suits.h"

namespace brisknot::art {
namespace {

// Index of the final frame, 25, which DelayOf holds longest.
constexpr int kLastFrame = kMenuAnimationFrames - 1;
// Mini card size shared by the deck, the flying cards and the spinning card; DrawTurningCard
// centres this rectangle on its point.
constexpr qreal kCardW = 44, kCardH = 62;

// Quadratic ease-out: fast at first, slowing to rest; t = 0.5 gives 0.75.
qreal EaseOut(qreal t) { return 1 - (1 - t) * (1 - t); }

// Frames play at 90 ms; the first and the last linger.
int DelayOf(int frame) { return frame == 0 ? 40 : frame == kLastFrame ? 120 : 9; }

// Pulses each spot between 0.2 and 1.0 of full size and alpha; the i * 2 phase offset keeps
// neighbouring spots out of step. `spots` must hold at least `count` points.
void DrawSparkles(QPainter& p, int frame, const QPointF* spots, int count) {
  p.save();
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const qreal pulse = 0.6 + 0.4 * std::sin((frame + i * 2) * 0.9);
    p.setBrush(QColor(0xFF, 0xF2, 0xB0, static_cast<int>(230 * pulse)));
    p.drawPath(StarPath(spots[i], 6.5 * pulse, 2.0 * pulse, 4));
  }
  p.restore();
}

// A card turning about its upright axis; `halfTurns` counts from the back
// lying flat: 0.5 is edge-on, 1 the face flat, 2 the back again.
void DrawTurningCard(QPainter& p, QPointF centre, qreal angleDegrees, qreal halfTurns, const QString& rank,
                     Suit suit) {
  // The horizontal squeeze follows |cos| of the turn: 1 at whole half-turns, 0 edge-on; the 0.06
  // floor keeps the scale from reaching zero at exactly 0.5.
  const qreal squeeze = std::max(0.06, std::abs(std::cos(halfTurns * std::numbers::pi)));
  // Rounds halfTurns to the nearest whole, and an odd result shows the face: 0.4 rounds to 0
  // (back), 0.6 to 1 (face), and 3 stays odd, so the knock card ends face up.
  const bool faceUp = static_cast<int>(std::floor(halfTurns + 0.5)) % 2 == 1;
  p.save();
  p.translate(centre);
  p.rotate(angleDegrees);
  // Scaling after the rotate squeezes along the card's own width, not the screen's.
  p.scale(squeeze, 1);
  const QRectF rect(-kCardW / 2, -kCardH / 2, kCardW, kCardH);
  if (faceUp) DrawMiniCard(p, rect, rank, suit); else DrawMiniCardBack(p, rect);
  p.restore();
}

}  // namespace

std::vector<gif::GifFrame> DealAnimation() {
  const QString ranks[] = {"10", "J", "Q", "K", "A"};
  const QPointF pivot(80, 150);
  const QPointF deck(80, 158);
  const QPointF sparkles[] = {{30, 40}, {128, 36}, {24, 104}, {134, 100}, {80, 22}};
  std::vector<gif::GifFrame> frames;
  for (int frame = 0; frame < kMenuAnimationFrames; ++frame) {
    QImage image = MenuFrame(MenuFrameStyle::Ruby);
    QPainter p(&image);
    Prepare(p);
    p.setClipRect(MenuFrameInside());
    // The deck: a few backs stacked, thinning as cards leave.
    const int left = 5 - std::clamp((frame - 2) / 4 + 1, 0, 5);
    // Deck trace: frames 0 to 5 leave 4 (seven backs); at frame 10, 8/4 + 1 = 3, so 2 remain (five
    // backs); from frame 18 only the base three stay.
    for (int i = 0; i < 3 + left; ++i)
      DrawMiniCardBack(p, QRectF(deck.x() - kCardW / 2 + i * 0.6, deck.y() - kCardH / 2 - i * 1.2, kCardW, kCardH));
    for (int card = 0; card < 5; ++card) {
      // Cards leave every fourth frame from frame 2 (2, 6, 10, 14, 18), and each takes five frames
      // to land, so the last one lands at frame 23.
      const int start = 2 + card * 4;
      if (frame < start) continue;
      const qreal t = EaseOut(std::min(1.0, (frame - start) / 5.0));
      const qreal angle = (-30 + card * 15) * t;
      // The fan position: the card's centre on a circle round the pivot.
      const qreal radians = (-30 + card * 15) * std::numbers::pi / 180;
      // Card 0 at -30° gets its centre near (41, 82); card 2 sits straight above the pivot at (80,
      // 72).
      const QPointF fanned = pivot + QPointF(std::sin(radians), -std::cos(radians)) * 78;
      // A straight path from the deck, with an arc that lifts the card up to 14 px at mid-flight;
      // passing t as halfTurns turns it face up as it lands.
      const QPointF at = deck + (fanned - deck) * t - QPointF(0, std::sin(t * std::numbers::pi) * 14);
      DrawTurningCard(p, at, angle, t, ranks[card], Suit::Hearts);
    }
    // Sparkles start two frames before the last card lands.
    if (frame >= 21) DrawSparkles(p, frame, sparkles, 5);
    p.end();
    frames.push_back({image, DelayOf(frame)});
  }
  return frames;
}

std::vector<gif::GifFrame> KnockAnimation() {
  const QPointF cardAt(80, 128);
  const QPointF sparkles[] = {{34, 150}, {126, 150}, {40, 92}, {122, 96}};
  std::vector<gif::GifFrame> frames;
  for (int frame = 0; frame < kMenuAnimationFrames; ++frame) {
    QImage image = MenuFrame(MenuFrameStyle::Sapphire);
    QPainter p(&image);
    Prepare(p);
    p.setClipRect(MenuFrameInside());
    // The card spins one and a half turns and settles face up.
    const qreal spin = std::min(1.0, frame / 12.0);
    const qreal hop = std::sin(spin * std::numbers::pi) * 26;
    QRadialGradient glow(cardAt, 56);
    // The glow brightens from alpha 50 to 120 once the card has settled.
    glow.setColorAt(0, QColor(0xFF, 0xE8, 0x90, frame >= 12 ? 120 : 50));
    glow.setColorAt(1, QColor(0xFF, 0xE8, 0x90, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(cardAt, 60, 60);
    DrawTurningCard(p, cardAt - QPointF(0, hop), 0, spin * 3, "A", Suit::Spades);
    // The fist: lowered on the two knocks (frames 16 and 20), raised between.
    if (frame >= 13) {
      const int phase = frame - 13;
      // Lift is 0 at phases 3 and 7 (the knocks), 10 on the frames either side of them, and 22
      // otherwise; the translate below turns these into a y of 48, 38 or 26.
      const qreal lift = (phase == 3 || phase == 7) ? 0 : (phase == 2 || phase == 4 || phase == 6 || phase == 8) ? 10 : 22;
      p.save();
      p.translate(52, 26 + (22 - lift));
      p.scale(0.56, 0.56);
      DrawKnockFist(p, true);
      p.restore();
      if (phase == 3 || phase == 7) {
        p.setPen(QPen(QColor(0xFF, 0xF4, 0xC0, 220), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt arc angles are in sixteenths of a degree: a 140° arc starting at 20° marks the
        // impact.
        p.drawArc(QRectF(40, 84, 80, 30), 20 * 16, 140 * 16);
      }
    }
    if (frame >= 21) DrawSparkles(p, frame, sparkles, 4);
    p.end();
    frames.push_back({image, DelayOf(frame)});
  }
  return frames;
}

bool MakeMenuAnimations(ArtOutput& out) {
  struct Animation {
    const char* name;
    std::vector<gif::GifFrame> frames;
  };
  // Both animations are fully rendered before either is encoded.
  const Animation animations[] = {{"GifMenu1", DealAnimation()}, {"GifMenu2", KnockAnimation()}};
  for (const Animation& animation : animations) {
    const std::optional<std::string> bytes = gif::EncodeGifAnimation(animation.frames);
    // Stops at the first failure to encode or to save; the animation's last frame is handed over
    // along with the bytes.
    if (!bytes || !out.SaveEncoded(kBuiltIn, animation.name, "gif", *bytes, animation.frames.back().image))
      return false;
  }
  return true;
}

}  // namespace brisknot::art
