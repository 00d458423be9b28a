/*
 * Recolours the red button art into the other schemes by remapping colour channels, then
 * optionally lightens toward white. RecolourColor handles single colours such as the line-table
 * entries. RecolourPicture walks every pixel of a picture and keeps its alpha. In the new look,
 * lightening reaches only near-red pixels, and the Cards scheme changes only near-red pixels at
 * all.
 */
#include "ui/button/recolour.h"

#include <algorithm>
#include <cstdlib>

#include "ui/button/round_half_even.h"

namespace brisknot::button {
namespace {

struct Channels {
  int r, g, b;
};

// Each case chooses which source channel feeds each output. For example, Blue turns (200, 30, 10)
// into (10, 200, 200).
Channels SchemeChannels(Channels in, TColorSB scheme) {
  const auto [r, g, b] = in;
  switch (scheme) {
    case TColorSB::DRed: return {r, g, b};
    case TColorSB::DGreen: return {g, r, b};
    case TColorSB::DBlue: return {b, r, r};
    case TColorSB::DNavy: return {b, g, r};
    case TColorSB::DYellow: return {r, r, b};
    case TColorSB::DViolet: return {r, g, r};
    case TColorSB::DOrang: {
      // Orange changes only pixels where red exceeds both of the other channels.
      if (g >= r || b >= r) return {r, g, b};
      const int blue = RoundHalfEven(7LL * b, 10);
      // Worked example (200, 30, 100): blue is 70, green is 70 plus 4 tenths of 130, which is 122,
      // giving (200, 122, 70).
      return {r, blue + RoundHalfEven(4LL * std::abs(r - blue), 10), blue};
    }
    // Example: red 200 gives (140, 0, 200); the green and blue inputs are dropped.
    case TColorSB::DCards: return {RoundHalfEven(7LL * r, 10), 0, r};
  }
  return in;
}

int Lightened(int value, int lightening) {
  // Blends the value toward 255 by the given percentage. For example, 100 at 50 is
  // (155*50+10000)/100 = 177.5, which rounds half-even to 178.
  return RoundHalfEven(static_cast<long long>(255 - value) * lightening + 100LL * value, 100);
}

Channels LightenedChannels(Channels c, int lightening) {
  if (lightening == 0) return c;
  return {Lightened(c.r, lightening), Lightened(c.g, lightening), Lightened(c.b, lightening)};
}

// The new look leaves its frame alone: only pixels closer than 180 to pure red count as "red".
bool NearPureRed(Channels c) {
  const int dr = c.r - 255;
  return dr * dr + c.g * c.g + c.b * c.b < 180 * 180;
}

Channels NewLookChannels(Channels in, TColorSB scheme, int lightening) {
  const bool red = NearPureRed(in);
  Channels out = in;
  if (scheme == TColorSB::DCards) {
    if (red) out = {RoundHalfEven(6LL * in.r, 10), RoundHalfEven(7LL * in.g, 10), in.r};
  } else {
    out = SchemeChannels(in, scheme);
  }
  // Only red pixels are lightened, so the frame keeps its tone.
  return red ? LightenedChannels(out, lightening) : out;
}

int ClampedLightening(int lightening) { return std::clamp(lightening, 0, kMaxLightening); }

}  // namespace

QRgb RecolourColor(QRgb color, TColorSB scheme, int lightening) {
  const Channels in{qRed(color), qGreen(color), qBlue(color)};
  const Channels out = LightenedChannels(SchemeChannels(in, scheme), ClampedLightening(lightening));
  return qRgba(out.r, out.g, out.b, qAlpha(color));
}

QImage RecolourPicture(const QImage& picture, TColorSB scheme, int lightening, ButtonLook look) {
  // Converted to a 32-bit format so that each scan line can be read as QRgb. Pictures with alpha
  // keep it unpremultiplied.
  QImage result = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  const int k = ClampedLightening(lightening);
  // Red at zero lightening needs no change, so the converted copy is returned as is.
  if (scheme == TColorSB::DRed && k == 0) return result;
  for (int y = 0; y < result.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < result.width(); ++x) {
      const Channels in{qRed(line[x]), qGreen(line[x]), qBlue(line[x])};
      const Channels out = look == ButtonLook::New ? NewLookChannels(in, scheme, k)
                                                   : LightenedChannels(SchemeChannels(in, scheme), k);
      line[x] = qRgba(out.r, out.g, out.b, qAlpha(line[x]));
    }
  }
  return result;
}

}  // namespace brisknot::button
