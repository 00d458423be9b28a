#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "resources/names/library_names.h"
#include "resources/runtime/resource_container.h"

namespace brisknot::resources {

// Where the add-on libraries are looked for, in this order: the program folder,
// its parent (where the games of the family share their downloads), then
// lib/brisknot beside the executable's folder, where `cmake --install` and the
// build put the libraries they made. A user's own copy thus wins over the
// installed one.
std::vector<std::filesystem::path> LibrarySearchFolders(const platform::ProgramFolders& folders,
                                                        const std::filesystem::path& executableFolder);

// The same for this process; only the installed folder when the program
// folders cannot be found.
std::vector<std::filesystem::path> LibrarySearchFolders();

// Opens the first readable, well-formed copy of the library along the folders.
// A damaged or truncated file counts as missing, like no file at all. Only
// the library's index is read at once, its entries when they are read; the
// file stays open while the container lives, and one replaced meanwhile (as
// a download does) is read as it was when opened.
std::optional<ResourceContainer> OpenLibrary(AddOnLibrary library,
                                             const std::vector<std::filesystem::path>& folders);

// The same for a file given by its path (the resources tool).
std::optional<ResourceContainer> OpenLibraryFile(const std::filesystem::path& file);

// "Can`t find the file" in the current language, a blank and the library's
// file name: what the window shows when a library is missing.
std::string MissingLibraryMessage(AddOnLibrary library);

}  // namespace brisknot::resources
