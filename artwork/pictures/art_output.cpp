#include "artwork/pictures/art_output.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>

#include <optional>
#include <system_error>

#include "platform/atomic_file.h"

namespace brisknot::art {
namespace {

// The file bytes of an image in one format; empty when the codec refused it.
std::optional<QByteArray> Encoded(const QImage& image, const char* format, int quality) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setQuality(quality);
  if (!writer.write(image)) return std::nullopt;
  return bytes;
}

}  // namespace

ArtOutput::ArtOutput(std::filesystem::path root) : root_(std::move(root)) {}

bool ArtOutput::SavePng(std::string_view container, const QString& name, const QImage& image) {
  // Straight (non-premultiplied) alpha keeps the PNG bytes independent of how
  // the picture was painted.
  const std::optional<QByteArray> bytes = Encoded(image.convertToFormat(QImage::Format_ARGB32), "png", -1);
  if (!bytes) {
    ++failures_;
    return false;
  }
  return SaveEncoded(container, name, "png", std::string_view(bytes->constData(), bytes->size()), image);
}

bool ArtOutput::SaveJpeg(std::string_view container, const QString& name, const QImage& image) {
  // Quality 90, as the table backgrounds: no visible blocks on smooth gradients.
  const std::optional<QByteArray> bytes = Encoded(image.convertToFormat(QImage::Format_RGB32), "jpg", 90);
  if (!bytes) {
    ++failures_;
    return false;
  }
  return SaveEncoded(container, name, "jpg", std::string_view(bytes->constData(), bytes->size()), image);
}

bool ArtOutput::SaveEncoded(std::string_view container, const QString& name, const QString& extension,
                            std::string_view bytes, const QImage& preview) {
  if (!Write(container, name + "." + extension, bytes)) return false;
  written_.push_back({QString::fromUtf8(container.data(), container.size()), name, preview, extension});
  return true;
}

bool ArtOutput::Write(std::string_view container, const QString& fileName, std::string_view bytes) {
  const std::filesystem::path folder = root_ / container;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error || !platform::WriteFileAtomically(folder / fileName.toStdString(), bytes)) {
    ++failures_;
    return false;
  }
  return true;
}

}  // namespace brisknot::art
