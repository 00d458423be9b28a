// Menus, dialogs, messages, the selection of a card and the move timer: short
// and light, so they never get in the way when heard many times.
#include "artwork/sounds/effects.h"
#include "artwork/sounds/filters.h"
#include "artwork/sounds/instruments.h"
#include "artwork/sounds/synth.h"

namespace brisknot::sounds::recipes {

using namespace instruments;

// A soft rising whoosh with a little pop: something opens.
Signal OpenWindow() {
  Signal out = FilteredNoise(
      {.fromHz = 500.0, .toHz = 2800.0, .q = 1.4, .envelope = {.attack = 0.09, .decay = 0.035}, .seed = 101});
  out.Mix(SoftTone(74, 0.05, 0.5, 5.0), 0.06);
  out.Mix(Mallet(81, 0.35), 0.1);
  ApplyFilter(out, Biquad::Kind::kLowPass, 6000.0);  // airy, not hissing
  return WithReverb(out, 0.25, 0.3);
}

// Two short low buzzes, the second a step lower: "no".
Signal Refused() {
  Signal out = Buzz(138.6, 0.08);
  out.Mix(Buzz(123.5, 0.13), 0.14);
  return out;
}

// Two chime notes rising a fourth: something has arrived.
Signal Arrived() {
  Signal out = Chime(79, 0.8, 0.2);
  out.Mix(Chime(84, 1.0, 0.28), 0.12);
  return WithReverb(out, 0.3, 0.25);
}

// A card lifts with a bright little pip.
Signal CardSelected() {
  Signal out = CardFlick(201, 4200.0, 0.6);
  out.Mix(Mallet(88, 0.7), 0.005);
  return out;
}

// The card drops back: the same pip a fourth lower, falling.
Signal CardDeselected() {
  Signal out = Mallet(83, 0.7);
  out.Mix(Mallet(79, 0.45), 0.045);
  out.Mix(CardFlick(202, 3000.0, 0.5), 0.0);
  return out;
}

// The tick of a clock.
Signal TimerTick() { return WoodKnock(1900.0, 301, 1.0); }

// A sharper tick with a short beep: time is running out.
Signal TimerUrgent() {
  Signal out = WoodKnock(2300.0, 302, 0.8);
  ToneSpec beep;
  beep.hz = MidiToHz(93);
  beep.envelope = {.attack = 0.004, .decay = 0.2, .sustain = 0.8, .gate = 0.07, .release = 0.015};
  beep.partials = {{1.0, 1.0, 1.0}, {3.0, 0.15, 1.0}};
  out.Mix(Tone(beep), 0.01, 0.5);
  return out;
}

}  // namespace brisknot::sounds::recipes
