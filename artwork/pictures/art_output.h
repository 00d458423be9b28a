#pragma once

// Where the generated pictures go: <root>/<container>/<ResourceName>.<ext>.
// Every file written is remembered so a contact sheet and a run summary can
// be made from the same run.

#include <QImage>
#include <QString>

#include <filesystem>
#include <string_view>
#include <vector>

namespace brisknot::art {

inline constexpr std::string_view kBuiltIn = "builtin";
// The add-on library of the online club's and the dialogs' graphics.
inline constexpr std::string_view kGraphicsLibrary = "QelCGraph1";

struct WrittenPicture {
  QString container;
  QString name;  // resource name without extension
  QImage image;  // a picture of the resource (first frame of an animation)
  QString kind;  // "png", "gif", "jpg"
};

class ArtOutput {
 public:
  explicit ArtOutput(std::filesystem::path root);

  // Encodes the image as PNG; returns false when the file could not be written.
  bool SavePng(std::string_view container, const QString& name, const QImage& image);
  // Encodes the image as an opaque JPEG (backgrounds).
  bool SaveJpeg(std::string_view container, const QString& name, const QImage& image);
  // Writes an encoded file as it stands (GIF animations); `preview` is kept for the sheet.
  bool SaveEncoded(std::string_view container, const QString& name, const QString& extension,
                   std::string_view bytes, const QImage& preview);

  const std::vector<WrittenPicture>& Written() const { return written_; }
  int Failures() const { return failures_; }

 private:
  bool Write(std::string_view container, const QString& fileName, std::string_view bytes);

  std::filesystem::path root_;
  std::vector<WrittenPicture> written_;
  int failures_ = 0;
};

}  // namespace brisknot::art
