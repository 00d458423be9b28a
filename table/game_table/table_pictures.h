#pragma once

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

namespace brisknot::table {

// The table's own pictures (frames, banners, tints, knock places) from the
// built-in set, decoded once and kept at each size they are asked for.
class TablePictures {
 public:
  // The picture as stored; a null image when the set lacks it.
  const QImage& Picture(const QString& name);
  // The picture smoothly resized to `size` logical pixels of `device_ratio`
  // device pixels each; it is drawn at its logical size.
  const QImage& Resized(const QString& name, QSize size, double device_ratio = 1.0);

 private:
  QHash<QString, QImage> stored_;
  QHash<QString, QImage> resized_;
};

// The device pixels a logical size covers.
QSize DevicePixels(QSize logical, double device_ratio);

}  // namespace brisknot::table
