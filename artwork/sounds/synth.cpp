/*
 * Builds short synthesised sounds as Signals: additive tones with envelope, glide and vibrato, FM
 * bells, plucked strings and swept band-passed noise. Each generator first sizes a silent buffer
 * from how long its sound takes to fall about 60 dB, capped at ten seconds, and then fills it
 * sample by sample. Noise supplies repeatable pseudo-random values from a seed. Envelope gives the
 * level at any moment for Tone and FilteredNoise.
 */
#include "artwork/sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "artwork/sounds/filters.h"

namespace brisknot::sounds {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kSixtyDecibels = 6.9;  // ln(1000): time constants to fall 60 dB

// No effect lasts longer; an envelope held forever would otherwise never end.
constexpr double kLongestSeconds = 10.0;

Signal Silence(double seconds, int sampleRate) {
  Signal signal{sampleRate, {}};
  seconds = std::min(seconds, kLongestSeconds);
  // The length is rounded up, so a fractional last sample is kept rather than dropped.
  signal.samples.assign(static_cast<std::size_t>(std::ceil(seconds * sampleRate)), 0.0f);
  return signal;
}

}  // namespace

// Equal temperament around A4: note 69 is 440 Hz, 81 is 880 Hz and 57 is 220 Hz.
double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

float Noise::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // Shifts and xors the state, then divides it by 2^31 and subtracts one, so a state below 2^32
  // lands in -1..1.
  return static_cast<float>(state_ / 2147483648.0 - 1.0);
}

double Envelope::At(double t, double speed) const {
  if (t < 0.0) return 0.0;
  // A raised-cosine rise from 0 at t = 0 to 1 at the end of the attack.
  if (t < attack) return 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
  auto held = [&](double time) { return sustain + (1.0 - sustain) * std::exp(-(time - attack) * speed / decay); };
  if (t < gate) return held(t);
  // The release starts from the level reached at the gate, or at the end of the attack when the
  // gate comes earlier, so the level does not jump.
  return held(std::max(gate, attack)) * std::exp(-(t - gate) * speed / release);
}

double Envelope::Length() const {
  // With no sustain, the sound dies on its own: a 0.1 s decay ends about 0.69 s after the attack.
  // With sustain, only the release ends it.
  const double dying = sustain <= 0.0 ? attack + kSixtyDecibels * decay : std::numeric_limits<double>::infinity();
  return std::min(dying, std::max(gate, attack) + kSixtyDecibels * release);
}

Signal Tone(const ToneSpec& recipe, int sampleRate) {
  Signal out = Silence(recipe.envelope.Length(), sampleRate);
  const double nyquistGuard = 0.45 * sampleRate;
  const double highestGlide = std::max(1.0, recipe.glideTo);
  for (std::size_t k = 0; k < recipe.partials.size(); ++k) {
    const Partial& partial = recipe.partials[k];
    // Partials that could reach 45% of the sample rate at the top of the glide and vibrato are
    // left out. At 44100 Hz that limit is 19845 Hz.
    if (recipe.hz * partial.ratio * highestGlide * (1.0 + recipe.vibratoDepth) >= nyquistGuard) continue;
    Envelope envelope = recipe.envelope;
    envelope.attack += recipe.swellPerPartial * static_cast<double>(k);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.samples.size(); ++i) {
      const double t = static_cast<double>(i) / sampleRate;
      // An exponential glide from hz to hz × glideTo over glideSeconds, after which the pitch
      // holds at the end value.
      const double glide = recipe.glideSeconds > 0.0 ? std::pow(recipe.glideTo, std::min(1.0, t / recipe.glideSeconds)) : 1.0;
      const double vibratoFadeIn = std::min(1.0, t / 0.25);
      const double vibrato = 1.0 + recipe.vibratoDepth * vibratoFadeIn * std::sin(kTwoPi * recipe.vibratoHz * t);
      // The phase is accumulated rather than computed from t, so a changing frequency never makes
      // the wave jump.
      phase += kTwoPi * recipe.hz * partial.ratio * glide * vibrato / sampleRate;
      out.samples[i] += static_cast<float>(partial.amplitude * envelope.At(t, partial.decaySpeed) * std::sin(phase));
    }
  }
  return out;
}

Signal Bell(const BellSpec& recipe, int sampleRate) {
  Signal out = Silence(0.002 + kSixtyDecibels * recipe.decay, sampleRate);
  for (std::size_t i = 0; i < out.samples.size(); ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    // A 2 ms strike ramp; the modulation index fades with indexDecay, independently of the
    // amplitude decay.
    const double strike = std::min(1.0, t / 0.002);
    const double index = recipe.index * std::exp(-t / recipe.indexDecay);
    const double modulator = index * std::sin(kTwoPi * recipe.hz * recipe.ratio * t);
    out.samples[i] =
        static_cast<float>(strike * std::exp(-t / recipe.decay) * std::sin(kTwoPi * recipe.hz * t + modulator));
  }
  return out;
}

Signal Pluck(double hz, double seconds, double brightness, std::uint32_t seed, int sampleRate) {
  Signal out = Silence(seconds, sampleRate);
  // The string's length is one period in samples: 220 Hz at 44100 Hz is 200 samples, and it is
  // never less than two.
  const auto period = std::max<std::size_t>(2, static_cast<std::size_t>(std::lround(sampleRate / hz)));
  std::vector<float> string(period);
  Noise noise(seed);
  // A softened pick: the noise burst is low-passed so the attack is not harsh.
  float previous = 0.0f;
  for (float& s : string) {
    previous = 0.5f * (previous + noise.Next());
    s = previous;
  }
  // Brightness 0 averages each sample equally with its neighbour and loses 0.4% per pass.
  // Brightness 1 keeps the sample unchanged and loses 0.05% per pass.
  const double keep = 0.5 + 0.5 * std::clamp(brightness, 0.0, 1.0);
  const double loss = 0.996 + 0.0035 * std::clamp(brightness, 0.0, 1.0);
  std::size_t at = 0;
  for (float& sample : out.samples) {
    const std::size_t next = (at + 1) % period;
    sample = string[at];
    // On each trip round the loop, a sample is replaced by a damped blend of itself and the next
    // sample.
    string[at] = static_cast<float>(loss * (keep * string[at] + (1.0 - keep) * string[next]));
    at = next;
  }
  FadeEdges(out, 0.01);
  return out;
}

Signal FilteredNoise(const NoiseSpec& recipe, int sampleRate) {
  Signal out = Silence(recipe.envelope.Length(), sampleRate);
  Noise noise(recipe.seed);
  Biquad filter(Biquad::Kind::kBandPass, recipe.fromHz, recipe.q, sampleRate);
  // A lower limit on the duration keeps the sweep exponent finite even when the buffer is empty.
  const double seconds = std::max(out.Seconds(), 1e-3);
  for (std::size_t i = 0; i < out.samples.size(); ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    // An exponential sweep from fromHz to toHz across the sound, retuned every 16 samples rather
    // than on every sample.
    if (i % 16 == 0) filter.Tune(recipe.fromHz * std::pow(recipe.toHz / recipe.fromHz, t / seconds));
    out.samples[i] = static_cast<float>(recipe.envelope.At(t) * filter.Process(noise.Next()));
  }
  return out;
}

}  // namespace brisknot::sounds
