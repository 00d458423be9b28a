#pragma once

#include <QImage>
#include <filesystem>
#include <string_view>

// Writes generated pictures as <out>/<container>/<name>.<ext>, the layout the
// packing step turns into the built-in set and the add-on libraries.
namespace brisknot::cards_art {

class ArtWriter {
 public:
  explicit ArtWriter(std::filesystem::path outRoot);

  bool WritePng(std::string_view container, std::string_view name, const QImage& image);
  bool WriteJpeg(std::string_view container, std::string_view name, const QImage& image);

  int FilesWritten() const { return filesWritten_; }

 private:
  bool Write(std::string_view container, std::string_view name, const char* format, int quality,
             const QImage& image);

  std::filesystem::path outRoot_;
  int filesWritten_ = 0;
};

}  // namespace brisknot::cards_art
