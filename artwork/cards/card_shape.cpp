#include "artwork/cards/card_shape.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace brisknot::cards_art {

double CardCornerRadius(QSize size) {
  // Small cards sit inside a one-pixel outline whose corners are cut by two
  // pixels; a larger radius would let the table show inside the outline.
  if (size.width() < 100) return 3.0;
  return 0.075 * std::min(size.width(), size.height());
}

QImage BlankCard(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

void CutRoundedCorners(QImage& image) {
  QImage mask = BlankCard(image.size());
  {
    QPainter painter(&mask);
    // Small cards get pixel-exact corners, as their outline has.
    painter.setRenderHint(QPainter::Antialiasing, image.width() >= 100);
    const double r = CardCornerRadius(image.size());
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0, 0, image.width(), image.height()), r, r);
    painter.fillPath(outline, Qt::black);
  }
  QPainter painter(&image);
  painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  painter.drawImage(0, 0, mask);
}

}  // namespace brisknot::cards_art
