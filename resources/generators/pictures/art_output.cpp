/*
 * Saves generated pictures under a root folder, one subfolder per container. SavePng encodes an
 * image to PNG in memory and SaveEncoded takes bytes already encoded; both go through Write, which
 * creates the folder and writes the file atomically. Each file that reaches disk is recorded in
 * written_ with its image or preview and extension, and each failure raises failures_ once.
 */
#include "resources/generators/pictures/art_output.h"

#include <QBuffer>
#include <QByteArray>

#include <system_error>

#include "platform/atomic_file.h"

namespace brisknot::art {

ArtOutput::ArtOutput(std::filesystem::path root) : root_(std::move(root)) {}

bool ArtOutput::SavePng(std::string_view container, const QString& name, const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Straight (non-premultiplied) alpha keeps the PNG bytes independent of how
  // the picture was painted.
  if (!image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG")) {
    ++failures_;
    return false;
  }
  // Write has already counted a failed write, so returning here counts it only once; only files
  // that were written get recorded below.
  if (!Write(container, name + ".png", std::string_view(bytes.constData(), bytes.size()))) return false;
  written_.push_back({QString::fromUtf8(container.data(), container.size()), name, image, "png"});
  return true;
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
