/*
 * Builds each instrument voice by filling a ToneSpec, a Bell or a filtered-noise recipe for the
 * synthesizer. Some voices layer a noise burst on a tone, then filter the result and scale it by
 * `level`. Pitched voices convert MIDI note numbers with MidiToHz. Noise-based voices take a seed
 * from the caller or derive one from the note.
 */
#include "artwork/sounds/instruments.h"

#include <algorithm>
#include <cmath>

#include "artwork/sounds/filters.h"
#include "artwork/sounds/synth.h"

namespace brisknot::sounds::instruments {
namespace {

// Takes the signal by value, multiplies every sample by `level` and returns it, so it can wrap a
// fresh Tone directly.
Signal Scaled(Signal signal, double level) {
  for (float& s : signal.samples) s = static_cast<float>(s * level);
  return signal;
}

std::vector<Partial> SawPartials(int count, double tilt) {
  std::vector<Partial> partials;
  // Partial k gets k as its first value and 1/k^tilt as its second; with tilt 1.3, partial 2 gets
  // about 0.406, which falls off faster than a plain saw's 1/k.
  for (int k = 1; k <= count; ++k) partials.push_back({static_cast<double>(k), 1.0 / std::pow(k, tilt), 1.0});
  return partials;
}

}  // namespace

Signal Mallet(double note, double level) {
  ToneSpec recipe;
  recipe.hz = MidiToHz(note);
  // Low bars ring longer than high ones.
  recipe.envelope = {.attack = 0.002, .decay = std::clamp(0.25 - (note - 60) * 0.01, 0.06, 0.4)};
  recipe.partials = {{1.0, 1.0, 1.0}, {3.93, 0.3, 4.0}, {9.2, 0.08, 8.0}};
  return Scaled(Tone(recipe), level);
}

Signal Brass(double note, double seconds, double level) {
  ToneSpec recipe;
  recipe.hz = MidiToHz(note);
  recipe.envelope = {.attack = 0.025, .decay = 0.25, .sustain = 0.75, .gate = seconds, .release = 0.035};
  recipe.partials = SawPartials(14, 1.3);
  recipe.swellPerPartial = 0.004;
  recipe.vibratoDepth = 0.003;
  recipe.vibratoHz = 5.5;
  Signal out = Tone(recipe);
  ApplyFilter(out, Biquad::Kind::kLowPass, 3200.0);
  return Scaled(out, level);
}

Signal SoftTone(double note, double seconds, double level, double glideSemitones) {
  ToneSpec recipe;
  recipe.hz = MidiToHz(note);
  recipe.envelope = {.attack = 0.06, .decay = 0.6, .sustain = 0.7, .gate = seconds, .release = 0.15};
  recipe.partials = {{1.0, 1.0, 1.0}, {2.0, 0.25, 1.5}, {3.0, 0.1, 2.0}, {4.0, 0.04, 2.5}};
  // A glide of -4 semitones gives a ratio of 2^(-4/12), about 0.794, spread over the whole held
  // length; with no glide the ratio is 1 and the glide time is 0.
  recipe.glideTo = std::pow(2.0, glideSemitones / 12.0);
  recipe.glideSeconds = glideSemitones != 0.0 ? seconds : 0.0;
  recipe.vibratoDepth = 0.004;
  recipe.vibratoHz = 5.0;
  return Scaled(Tone(recipe), level);
}

Signal Buzz(double hz, double seconds, double level) {
  ToneSpec recipe;
  recipe.hz = hz;
  recipe.envelope = {.attack = 0.01, .decay = 0.1, .sustain = 0.8, .gate = seconds, .release = 0.008};
  recipe.partials.clear();
  // Odd harmonics 1, 3, ... 25 (thirteen partials) at 1/k give a hollow, square-like spectrum
  // before the 900 Hz low-pass darkens it.
  for (int k = 1; k <= 25; k += 2) recipe.partials.push_back({static_cast<double>(k), 1.0 / k, 1.0});
  Signal out = Tone(recipe);
  ApplyFilter(out, Biquad::Kind::kLowPass, 900.0);
  return Scaled(out, level);
}

Signal Chime(double note, double level, double ring) {
  return Scaled(Bell({.hz = MidiToHz(note), .ratio = 3.5, .index = 2.2, .decay = ring, .indexDecay = 0.08}), level);
}

Signal Pluck(double note, double seconds, double level) {
  // The seed comes from the note, so middle C (60) always gets seed 475140 and a repeated note
  // repeats the same pluck.
  return Scaled(sounds::Pluck(MidiToHz(note), seconds, 0.6, static_cast<std::uint32_t>(note * 7919)), level);
}

Signal WoodKnock(double hz, std::uint32_t seed, double level) {
  ToneSpec body;
  body.hz = hz;
  body.envelope = {.attack = 0.0008, .decay = 0.045};
  // Inharmonic modes of a plate of wood.
  body.partials = {{1.0, 1.0, 1.0}, {2.31, 0.55, 1.6}, {3.87, 0.3, 2.4}, {5.9, 0.12, 3.5}};
  Signal out = Tone(body);
  Signal contact = FilteredNoise(
      {.fromHz = 1800.0, .toHz = 900.0, .q = 1.1, .envelope = {.attack = 0.0005, .decay = 0.006}, .seed = seed});
  // The short contact noise is laid over the start of the body tone, and both are darkened
  // together by the 4 kHz low-pass.
  out.Mix(contact, 0.0, 0.9);
  ApplyFilter(out, Biquad::Kind::kLowPass, 4000.0);
  return Scaled(out, level);
}

Signal CardFlick(std::uint32_t seed, double hz, double level) {
  Signal out = FilteredNoise(
      {.fromHz = hz, .toHz = hz * 0.7, .q = 0.9, .envelope = {.attack = 0.0007, .decay = 0.007}, .seed = seed});
  // This burst uses seed + 1, so it draws different noise from the bright burst above while still
  // being fixed by one seed.
  Signal body = FilteredNoise(
      {.fromHz = 600.0, .toHz = 400.0, .q = 1.5, .envelope = {.attack = 0.001, .decay = 0.012}, .seed = seed + 1});
  out.Mix(body, 0.0, 0.5);
  return Scaled(out, level);
}

Signal CardSlide(std::uint32_t seed, double seconds, double level) {
  Signal out = FilteredNoise({.fromHz = 1100.0,
                              .toHz = 3000.0,
                              .q = 0.8,
                              .envelope = {.attack = seconds * 0.55, .decay = seconds * 0.12},
                              .seed = seed});
  // Cloth, not hiss: only the middle of the noise is kept.
  ApplyFilter(out, Biquad::Kind::kHighPass, 500.0);
  ApplyFilter(out, Biquad::Kind::kLowPass, 5500.0);
  return Scaled(out, level);
}

Signal Timpani(double note, double level) {
  ToneSpec recipe;
  recipe.hz = MidiToHz(note);
  recipe.envelope = {.attack = 0.004, .decay = 0.35};
  recipe.partials = {{1.0, 1.0, 1.0}, {1.5, 0.4, 1.6}, {1.99, 0.25, 2.2}, {2.44, 0.12, 3.0}};
  // The ratio 0.97 lowers the pitch by 3% over the 0.3 s glide.
  recipe.glideTo = 0.97;  // the skin slackens after the stroke
  recipe.glideSeconds = 0.3;
  Signal out = Tone(recipe);
  out.Mix(FilteredNoise({.fromHz = 300.0,
                         .toHz = 150.0,
                         .q = 0.8,
                         .envelope = {.attack = 0.001, .decay = 0.03},
                         .seed = static_cast<std::uint32_t>(note)}),
          0.0, 0.6);
  return Scaled(out, level);
}

}  // namespace brisknot::sounds::instruments
