/*
 * Resamples a button cap bilinearly to a new size. ResampleSmooth refuses pictures whose colour
 * model is not RGB or BGR, such as palette or grey ones, and returns pictures smaller than 2 x 2
 * unchanged. Otherwise it converts the source to 32-bit RGB, or to ARGB when it has alpha. Each
 * target pixel is placed on a source position scaled so that both pictures' corners meet, and
 * Mixed blends the four source pixels around it, one channel at a time.
 */
#include "ui/button/smooth_resample.h"

#include <QPixelFormat>

#include <algorithm>
#include <cmath>

namespace brisknot::button {
namespace {

bool IsColourPicture(const QImage& image) {
  const QPixelFormat::ColorModel model = image.pixelFormat().colorModel();
  return model == QPixelFormat::RGB || model == QPixelFormat::BGR;
}

// Below two pixels the step in ResampleSmooth would divide by zero (target width 1 gives width - 1
// = 0), so such sizes are returned unchanged.
bool TooSmall(QSize size) { return size.width() < 2 || size.height() < 2; }

int Mixed(int topLeft, int topRight, int bottomLeft, int bottomRight, double fx, double fy) {
  const double mix = topLeft * (1 - fx) * (1 - fy) + topRight * fx * (1 - fy) + bottomLeft * (1 - fx) * fy +
                     bottomRight * fx * fy;
  // Each channel is weighted by its distance from the source position. The weights always sum to
  // 1, so the mix stays within 0..255.
  return static_cast<int>(std::nearbyint(mix));  // the default rounding mode takes halves to even
}

}  // namespace

ResampleOutcome ResampleSmooth(const QImage& source, QSize target) {
  using Status = ResampleOutcome::Status;
  if (!IsColourPicture(source)) return {Status::UnsupportedFormat, source};
  if (TooSmall(source.size()) || TooSmall(target)) return {Status::LeftAlone, source};

  const bool withAlpha = source.hasAlphaChannel();
  const QImage::Format format = withAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
  const QImage from = source.convertToFormat(format);
  QImage to(target, format);
  // Corner pixels map onto corner pixels: the caps keep their outer border lines.
  const double stepX = double(from.width() - 1) / (target.width() - 1);
  const double stepY = double(from.height() - 1) / (target.height() - 1);
  const int lastX = from.width() - 1, lastY = from.height() - 1;
  for (int y = 0; y < target.height(); ++y) {
    // The clamp stops rounding error in y * stepY from passing the last row.
    const double sy = std::min(y * stepY, double(lastY));
    const int iy = static_cast<int>(sy);
    const double fy = sy - iy;
    const auto* upper = reinterpret_cast<const QRgb*>(from.constScanLine(iy));
    // On the last row iy + 1 is clamped back to lastY. There fy is 0, so the repeated row carries
    // no weight.
    const auto* lower = reinterpret_cast<const QRgb*>(from.constScanLine(std::min(iy + 1, lastY)));
    auto* out = reinterpret_cast<QRgb*>(to.scanLine(y));
    for (int x = 0; x < target.width(); ++x) {
      const double sx = std::min(x * stepX, double(lastX));
      const int ix = static_cast<int>(sx);
      const double fx = sx - ix;
      const int right = std::min(ix + 1, lastX);
      const QRgb a = upper[ix], b = upper[right], c = lower[ix], d = lower[right];
      const auto channel = [&](int (*get)(QRgb)) { return Mixed(get(a), get(b), get(c), get(d), fx, fy); };
      // Without alpha in the source, every output pixel is written fully opaque.
      out[x] = qRgba(channel(qRed), channel(qGreen), channel(qBlue), withAlpha ? channel(qAlpha) : 255);
    }
  }
  return {Status::Resampled, to};
}

}  // namespace brisknot::button
