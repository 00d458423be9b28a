/*
 * Decodes pictures from a resource container and picks which container to use: an add-on library
 * opened from the searched folders, or the built-in set when no library is named.
 */
#include "resources/runtime/resource_sources.h"

#include "resources/runtime/library_search.h"

namespace brisknot::resources {

QImage DecodePicture(const ResourceContainer& container, const QString& name) {
  const std::optional<QByteArray> data = container.Data(name);
  return data ? QImage::fromData(*data) : QImage();
}

// Stops at the first picture that is absent or fails to decode, so a partial list is never
// returned.
std::optional<std::vector<QImage>> DecodePictures(const ResourceContainer& container, const QStringList& names) {
  std::vector<QImage> pictures;
  pictures.reserve(names.size());
  for (const QString& name : names) {
    QImage picture = DecodePicture(container, name);
    if (picture.isNull()) return std::nullopt;
    pictures.push_back(std::move(picture));
  }
  return pictures;
}

std::optional<QImage> LoadLibraryPicture(const QString& name, std::optional<AddOnLibrary> library,
                                         const ResourceSources& sources) {
  std::optional<ResourceContainer> opened;
  // A named library that cannot be opened gives nothing; it does not fall back to the built-in
  // set.
  if (library) {
    opened = OpenLibrary(*library, sources.libraryFolders);
    if (!opened) return std::nullopt;
  }
  // The opened library is local to this call, so its picture is decoded here, before the container
  // goes away.
  QImage picture = DecodePicture(opened ? *opened : *sources.builtIn, name);
  if (picture.isNull()) return std::nullopt;
  return picture;
}

}  // namespace brisknot::resources
