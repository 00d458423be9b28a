/*
 * Composes a 24-bar lounge tune as a format 1 MIDI file. The melody and chord symbols live in
 * kTune as text. ChordSpans parses the chord text once into tick spans, which Chords and Bass both
 * follow, while Melody reads its note text directly and Drums uses only the bar count. Each part
 * gets its own MidiTrack with a name, a program and mixer controls at tick 0, and a conductor
 * track carries the tempo and time signature. ComposeMidiSong encodes all five tracks with every
 * one ending at the close of bar 24.
 */
#include "artwork/sounds/midi_song.h"

#include <array>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "artwork/sounds/midi_file.h"

namespace brisknot::sounds {
namespace {

// At 480 ticks per quarter, an eighth is 240 ticks and a bar of eight eighths is 1920.
constexpr std::uint16_t kTicksPerQuarter = 480;
constexpr std::uint32_t kEighth = kTicksPerQuarter / 2;
constexpr std::uint32_t kEighthsPerBar = 8;
constexpr std::uint32_t kBar = kEighth * kEighthsPerBar;
constexpr std::uint32_t kMicrosecondsPerQuarter = 625000;  // 96 beats a minute: 24 bars make a minute
constexpr std::uint32_t kLegatoGap = 30;                   // a breath between notes so repeats are heard

// General MIDI programs (numbered from 0) and channels.
constexpr std::uint8_t kVibraphone = 11, kElectricPiano = 4, kAcousticBass = 32;
constexpr std::uint8_t kMelodyChannel = 0, kChordChannel = 1, kBassChannel = 2, kDrumChannel = 9;
constexpr std::uint8_t kKick = 36, kSideStick = 37, kClosedHat = 42, kLowTom = 45, kMidTom = 47, kHighTom = 50;

// One bar each: the chords (one, or two sharing the bar), and the melody as
// note and length in eighths ("r" rests). Three eight-bar phrases: a theme,
// its answer, and a bridge that turns back to the start.
struct Bar {
  std::string_view chords;
  std::string_view melody;
};
// Melody restarts its position at the start of each bar, so a bar whose lengths add up to more
// than eight eighths spills into the next bar, and one with fewer leaves a silent gap.
constexpr std::array<Bar, 24> kTune = {{
    {"C", "G4 1 C5 1 E5 2 D5 1 C5 1 E5 2"}, {"Am", "A5 3 G5 1 E5 2 C5 2"},
    {"Dm7", "D5 2 F5 2 A5 2 G5 1 F5 1"},    {"G7", "F5 2 D5 2 B4 2 G4 2"},
    {"C", "G4 1 C5 1 E5 2 D5 1 C5 1 G5 2"}, {"Am", "A5 2 C6 2 B5 1 A5 1 E5 2"},
    {"Dm7 G7", "F5 2 A5 2 G5 2 F5 1 D5 1"}, {"C", "C5 6 r 2"},
    {"C", "E5 1 F5 1 G5 2 C6 2 G5 2"},      {"Am", "A5 2 G5 1 E5 1 C5 2 E5 2"},
    {"Dm7", "F5 2 E5 1 D5 1 A4 2 D5 2"},    {"G7", "B4 3 D5 1 G5 4"},
    {"E7", "G#5 2 B5 2 E5 2 D5 2"},         {"Am", "C5 2 E5 2 A5 4"},
    {"D7 G7", "F#5 2 A5 2 G5 2 F5 1 B4 1"}, {"C", "C5 4 r 2 C5 1 D5 1"},
    {"F", "C6 3 A5 1 F5 2 A5 2"},           {"G7", "B5 3 G5 1 D5 2 F5 2"},
    {"Em7", "E5 3 G5 1 B5 2 G5 2"},         {"A7", "C#6 2 A5 2 E5 2 G5 2"},
    {"Dm7", "F5 3 E5 1 D5 2 F5 2"},         {"G7", "B4 2 D5 2 G5 2 F5 2"},
    {"C F", "E5 2 G5 2 A5 2 C6 2"},         {"G7", "B5 2 A5 1 G5 1 F5 2 D5 2"},
}};

int PitchClass(std::string_view name) {
  constexpr std::string_view kLetters = "C D EF G A B";
  // Looks up the letter in a string spaced like the keyboard, so 'G' sits at 7. A sharp adds one
  // and a flat takes one away, and the wrap below turns "Cb" (-1) into 11.
  int pc = static_cast<int>(kLetters.find(name.front()));
  if (name.size() > 1 && name[1] == '#') ++pc;
  if (name.size() > 1 && name[1] == 'b') --pc;
  return (pc + 12) % 12;
}

// "G#5" -> 80.
int NoteNumber(std::string_view name) { return (name.back() - '0' + 1) * 12 + PitchClass(name); }

struct Chord {
  int root;
  std::vector<int> intervals;
};

Chord ParseChord(std::string_view symbol) {
  // The quality follows one or two root characters, so "F#m" splits into "F#" and "m". Any quality
  // not matched below stays a major triad.
  const std::size_t rootLength = symbol.size() > 1 && (symbol[1] == '#' || symbol[1] == 'b') ? 2 : 1;
  const std::string_view quality = symbol.substr(rootLength);
  Chord chord{PitchClass(symbol), {0, 4, 7}};
  if (quality == "m") chord.intervals = {0, 3, 7};
  if (quality == "7") chord.intervals = {0, 4, 7, 10};
  if (quality == "m7") chord.intervals = {0, 3, 7, 10};
  return chord;
}

struct ChordSpan {
  Chord chord;
  std::uint32_t start;
  std::uint32_t eighths;
};

std::vector<ChordSpan> ChordSpans() {
  std::vector<ChordSpan> spans;
  for (std::size_t bar = 0; bar < kTune.size(); ++bar) {
    std::istringstream symbols{std::string(kTune[bar].chords)};
    std::vector<std::string> names{std::istream_iterator<std::string>(symbols), {}};
    // Chords in one bar share it equally. "Dm7 G7" in bar index 6 gives two spans of four eighths
    // each, starting at ticks 11520 and 12480.
    const auto eighths = static_cast<std::uint32_t>(kEighthsPerBar / names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
      spans.push_back({ParseChord(names[i]),
                       static_cast<std::uint32_t>(bar) * kBar + static_cast<std::uint32_t>(i) * eighths * kEighth,
                       eighths});
    }
  }
  return spans;
}

// The pitch class placed in the octave starting at `low`.
std::uint8_t InRange(int pitchClass, int low) {
  // The double modulo keeps the result in low..low+11 even for negative differences. C (0) with
  // low 55 gives 55 + 5 = 60, and G7's seventh (7 + 10 = 17) gives 65.
  return static_cast<std::uint8_t>(low + ((pitchClass - low) % 12 + 12) % 12);
}

void SetUpChannel(MidiTrack& track, std::string_view name, std::uint8_t channel, std::uint8_t program,
                  std::uint8_t volume, std::uint8_t pan, std::uint8_t reverb) {
  constexpr std::uint8_t kVolume = 7, kPan = 10, kReverb = 91;
  track.Name(name);
  // Channel index 9 plays General MIDI percussion, so it is given no program.
  if (channel != kDrumChannel) track.ProgramChange(0, channel, program);
  track.Control(0, channel, kVolume, volume);
  track.Control(0, channel, kPan, pan);
  track.Control(0, channel, kReverb, reverb);
}

MidiTrack Conductor() {
  MidiTrack track;
  track.Name("MidiSong");
  // Four beats to the bar, each beat a 2^2 note, that is, a quarter note.
  track.TimeSignature(0, 4, 2);
  track.Tempo(0, kMicrosecondsPerQuarter);
  return track;
}

MidiTrack Melody() {
  MidiTrack track;
  SetUpChannel(track, "Melody", kMelodyChannel, kVibraphone, 105, 64, 50);
  for (std::size_t bar = 0; bar < kTune.size(); ++bar) {
    std::istringstream tokens{std::string(kTune[bar].melody)};
    std::string note;
    std::uint32_t eighths = 0, at = static_cast<std::uint32_t>(bar) * kBar;
    while (tokens >> note >> eighths) {
      // This is the eighth's position within the bar, 0 to 7. Positions 0 and 4 get velocity 96,
      // positions 2 and 6 get 86, and the odd positions get 78.
      const std::uint32_t beatPosition = (at % kBar) / kEighth;
      // Downbeats lean a little, off-beats are lighter: the line breathes.
      const auto velocity = static_cast<std::uint8_t>(beatPosition % 4 == 0 ? 96 : beatPosition % 2 == 0 ? 86 : 78);
      if (note != "r") {
        // Each note is shortened by the legato gap, so a one-eighth note lasts 240 − 30 = 210
        // ticks.
        track.Note(at, eighths * kEighth - kLegatoGap, kMelodyChannel, static_cast<std::uint8_t>(NoteNumber(note)),
                   velocity);
      }
      // Rests advance the position just as notes do; they only skip the Note call.
      at += eighths * kEighth;
    }
  }
  return track;
}

// Chords on a lilting three-three-two rhythm.
MidiTrack Chords(const std::vector<ChordSpan>& spans) {
  MidiTrack track;
  SetUpChannel(track, "Chords", kChordChannel, kElectricPiano, 70, 44, 40);
  for (const ChordSpan& span : spans) {
    // A full-bar chord is struck on eighths 0, 3 and 6, lasting 3, 3 and 2 eighths. A half-bar
    // chord is struck on eighths 0 and 3, lasting 3 and 1.
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> hits =
        span.eighths == 8 ? std::vector<std::pair<std::uint32_t, std::uint32_t>>{{0, 3}, {3, 3}, {6, 2}}
                          : std::vector<std::pair<std::uint32_t, std::uint32_t>>{{0, 3}, {3, 1}};
    for (auto [offset, length] : hits) {
      for (int interval : span.chord.intervals) {
        const auto velocity = static_cast<std::uint8_t>(offset == 0 ? 64 : 54);
        // Every chord tone is placed in the octave from 55 upward, so all chords stay in one
        // register and are inverted as needed. Only the first hit of a span is accented.
        track.Note(span.start + offset * kEighth, length * kEighth - kLegatoGap, kChordChannel,
                   InRange(span.chord.root + interval, 55), velocity);
      }
    }
  }
  return track;
}

// Root and fifth, with a chromatic step up into the next chord's root.
MidiTrack Bass(const std::vector<ChordSpan>& spans) {
  MidiTrack track;
  SetUpChannel(track, "Bass", kBassChannel, kAcousticBass, 100, 64, 20);
  constexpr int kLowest = 40;  // E2
  for (std::size_t i = 0; i < spans.size(); ++i) {
    const ChordSpan& span = spans[i];
    const ChordSpan& next = spans[(i + 1) % spans.size()];  // the last bar leads back to the first
    const std::uint8_t root = InRange(span.chord.root, kLowest);
    // The fifth goes up only while it stays at or below 52; otherwise it goes down a fourth. Root
    // G (43) gets 50, and root B (47) gets 42.
    const auto fifth = static_cast<std::uint8_t>(root + 7 > 52 ? root - 5 : root + 7);
    // Plays one semitone under the next root as InRange places it, so leading into C (48) plays
    // 47. The wrap on the index lets the last span lead into the first.
    const auto approach = static_cast<std::uint8_t>(InRange(next.chord.root, kLowest) - 1);
    auto play = [&](std::uint32_t offset, std::uint32_t length, std::uint8_t key, std::uint8_t velocity) {
      track.Note(span.start + offset * kEighth, length * kEighth - kLegatoGap, kBassChannel, key, velocity);
    };
    // In a full bar the line is root on eighths 0 and 3, fifth on 4 and approach on 7. In a half
    // bar the root lasts three eighths and the approach takes eighth 3.
    play(0, 3, root, 100);
    if (span.eighths == 8) {
      play(3, 1, root, 80);
      play(4, 3, fifth, 92);
    }
    play(span.eighths - 1, 1, approach, 78);
  }
  return track;
}

MidiTrack Drums() {
  MidiTrack track;
  SetUpChannel(track, "Drums", kDrumChannel, 0, 70, 64, 30);
  const auto bars = static_cast<std::uint32_t>(kTune.size());
  for (std::uint32_t bar = 0; bar < bars; ++bar) {
    const std::uint32_t start = bar * kBar;
    const bool intro = bar < 4;  // the tune starts lightly each time round
    const bool fill = bar == bars - 1;
    for (std::uint32_t eighth = 0; eighth < kEighthsPerBar; ++eighth) {
      const std::uint32_t at = start + eighth * kEighth;
      // The last bar ends with a fill on eighths 5 to 7, going from high to low tom at velocities
      // 60, 66 and 72. The fill replaces the hat, kick and side stick on those eighths.
      if (fill && eighth >= 5) {
        constexpr std::array<std::uint8_t, 3> kToms = {kHighTom, kMidTom, kLowTom};
        track.Note(at, kEighth, kDrumChannel, kToms[eighth - 5], static_cast<std::uint8_t>(60 + 6 * (eighth - 5)));
        continue;
      }
      // Closed hat on every eighth, half an eighth long, with even eighths louder than odd ones.
      track.Note(at, kEighth / 2, kDrumChannel, kClosedHat, static_cast<std::uint8_t>(eighth % 2 == 0 ? 62 : 40));
      if (eighth == 2 || eighth == 6) track.Note(at, kEighth, kDrumChannel, kSideStick, 58);
      // The kick sounds on eighths 0 and 5, and only from bar index 4 onward.
      if (!intro && (eighth == 0 || eighth == 5)) track.Note(at, kEighth, kDrumChannel, kKick, eighth == 0 ? 78 : 60);
    }
  }
  return track;
}

}  // namespace

std::string ComposeMidiSong() {
  const std::vector<ChordSpan> spans = ChordSpans();
  const std::vector<MidiTrack> tracks = {Conductor(), Melody(), Chords(spans), Bass(spans), Drums()};
  // Every track ends at 24 × 1920 = 46080 ticks, which is one minute at this tempo.
  return EncodeMidiFile(tracks, kTicksPerQuarter, static_cast<std::uint32_t>(kTune.size()) * kBar);
}

}  // namespace brisknot::sounds
