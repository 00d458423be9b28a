#include "artwork/tracks/club_tunes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "artwork/sounds/tests/midi_reader.h"

namespace brisknot::tracks {
namespace {

using sounds::testing::ParseMidi;

// Seconds from the start to the last end of track, from the tune's own tempo.
double Seconds(const sounds::testing::ReadMidi& midi) {
  std::uint32_t microsPerQuarter = 500000, lastTick = 0;
  for (const auto& track : midi.tracks) {
    for (const auto& event : track) {
      lastTick = std::max(lastTick, event.tick);
      if (event.status == 0xFF && event.metaType == 0x51) microsPerQuarter = sounds::testing::BigEndianAt(event.data, 0, 3);
    }
  }
  return double(lastTick) / midi.division * microsPerQuarter / 1e6;
}

TEST(ClubTunes, FiveShortDistinctTunesUnderServableNames) {
  const std::vector<ClubTune> tunes = ComposeClubTunes();
  ASSERT_GE(tunes.size(), 5u);  // the menu's music player needs more than four
  std::set<std::string> names, songs;
  for (const ClubTune& tune : tunes) {
    const auto midi = ParseMidi(tune.midi);
    ASSERT_TRUE(midi) << tune.title;
    EXPECT_EQ(midi->format, 1);
    EXPECT_GT(Seconds(*midi), 3.0) << tune.title;
    EXPECT_LT(Seconds(*midi), 12.0) << tune.title;  // rendered on every clean build
    const std::string name = TrackFileName(tune);
    EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](char c) { return std::isalnum(c) || c == '_' || c == '~' || c == '.'; }))
        << name;
    EXPECT_EQ(std::count(name.begin(), name.end(), '~'), 1) << name;
    names.insert(name);
    songs.insert(tune.midi);
  }
  EXPECT_EQ(names.size(), tunes.size());
  EXPECT_EQ(songs.size(), tunes.size());
}

TEST(ClubTunes, FileNamesKeepArtistBeforeTitle) {
  EXPECT_EQ(TrackFileName({"Gin Street Band", "Knock Knock Blues", ""}), "Gin_Street_Band~Knock_Knock_Blues.mp3");
}

}  // namespace
}  // namespace brisknot::tracks
