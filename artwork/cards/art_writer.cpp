/*
 * Encodes each image into memory, then writes the bytes to outRoot/container/name.ext in one
 * atomic step, creating the folder first. The counter goes up only after a file has been written.
 */
#include "artwork/cards/art_writer.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>
#include <string>
#include <system_error>

#include "platform/atomic_file.h"

namespace brisknot::cards_art {

ArtWriter::ArtWriter(std::filesystem::path outRoot) : outRoot_(std::move(outRoot)) {}

bool ArtWriter::WritePng(std::string_view container, std::string_view name, const QImage& image) {
  // A quality of -1 leaves the compression to the PNG writer's default.
  return Write(container, name, "png", -1, image);
}

bool ArtWriter::WriteJpeg(std::string_view container, std::string_view name, const QImage& image) {
  // Quality 90 keeps the fine cloth textures free of blocks at a fifth of the PNG size.
  return Write(container, name, "jpg", 90, image.convertToFormat(QImage::Format_RGB32));
}

bool ArtWriter::Write(std::string_view container, std::string_view name, const char* format, int quality,
                      const QImage& image) {
  const std::filesystem::path folder = outRoot_ / container;
  std::error_code error;
  // An existing folder is not an error here. Only a real failure sets the error code.
  std::filesystem::create_directories(folder, error);
  if (error) return false;

  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setQuality(quality);
  // The image is encoded before any file is touched, so an image that fails to encode leaves
  // nothing on disk.
  if (!writer.write(image)) return false;

  // The extension is the format string itself, so JPEG files end in ".jpg".
  const std::filesystem::path file = folder / (std::string(name) + "." + format);
  if (!platform::WriteFileAtomically(file, std::string_view(bytes.constData(), bytes.size()))) return false;
  ++filesWritten_;
  return true;
}

}  // namespace brisknot::cards_art
