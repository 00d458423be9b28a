/*
 * Composes five short four-bar MIDI tunes, one for each entry in kStyles. Each tune has a
 * conductor track carrying the name, tempo and time signature, and a lead melody walked over a
 * pentatonic scale by a seeded generator. It also has a bass note on every quarter and a sustained
 * triad in each bar. The four tracks are encoded as one file that ends at four bars. The seeds
 * make every melody the same on each run, and TrackFileName builds a file name from the artist and
 * title.
 */
#include "artwork/tracks/club_tunes.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "artwork/sounds/midi_file.h"

namespace brisknot::tracks {
namespace {

using sounds::MidiTrack;

// At 240 ticks a quarter, an eighth is 120 ticks, a bar is 960 and four bars end at tick 3840.
constexpr std::uint16_t kTicksPerQuarter = 240;
constexpr std::uint32_t kEighth = kTicksPerQuarter / 2;
constexpr std::uint32_t kBar = kEighth * 8;
constexpr int kBars = 4;
constexpr std::uint8_t kLeadChannel = 0, kBassChannel = 1, kPadChannel = 2;

struct Style {
  const char* artist;
  const char* title;
  int keyRoot;           // MIDI note of the tonic around middle C
  int beatsPerMinute;
  std::uint8_t lead, bass, pad;  // General MIDI programs, from 0
  std::array<int, kBars> chordDegrees;  // semitones above the tonic
  std::uint32_t seed;
};

// Keys, tempi and sounds chosen to keep the five apart from each other.
constexpr std::array<Style, 5> kStyles = {{
    {"Brisknot Quartet", "Morning Shuffle", 60, 132, 11, 32, 4, {0, 9, 5, 7}, 11},
    {"Gin Street Band", "Knock Knock Blues", 57, 112, 65, 33, 16, {0, 5, 0, 7}, 23},
    {"The Deadwood Trio", "Spades at Dusk", 62, 96, 0, 32, 48, {0, 7, 9, 5}, 37},
    {"Discard Pile", "Last Card Waltz", 65, 144, 73, 43, 49, {0, 5, 7, 0}, 41},
    {"Club Lounge Players", "Big Gin Bossa", 55, 120, 24, 35, 88, {0, 2, 7, 0}, 53},
}};

// A small deterministic generator: the same seed gives the same melody.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
  int Roll(int sides) {
    // This is a 32-bit linear congruential step in which unsigned wraparound gives the modulus.
    // The top 16 bits are used because the low bits of such a generator repeat with short periods.
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<int>((state_ >> 16) % static_cast<std::uint32_t>(sides));
  }

 private:
  std::uint32_t state_;
};

constexpr std::array<int, 5> kPentatonic = {0, 2, 4, 7, 9};

// Clamps to 0..127, the range a MIDI key can hold.
std::uint8_t Key(int note) { return static_cast<std::uint8_t>(std::clamp(note, 0, 127)); }

MidiTrack Conductor(const Style& style) {
  MidiTrack track;
  track.Name(std::string(style.artist) + " - " + style.title);
  // MIDI tempo is microseconds per quarter note: at 132 beats a minute that is 60,000,000 / 132 =
  // 454545.
  track.Tempo(0, static_cast<std::uint32_t>(60'000'000 / style.beatsPerMinute));
  track.TimeSignature(0, 4, 2);
  return track;
}

MidiTrack Lead(const Style& style) {
  MidiTrack track;
  track.ProgramChange(0, kLeadChannel, style.lead);
  Dice dice(style.seed);
  // Steps 0 to 9 span two octaves of the five-note scale. Step 2 starts the melody 4 semitones
  // into the first octave.
  int step = 2;  // position in the scale, walked up and down
  for (int bar = 0; bar < kBars; ++bar) {
    std::uint32_t tick = bar * kBar;
    while (tick < (bar + 1) * kBar) {
      // A note lasts one or two eighths, plus two more eighths one roll in four, so 1 to 4 eighths
      // in all.
      const std::uint32_t length = kEighth * (1 + dice.Roll(2) + (dice.Roll(4) == 0 ? 2 : 0));
      // The melody moves by -2 to +2 steps and stays within the two octaves.
      step = std::clamp(step + dice.Roll(5) - 2, 0, 9);
      // For example, step 7 gives 12 × 1 + kPentatonic[2] = 16, so with a root of 60 the note is
      // 60 + 12 + 16 = 88.
      const int note = style.keyRoot + 12 + 12 * (step / 5) + kPentatonic[step % 5];
      // A note that would cross the bar line is cut at it, so each bar is filled exactly. Lengths
      // and bars are both multiples of 120, so heard is never below 120 and heard - 10 cannot
      // wrap.
      const std::uint32_t heard = std::min<std::uint32_t>(length, (bar + 1) * kBar - tick);
      // Each note stops 10 ticks early so that repeated notes are heard apart; velocities run from
      // 84 to 107.
      track.Note(tick, heard - 10, kLeadChannel, Key(note), static_cast<std::uint8_t>(84 + dice.Roll(24)));
      tick += heard;
    }
  }
  return track;
}

MidiTrack Bass(const Style& style) {
  MidiTrack track;
  track.ProgramChange(0, kBassChannel, style.bass);
  for (int bar = 0; bar < kBars; ++bar) {
    // The bass sits two octaves below the tonic, shifted to the bar's chord degree.
    const int root = style.keyRoot - 24 + style.chordDegrees[bar];
    for (int beat = 0; beat < 4; ++beat) {
      // The root plays on beats 1, 2 and 4, and the fifth on beat 3.
      const int note = root + (beat == 2 ? 7 : 0);
      // Each quarter note spans 240 ticks and sounds for 220 of them.
      track.Note(bar * kBar + beat * 2 * kEighth, 2 * kEighth - 20, kBassChannel, Key(note), 100);
    }
  }
  return track;
}

MidiTrack Pad(const Style& style) {
  MidiTrack track;
  track.ProgramChange(0, kPadChannel, style.pad);
  track.Control(0, kPadChannel, 7, 70);  // channel volume: under the melody
  for (int bar = 0; bar < kBars; ++bar) {
    const int root = style.keyRoot + style.chordDegrees[bar];
    // Degrees 9 and 2 take a minor third and all others a major third; for example, degree 9 above
    // C gives A, C and E.
    const bool minor = style.chordDegrees[bar] == 9 || style.chordDegrees[bar] == 2;
    for (int interval : {0, minor ? 3 : 4, 7}) {
      // All three notes start on the bar line and stop 20 ticks before the next bar.
      track.Note(bar * kBar, kBar - 20, kPadChannel, Key(root + interval), 64);
    }
  }
  return track;
}

}  // namespace

std::vector<ClubTune> ComposeClubTunes() {
  std::vector<ClubTune> tunes;
  for (const Style& style : kStyles) {
    const std::vector<MidiTrack> tracks = {Conductor(style), Lead(style), Bass(style), Pad(style)};
    // Every tune is encoded to end at 3840 ticks, which is four bars.
    tunes.push_back({style.artist, style.title, sounds::EncodeMidiFile(tracks, kTicksPerQuarter, kBars * kBar)});
  }
  return tunes;
}

std::string TrackFileName(const ClubTune& tune) {
  // Artist and title are joined by '~' and spaces become underscores, so "Gin Street Band" and
  // "Knock Knock Blues" give Gin_Street_Band~Knock_Knock_Blues.mp3.
  std::string name = tune.artist + "~" + tune.title + ".mp3";
  std::replace(name.begin(), name.end(), ' ', '_');
  return name;
}

}  // namespace brisknot::tracks
