#pragma once

#include <cstdint>

#include "artwork/sounds/signal.h"

// The voices the effects are played on, built from the synthesizer's parts.
// Notes are MIDI note numbers (60 is middle C); `level` scales the loudness.
namespace brisknot::sounds::instruments {

// A wooden bar struck softly: clear pitch, quick decay, a hint of the bar's overtone.
Signal Mallet(double note, double level = 1.0);
// A soft brass note with a brightening swell, held for `seconds`.
Signal Brass(double note, double seconds, double level = 1.0);
// A warm, round sustained tone for slow, gentle phrases.
Signal SoftTone(double note, double seconds, double level = 1.0, double glideSemitones = 0.0);
// A low, muffled buzz: hollow odd harmonics, filtered dark.
Signal Buzz(double hz, double seconds, double level = 1.0);
// A light metallic chime.
Signal Chime(double note, double level = 1.0, double ring = 0.6);
// A nylon-string pluck.
Signal Pluck(double note, double seconds, double level = 1.0);
// A knuckle on a wooden table top.
Signal WoodKnock(double hz, std::uint32_t seed, double level = 1.0);
// The snap of one card's edge: a tiny bright burst.
Signal CardFlick(std::uint32_t seed, double hz = 3500.0, double level = 1.0);
// A card sliding over cloth for `seconds`.
Signal CardSlide(std::uint32_t seed, double seconds, double level = 1.0);
// A soft low drum under a fanfare.
Signal Timpani(double note, double level = 1.0);

}  // namespace brisknot::sounds::instruments
