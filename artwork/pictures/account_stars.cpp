/*
 * Draws the account star as a looping GIF. StarFrame paints one 48-pixel frame of a glossy star
 * whose size and glint position follow a phase that goes once round the circle over
 * kAccountStarFrames frames. AccountStar collects those frames with a fixed delay.
 * MakeAccountStars encodes one animation per colour and hands it to ArtOutput with the first frame
 * as its preview, stopping at the first colour whose encoding or saving fails.
 */
#include "artwork/pictures/account_stars.h"

#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

#include "gif/gif_animation.h"
#include "artwork/pictures/paint_kit.h"
#include "artwork/pictures/shapes.h"

namespace brisknot::art {
namespace {

// GIF delays are in hundredths of a second, so 8 gives 80 ms per frame and the 12 frames loop in
// 960 ms.
constexpr int kFrameDelayCentiseconds = 8;

QImage StarFrame(const QColor& colour, int frame) {
  // The frame index never reaches kAccountStarFrames, so the last frame (11 of 12, phase 11π/6)
  // leads straight back into frame 0 without a repeated pose.
  const qreal phase = 2 * std::numbers::pi * frame / kAccountStarFrames;
  const QPointF centre(kAccountStarSize / 2.0, kAccountStarSize / 2.0 + 1);
  // The star swells and shrinks by 6 percent: at frame 3 the sine is 1, so the outer radius is 21
  // × 1.06 ≈ 22.3.
  const qreal breath = 1 + 0.06 * std::sin(phase);
  QImage image = Canvas(kAccountStarSize, kAccountStarSize);
  QPainter p(&image);
  Prepare(p);
  const QPainterPath star = StarPath(centre, 21 * breath, 9 * breath);
  p.setPen(QPen(colour.darker(260), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QRadialGradient body(centre - QPointF(5, 6), 24);
  body.setColorAt(0, colour.lighter(175));
  body.setColorAt(0.55, colour);
  body.setColorAt(1, colour.darker(150));
  p.setBrush(body);
  p.drawPath(star);
  // The glint visits the five points in turn.
  const qreal angle = -std::numbers::pi / 2 + phase;
  const QPointF glint = centre + QPointF(std::cos(angle), std::sin(angle)) * 13 * breath;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 235));
  p.drawPath(StarPath(glint, 5.5, 1.6, 4));
  p.setBrush(QColor(255, 255, 255, 170));
  p.drawEllipse(centre - QPointF(4, 6), 3.2, 2.2);
  p.end();
  return image;
}

}  // namespace

std::vector<gif::GifFrame> AccountStar(const QColor& colour) {
  std::vector<gif::GifFrame> frames;
  for (int frame = 0; frame < kAccountStarFrames; ++frame)
    frames.push_back({StarFrame(colour, frame), kFrameDelayCentiseconds});
  return frames;
}

bool MakeAccountStars(ArtOutput& out) {
  const struct {
    const char* name;
    QColor colour;
  } stars[] = {{"StarR0", QColor(0xE0, 0x24, 0x24)},
               {"StarY0", QColor(0xF4, 0xC0, 0x10)},
               {"StarG0", QColor(0x24, 0xC0, 0x44)}};
  for (const auto& star : stars) {
    const std::vector<gif::GifFrame> frames = AccountStar(star.colour);
    const std::optional<std::string> bytes = gif::EncodeGifAnimation(frames);
    // frames is never empty here (12 frames), so front() is valid. A failed encode or save stops
    // the loop, and later colours are not written.
    if (!bytes || !out.SaveEncoded(kBuiltIn, star.name, "gif", *bytes, frames.front().image)) return false;
  }
  return true;
}

}  // namespace brisknot::art
