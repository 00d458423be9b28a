// Sounds of scores and results: short for a deal, longer for a match, the
// longest for the end of a cycle. Winning is major and bright, losing minor,
// low and soft, never mocking.
#include <array>

#include "artwork/sounds/effects.h"
#include "artwork/sounds/filters.h"
#include "artwork/sounds/instruments.h"
#include "artwork/sounds/synth.h"

namespace brisknot::sounds::recipes {

using namespace instruments;

namespace {

struct Note {
  double at;
  double note;
  double seconds;
};

template <std::size_t N>
Signal BrassLine(const std::array<Note, N>& notes, double level) {
  Signal out{kEffectRate, {}};
  for (const Note& n : notes) out.Mix(Brass(n.note, n.seconds, level), n.at);
  return out;
}

}  // namespace

// Two low notes falling a major third: the opponent scored.
Signal OpponentScored() {
  Signal out = SoftTone(57, 0.22, 0.9);
  out.Mix(SoftTone(53, 0.4, 0.9), 0.25);
  ApplyFilter(out, Biquad::Kind::kLowPass, 1500.0);
  return WithReverb(out, 0.2, 0.3);
}

// A bright rising arpeggio: the player scored.
Signal PlayerScored() {
  Signal out{kEffectRate, {}};
  constexpr std::array<int, 4> kNotes = {67, 71, 74, 79};
  for (std::size_t i = 0; i < kNotes.size(); ++i) out.Mix(Mallet(kNotes[i], 0.8 + 0.07 * i), 0.08 * i);
  out.Mix(Pluck(79, 0.5, 0.4), 0.24);
  return WithReverb(out, 0.25, 0.35);
}

// A slow minor line falling to rest: the match is lost.
Signal MatchLost() {
  Signal out{kEffectRate, {}};
  constexpr std::array<Note, 4> kLine = {{{0.0, 67, 0.28}, {0.3, 65, 0.28}, {0.6, 63, 0.28}, {0.9, 62, 0.7}}};
  for (const Note& n : kLine) out.Mix(SoftTone(n.note, n.seconds, 0.8), n.at);
  out.Mix(SoftTone(43, 0.95, 0.5), 0.9);
  out.Mix(SoftTone(50, 0.95, 0.35), 0.9);
  ApplyFilter(out, Biquad::Kind::kLowPass, 1800.0);
  return WithReverb(out, 0.3, 0.5);
}

// A brass call ending on a full chord over a drum: the match is won.
Signal MatchWon() {
  constexpr std::array<Note, 4> kCall = {{{0.0, 67, 0.1}, {0.14, 67, 0.1}, {0.28, 67, 0.1}, {0.42, 72, 0.7}}};
  Signal out = BrassLine(kCall, 0.8);
  for (int note : {60, 64, 67}) out.Mix(Brass(note, 0.7, 0.45), 0.42);
  out.Mix(Timpani(48, 0.9), 0.42);
  out.Mix(Chime(84, 0.3, 0.5), 0.42);
  return WithReverb(out, 0.3, 0.5);
}

// The big fanfare for first place, with bells and a roll on the drum.
Signal CycleBest() {
  constexpr std::array<Note, 7> kCall = {{{0.0, 72, 0.1},
                                          {0.13, 72, 0.1},
                                          {0.26, 72, 0.1},
                                          {0.39, 76, 0.22},
                                          {0.65, 72, 0.1},
                                          {0.78, 76, 0.1},
                                          {0.91, 79, 1.0}}};
  Signal out = BrassLine(kCall, 0.8);
  for (int note : {60, 64, 67, 72}) out.Mix(Brass(note, 1.0, 0.4), 0.91);
  for (int hit = 0; hit < 8; ++hit) out.Mix(Timpani(43, 0.25 + 0.06 * hit), 0.4 + 0.065 * hit);
  out.Mix(Timpani(48, 1.0), 0.91);
  constexpr std::array<int, 4> kBells = {84, 88, 91, 96};
  for (std::size_t i = 0; i < kBells.size(); ++i) out.Mix(Chime(kBells[i], 0.35, 0.5), 0.91 + 0.08 * i);
  return WithReverb(out, 0.35, 0.45);
}

// A friendly arpeggio and a chord: a place in the top ten.
Signal CycleGood() {
  Signal out{kEffectRate, {}};
  constexpr std::array<int, 4> kNotes = {60, 64, 67, 72};
  for (std::size_t i = 0; i < kNotes.size(); ++i) out.Mix(Pluck(kNotes[i], 1.0, 0.75), 0.09 * i);
  for (int note : {72, 76, 79}) out.Mix(Chime(note, 0.35, 0.6), 0.36);
  out.Mix(SoftTone(48, 0.6, 0.5), 0.36);
  return WithReverb(out, 0.3, 0.5);
}

// A gentle sigh gliding down, then a quiet minor chord: maybe next time.
Signal CycleOutOfTopTen() {
  Signal out = SoftTone(64, 0.55, 0.8, -4.0);
  for (int note : {57, 60, 64}) out.Mix(SoftTone(note, 0.6, 0.4), 0.6);
  out.Mix(SoftTone(45, 0.6, 0.45), 0.6);
  ApplyFilter(out, Biquad::Kind::kLowPass, 1800.0);
  return WithReverb(out, 0.3, 0.5);
}

}  // namespace brisknot::sounds::recipes
