/*
 * Recolours the red title pictures. RecolourTitle rewrites each pixel's colour channels according
 * to the style and keeps its alpha. NextTitleColourStyle cycles the style number, sending 7 and
 * anything below 1 back to 1.
 */
#include "shell/menu/title_colour.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "ui/layout/window_scale.h"

namespace brisknot::shell {
namespace {

QRgb Recoloured(QRgb pixel, int style) {
  int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
  switch (style) {
    case 2:  // orange: only where red leads
      if (g < r && b < r) {
        // Example: (200, 100, 50) gives b = 35 and g = 35 + 66 = 101, so the pixel becomes (200,
        // 101, 35).
        b = layout::RoundHalfEven(0.7 * std::min(g, b));
        g = b + layout::RoundHalfEven(std::abs(r - b) * 0.4);
      }
      break;
    case 3:  // yellow
      g = r;
      break;
    case 4:  // green
      std::swap(r, g);
      break;
    case 5:
      // Red takes blue's old value, and green and blue both take red's.
      std::tie(r, g, b) = std::tuple(b, r, r);
      break;
    case 6:  // blue
      std::swap(r, b);
      break;
    case 7:  // violet
      b = r;
      break;
    default:
      break;
  }
  return qRgba(std::min(r, 255), std::min(g, 255), std::min(b, 255), qAlpha(pixel));
}

}  // namespace

QImage RecolourTitle(const QImage& red, int style) {
  // Style 1 and any value outside 2 to 7 return the picture unchanged.
  if (style <= 1 || style > kTitleColourStyles) return red;
  // Channels are mixed as stored, not premultiplied, so the edges keep their hue.
  QImage image = red.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) line[x] = Recoloured(line[x], style);
  }
  return image;
}

int NextTitleColourStyle(int style) { return style >= kTitleColourStyles || style < 1 ? 1 : style + 1; }

}  // namespace brisknot::shell
