#include "server/radio/club_music.h"

#include <algorithm>
#include <system_error>

#include "platform/atomic_file.h"

namespace brisknot::server::radio {

std::filesystem::path ShippedMusicDir() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  return executable.parent_path().parent_path() / "share" / "brisknot-server" / "musik";
}

std::vector<std::filesystem::path> ServableTracks(const std::filesystem::path& music_dir) {
  std::vector<std::filesystem::path> tracks;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(music_dir, error)) {
    const std::string name = entry.path().filename().string();
    const bool servable = !name.empty() && name[0] != '.' && std::all_of(name.begin(), name.end(), [](char c) {
      return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-' || c == '~';
    });
    if (servable && name.ends_with(".mp3") && entry.is_regular_file(error)) tracks.push_back(entry.path());
  }
  std::sort(tracks.begin(), tracks.end());
  return tracks;
}

void FillEmptyMusicDir(const std::filesystem::path& shipped, const std::filesystem::path& music_dir) {
  if (!ServableTracks(music_dir).empty()) return;
  for (const std::filesystem::path& track : ServableTracks(shipped)) {
    // Written whole or not at all: a track cut short would end the player's song early.
    if (const auto bytes = platform::ReadWholeFile(track)) {
      platform::WriteFileAtomically(music_dir / track.filename(), *bytes);
    }
  }
}

}  // namespace brisknot::server::radio
