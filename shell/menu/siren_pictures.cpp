/*
 * Builds the siren pictures from the built-in resources. SirenFrames decodes every frame of a
 * stored GIF, and BulletinPanel paints the shelf, the newspaper and the speech bubble onto a
 * transparent panel.
 */
#include "shell/menu/siren_pictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include "shell/menu/builtin_pictures.h"

namespace brisknot::shell {

std::vector<QImage> SirenFrames(const QString& picture) {
  QByteArray gif = BuiltInBytes(picture);
  QBuffer buffer(&gif);
  QImageReader reader(&buffer, "gif");
  std::vector<QImage> frames;
  // Reading stops once the reader hands back a null image, which it does after the last frame or
  // on bytes it cannot decode.
  for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read()) frames.push_back(std::move(frame));
  if (frames.empty()) {  // never without a frame to stand still on
    QImage none(kSirenSize, QImage::Format_ARGB32_Premultiplied);
    none.fill(Qt::transparent);
    frames.push_back(none);
  }
  return frames;
}

QImage BulletinPanel() {
  QImage panel(kBulletinPanelSize, QImage::Format_ARGB32_Premultiplied);
  panel.fill(Qt::transparent);
  QPainter painter(&panel);
  painter.drawImage(0, 71, BuiltInPicture("GPolkaNw"));
  painter.drawImage(30, 20, BuiltInPicture("GNews072"));
  painter.drawImage(107, 22, BuiltInPicture("GChat072"));
  return panel;
}

}  // namespace brisknot::shell
