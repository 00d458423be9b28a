#include "table/game_table/table_pictures.h"

#include "resources/runtime/builtin_set.h"
#include "resources/runtime/resource_sources.h"

namespace brisknot::table {

const QImage& TablePictures::Picture(const QString& name) {
  auto found = stored_.find(name);
  if (found == stored_.end()) {
    QImage picture = resources::DecodePicture(resources::BuiltInSet(), name);
    if (!picture.isNull()) picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    found = stored_.insert(name, picture);
  }
  return *found;
}

const QImage& TablePictures::Resized(const QString& name, QSize size) {
  const QString key = name + QStringLiteral("@%1x%2").arg(size.width()).arg(size.height());
  auto found = resized_.find(key);
  if (found == resized_.end()) {
    const QImage& picture = Picture(name);
    QImage scaled = picture.isNull() || picture.size() == size
                        ? picture
                        : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    found = resized_.insert(key, scaled);
  }
  return *found;
}

}  // namespace brisknot::table
