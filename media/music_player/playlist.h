#pragma once

#include <QString>

#include <string_view>
#include <vector>

namespace brisknot::music {

struct Track {
  QString address;  // the music folder's address and the whole line
  QString artist;
  QString title;
};

inline constexpr std::size_t kMaxTracks = 1000;
// The player shows itself only with more tracks than this.
inline constexpr std::size_t kFewestTracksShown = 5;

// The club's "_playlist.html", UTF-8, one "Artist~Title.mp3" line a track:
// "_" stands for a space in both, and ".mp3" and what follows end the
// title. Each line is streamed from `musicFolder` ("http://club/musik/")
// under the line as it stands.
std::vector<Track> ReadPlaylist(std::string_view page, const QString& musicFolder);

}  // namespace brisknot::music
