/*
 * Checks the MIDI writer against the separate test reader. Variable-length numbers must use seven
 * bits per byte, with the top bit set on every byte but the last. A format-1 file must have chunk
 * lengths that add up to the file size, and every track must end with an end-of-track event at the
 * common end tick, or later when a note runs past it.
 */
#include "artwork/sounds/midi_file.h"

#include <gtest/gtest.h>

#include "artwork/sounds/tests/midi_reader.h"

namespace brisknot::sounds {
namespace {

TEST(VariableLength, EncodesSevenBitsAByte) {
  struct Case {
    std::uint32_t value;
    std::string bytes;
  };
  // 0x80 needs two bytes, 0x81 0x00: the first byte carries the high bits with its top bit set,
  // and the last carries the low seven bits with its top bit clear.
  for (const Case& c :
       {Case{0, std::string(1, '\0')}, Case{0x40, "\x40"}, Case{0x7F, "\x7F"}, Case{0x80, std::string("\x81\x00", 2)},
        Case{0x2000, std::string("\xC0\x00", 2)}, Case{0x3FFF, "\xFF\x7F"},
        Case{0x200000, std::string("\x81\x80\x80\x00", 4)}, Case{0x0FFFFFFF, "\xFF\xFF\xFF\x7F"}}) {
    EXPECT_EQ(VariableLength(c.value), c.bytes) << c.value;
  }
}

TEST(EncodeMidiFile, WritesAFormatOneHeaderAndTrackChunksThatAddUp) {
  MidiTrack conductor;
  conductor.Tempo(0, 500000);
  MidiTrack notes;
  notes.ProgramChange(0, 3, 24);
  notes.Note(0, 480, 3, 60, 100);
  notes.Note(480, 960, 3, 64, 90);
  const std::string file = EncodeMidiFile({conductor, notes}, 480, 1920);

  // The walk starts just past the 14-byte header chunk, and each chunk head holds its body length
  // at offset 4. Landing exactly on the file size proves the declared lengths add up.
  std::size_t at = 14, chunks = 0;
  while (at + 8 <= file.size()) {
    at += 8 + testing::BigEndianAt(file, at + 4, 4);
    ++chunks;
  }
  EXPECT_EQ(at, file.size());
  EXPECT_EQ(chunks, 2u);

  const auto midi = testing::ParseMidi(file);
  ASSERT_TRUE(midi);
  EXPECT_EQ(midi->format, 1);
  EXPECT_EQ(midi->division, 480);
  for (const auto& track : midi->tracks) {
    ASSERT_FALSE(track.empty());
    EXPECT_EQ(track.back().status, 0xFF);
    EXPECT_EQ(track.back().metaType, 0x2F);  // end of track, at the common end
    EXPECT_EQ(track.back().tick, 1920u);
  }
  const auto& events = midi->tracks[1];
  // The six events are the program change, two note-ons, two note-offs and the end of track. The
  // second note-off falls at 480 + 960 = 1440.
  ASSERT_EQ(events.size(), 6u);
  EXPECT_EQ(events[0].status, 0xC3);
  EXPECT_EQ(events[1].status, 0x93);
  EXPECT_EQ(events[2].tick, 480u);
  EXPECT_EQ(events[2].status, 0x83);  // the first note ends before the second starts
  EXPECT_EQ(events[3].status, 0x93);
  EXPECT_EQ(events[4].tick, 1440u);
}

TEST(EncodeMidiFile, EndsATrackAfterItsLastEventWhenThatIsLater) {
  MidiTrack notes;
  notes.Note(0, 3000, 0, 60, 100);
  const auto midi = testing::ParseMidi(EncodeMidiFile({notes}, 480, 1920));
  ASSERT_TRUE(midi);
  // The note ends at 3000, past the requested end of 1920, so the end of track moves to 3000
  // rather than cutting the note short.
  EXPECT_EQ(midi->tracks[0].back().tick, 3000u);
}

}  // namespace
}  // namespace brisknot::sounds
