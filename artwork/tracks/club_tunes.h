#pragma once

#include <string>
#include <vector>

namespace brisknot::tracks {

// One short piece of the club server's music: who plays it, what it is
// called, and the standard MIDI file of it.
struct ClubTune {
  std::string artist;
  std::string title;
  std::string midi;
};

// The club's own tracks, a few seconds each so the build renders them fast.
// Each has its own key, tempo, instruments and melody, all made from a fixed
// seed: the same build always gives the same files.
std::vector<ClubTune> ComposeClubTunes();

// "Artist~Title.mp3" with spaces as "_": the name the club's playlist serves.
std::string TrackFileName(const ClubTune& tune);

}  // namespace brisknot::tracks
