/*
 * Caches table pictures at two levels: Picture decodes each name from the built-in set once and
 * converts it to premultiplied ARGB, and Resized scales that stored picture once for each device
 * size and ratio and keeps the result.
 */
#include "table/game_table/table_pictures.h"

#include "resources/runtime/builtin_set.h"
#include "resources/runtime/resource_sources.h"

namespace brisknot::table {

const QImage& TablePictures::Picture(const QString& name) {
  auto found = stored_.find(name);
  if (found == stored_.end()) {
    QImage picture = resources::DecodePicture(resources::BuiltInSet(), name);
    if (!picture.isNull()) picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A missing picture is stored as the null image too, so the set is searched only once per
    // name.
    found = stored_.insert(name, picture);
  }
  return *found;
}

const QImage& TablePictures::Resized(const QString& name, QSize size, double device_ratio) {
  const QSize device = DevicePixels(size, device_ratio);
  const QString key = name + QStringLiteral("@%1x%2").arg(device.width()).arg(device.height()) +
                      QStringLiteral("/%1").arg(device_ratio);
  auto found = resized_.find(key);
  if (found == resized_.end()) {
    const QImage& picture = Picture(name);
    QImage scaled = picture.isNull() || picture.size() == device
                        ? picture
                        : picture.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The ratio makes the image draw at its logical size: 71x96 at ratio 1.5 is stored as 107x144
    // pixels.
    scaled.setDevicePixelRatio(device_ratio);
    found = resized_.insert(key, scaled);
  }
  return *found;
}

QSize DevicePixels(QSize logical, double device_ratio) {
  return QSize(qRound(logical.width() * device_ratio), qRound(logical.height() * device_ratio));
}

}  // namespace brisknot::table
