/*
 * Parses the composed song with the test reader before each test and checks that it loops well.
 * The file must be format 1 with at least four tracks, last 50 to 70 seconds at the conductor
 * track's tempo, and end every track on the same tick. Every note must be released and never
 * struck again while it sounds, and each melodic channel must get a program change.
 */
#include "artwork/sounds/midi_song.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "artwork/sounds/tests/midi_reader.h"

namespace brisknot::sounds {
namespace {

using testing::ParseMidi;
using testing::ReadEvent;

class MidiSongTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto parsed = ParseMidi(ComposeMidiSong());
    ASSERT_TRUE(parsed);
    song_ = *parsed;
  }
  testing::ReadMidi song_;
};

TEST_F(MidiSongTest, IsAFormatOneFileOfAboutAMinute) {
  EXPECT_EQ(song_.format, 1);
  ASSERT_GE(song_.tracks.size(), 4u);
  std::uint32_t microsecondsPerQuarter = 0;
  for (const ReadEvent& e : song_.tracks[0]) {
    // A tempo meta event (0x51) holds microseconds per quarter note in three big-endian bytes; if
    // there are several, the last one counts.
    if (e.status == 0xFF && e.metaType == 0x51) microsecondsPerQuarter = testing::BigEndianAt(e.data, 0, 3);
  }
  ASSERT_GT(microsecondsPerQuarter, 0u);
  // Ticks become seconds as ticks × seconds per quarter ÷ ticks per quarter. For example, 28800
  // ticks at 500000 µs and a division of 480 give 30 seconds.
  const double seconds = song_.tracks[0].back().tick * (microsecondsPerQuarter / 1e6) / song_.division;
  EXPECT_GT(seconds, 50.0);
  EXPECT_LT(seconds, 70.0);
}

TEST_F(MidiSongTest, AllTracksEndTogetherSoTheLoopIsSeamless) {
  const std::uint32_t end = song_.tracks[0].back().tick;
  for (const auto& track : song_.tracks) {
    EXPECT_EQ(track.back().metaType, 0x2F);
    EXPECT_EQ(track.back().tick, end);
  }
}

TEST_F(MidiSongTest, EveryNoteEndsAndInstrumentsAreChosen) {
  std::set<int> channelsPlaying, channelsWithProgram;
  for (const auto& track : song_.tracks) {
    std::map<std::pair<int, int>, int> sounding;  // (channel, key) -> open notes
    for (const ReadEvent& e : track) {
      const int kind = e.status & 0xF0, channel = e.status & 0x0F;
      if (kind == 0xC0) channelsWithProgram.insert(channel);
      // A note-on with velocity 0 is not counted as a strike, and only 0x80 events close a note
      // here, so a track must end its notes with real note-offs to pass.
      if (kind == 0x90 && e.data[1] != 0) {
        const std::pair<int, int> key{channel, e.data[0]};
        EXPECT_EQ(++sounding[key], 1) << "a note struck again while still sounding";
        channelsPlaying.insert(channel);
      }
      if (kind == 0x80) --sounding[{channel, e.data[0]}];
    }
    for (const auto& [note, open] : sounding) EXPECT_EQ(open, 0) << "channel " << note.first << " key " << note.second;
  }
  EXPECT_GE(channelsPlaying.size(), 4u);
  // Channel 9 is exempt from the program check below, since the drum channel plays without a
  // program change.
  EXPECT_TRUE(channelsPlaying.count(9)) << "light percussion on the General MIDI drum channel";
  for (int channel : channelsPlaying) {
    if (channel != 9) {
      EXPECT_TRUE(channelsWithProgram.count(channel)) << channel;
    }
  }
}

}  // namespace
}  // namespace brisknot::sounds
