#pragma once

#include <QImage>
#include <QPoint>

namespace brisknot::testing {

// Whether every opaque pixel of `picture` shows unchanged at `at` of `shot`:
// a window drew exactly that picture there.
inline bool ShowsAt(const QImage& shot, const QImage& picture, QPoint at) {
  const QImage wanted = picture.convertToFormat(QImage::Format_ARGB32);
  const QImage seen = shot.convertToFormat(QImage::Format_ARGB32);
  if (wanted.isNull()) return false;
  for (int y = 0; y < wanted.height(); ++y) {
    for (int x = 0; x < wanted.width(); ++x) {
      if (qAlpha(wanted.pixel(x, y)) == 255 && seen.pixel(at + QPoint(x, y)) != wanted.pixel(x, y)) return false;
    }
  }
  return true;
}

}  // namespace brisknot::testing
