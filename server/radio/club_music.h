#pragma once

#include <filesystem>
#include <vector>

namespace brisknot::server::radio {

// The tracks the server is built or installed with:
// share/brisknot-server/musik beside the executable's bin/ folder.
std::filesystem::path ShippedMusicDir();

// Copies the shipped tracks into `music_dir` while it holds no MP3 file, so
// a new club plays music from its first start; an operator's own music is
// never touched.
void FillEmptyMusicDir(const std::filesystem::path& shipped, const std::filesystem::path& music_dir);

// The MP3 files of a folder whose names the club serves, sorted by name.
std::vector<std::filesystem::path> ServableTracks(const std::filesystem::path& music_dir);

}  // namespace brisknot::server::radio
