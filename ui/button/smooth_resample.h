#pragma once

// Bilinear resampling of a button cap to a height the art was not made for.
// Qt's own smooth scaling filters differently; the caps must keep their edge
// pixels exactly where this mapping puts them.

#include <QImage>
#include <QSize>

namespace brisknot::button {

inline constexpr char kUnsupportedResampleFormat[] = "Only COLOR_RGBALPHA and COLOR_RGB formats are supported";

struct ResampleOutcome {
  enum class Status { Resampled, LeftAlone, UnsupportedFormat };
  Status status;
  QImage image;  // the resampled picture, or the source when it was left alone or refused
};

// Target pixel (x, y) mixes the four source pixels around
// (x * (source width - 1) / (target width - 1), y * (source height - 1) / (target height - 1)),
// so the first and last rows and columns of both pictures meet exactly.
// Sources or targets smaller than 2 x 2 are left alone; palette and grey pictures are refused.
ResampleOutcome ResampleSmooth(const QImage& source, QSize target);

}  // namespace brisknot::button
