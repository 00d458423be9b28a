#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace brisknot::sounds {

// The art folder from a generator's command line "--out <folder>", or
// nothing (after printing the usage) when it is not given.
std::optional<std::filesystem::path> ArtFolderFromArguments(int argc, char** argv);

// Writes <artFolder>/<container>/<fileName>, creating the folder; prints the
// reason and returns false when it cannot.
bool WriteArt(const std::filesystem::path& artFolder, std::string_view container, std::string_view fileName,
              std::string_view bytes);

}  // namespace brisknot::sounds
