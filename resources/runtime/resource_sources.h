#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <optional>
#include <vector>

#include "resources/names/library_names.h"
#include "resources/runtime/resource_container.h"

namespace brisknot::resources {

// Where pictures come from: the built-in set and the folders searched for the
// add-on libraries. Tests hand in their own.
struct ResourceSources {
  const ResourceContainer* builtIn;  // never null
  std::vector<std::filesystem::path> libraryFolders;
};

// The picture stored under the name; a null image when it is absent or does
// not decode.
QImage DecodePicture(const ResourceContainer& container, const QString& name);

// All the pictures, in order; nothing when one of them is absent or does not
// decode, which for an add-on library means it is damaged.
std::optional<std::vector<QImage>> DecodePictures(const ResourceContainer& container, const QStringList& names);

// A picture from an add-on library, or from the built-in set when no library
// is given. Nothing when the library cannot be opened or lacks the picture.
std::optional<QImage> LoadLibraryPicture(const QString& name, std::optional<AddOnLibrary> library,
                                         const ResourceSources& sources);

}  // namespace brisknot::resources
