#include "history/photos/opponent_picture.h"

#include <QBuffer>
#include <QPainter>

#include <system_error>

#include "online/validation/field_check.h"
#include "platform/atomic_file.h"

namespace brisknot::history {
namespace {

constexpr int kLongestNick = 12;

QImage Decoded(const std::optional<std::string>& jpeg) {
  if (!jpeg) return {};
  return QImage::fromData(QByteArray::fromRawData(jpeg->data(), static_cast<qsizetype>(jpeg->size())), "JPEG");
}

}  // namespace

std::optional<std::filesystem::path> OpponentPicturePath(const std::filesystem::path& historyFolder,
                                                         const QString& nick) {
  QString stem;
  for (const QChar c : nick)
    if (online::PassesTypingFilter(c, online::FieldKind::kNick) && stem.size() < kLongestNick) stem += c;
  // A name of dots alone would be the folder or its parent.
  if (stem.count(QLatin1Char('.')) == stem.size()) return std::nullopt;
  return historyFolder / (stem + ".bmp").toStdU16String();
}

bool SaveOpponentPicture(const std::filesystem::path& historyFolder, const QString& nick,
                         const std::optional<std::string>& jpeg, const QImage& standIn) {
  const auto path = OpponentPicturePath(historyFolder, nick);
  if (!path) return false;
  const QImage photo = Decoded(jpeg);
  QImage picture(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
  picture.fill(Qt::white);
  {
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(picture.rect(), photo.isNull() ? standIn : photo);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!picture.save(&buffer, "BMP")) return false;
  std::error_code error;
  std::filesystem::create_directories(historyFolder, error);
  return platform::WriteFileAtomically(*path, std::string_view(bytes.constData(), bytes.size()));
}

}  // namespace brisknot::history
