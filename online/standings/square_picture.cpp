#include "online/standings/square_picture.h"

namespace brisknot::online {

QImage SquarePicture(int side, const std::function<void(QPainter&)>& paint) {
  QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  paint(painter);
  return picture;
}

}  // namespace brisknot::online
