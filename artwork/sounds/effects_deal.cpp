// Sounds of the deal itself: cards dealt, moved and knocked with, and the
// small rewards along the way.
#include <array>

#include "artwork/sounds/effects.h"
#include "artwork/sounds/filters.h"
#include "artwork/sounds/instruments.h"
#include "artwork/sounds/synth.h"

namespace brisknot::sounds::recipes {

using namespace instruments;

// A quick run of card snaps, faster in the middle, then the deck set down.
Signal Dealt() {
  Signal out{kEffectRate, {}};
  double at = 0.0;
  for (int card = 0; card < 14; ++card) {
    const double centre = (card - 6.5) / 6.5;
    const double brightness = 3000.0 + 250.0 * (card % 4);
    out.Mix(CardFlick(400 + card, brightness, 0.55 + 0.1 * (card % 3)), at);
    at += 0.028 + 0.022 * centre * centre;
  }
  out.Mix(WoodKnock(160.0, 450, 0.6), at + 0.03);
  out.Mix(CardSlide(451, 0.06, 0.4), at + 0.0);
  return WithReverb(out, 0.12, 0.2);
}

// A card slides over the cloth and lands.
Signal CardMoved() {
  Signal out = CardSlide(501, 0.14, 0.9);
  out.Mix(CardFlick(502, 2400.0, 0.7), 0.13);
  return out;
}

// A quick rising arpeggio on a plucked string: the hand got better.
Signal MeldsGrew() {
  Signal out{kEffectRate, {}};
  constexpr std::array<int, 3> kNotes = {72, 76, 79};
  for (std::size_t i = 0; i < kNotes.size(); ++i) out.Mix(Pluck(kNotes[i], 0.45, 0.8 + 0.1 * i), 0.065 * i);
  return out;
}

// Two soft wooden notes a fifth apart: a hint, not an alarm.
Signal CanKnock() {
  Signal out = Mallet(67, 0.7);
  out.Mix(Mallet(74, 0.9), 0.11);
  return WithReverb(out, 0.3, 0.35);
}

// Two knocks of a knuckle on the table.
Signal Knock() {
  Signal out = WoodKnock(210.0, 601, 1.0);
  out.Mix(WoodKnock(200.0, 602, 0.8), 0.14);
  return WithReverb(out, 0.15, 0.15);
}

// An open fifth that neither rises nor falls: nobody won.
Signal DeadDeal() {
  Signal out = SoftTone(62, 0.45, 0.7);
  out.Mix(SoftTone(69, 0.45, 0.55), 0.0);
  out.Mix(Mallet(74, 0.5), 0.0);
  out.Mix(Mallet(69, 0.45), 0.2);
  return WithReverb(out, 0.25, 0.4);
}

// Bells up a major chord with a sparkle on top: gin!
Signal GinBonus() {
  Signal out{kEffectRate, {}};
  constexpr std::array<int, 5> kNotes = {72, 76, 79, 84, 88};
  for (std::size_t i = 0; i < kNotes.size(); ++i) out.Mix(Chime(kNotes[i], 0.8, 0.32 - 0.03 * i), 0.07 * i);
  for (int i = 0; i < 6; ++i) out.Mix(Chime(96 + (i % 3) * 3, 0.15, 0.1), 0.35 + 0.05 * i);
  return WithReverb(out, 0.3, 0.25);
}

}  // namespace brisknot::sounds::recipes
