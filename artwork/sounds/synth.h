#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "artwork/sounds/signal.h"

namespace brisknot::sounds {

// All effects are made at CD rate: clicks and card noises need the top octave.
inline constexpr int kEffectRate = 44100;

double MidiToHz(double note);

// White noise from a fixed seed (xorshift32), the same on every machine.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
  float Next();

 private:
  std::uint32_t state_;
};

// Attack, then a fall towards the sustain level while the gate is open, then
// a release. Times of the falls are exponential time constants in seconds.
struct Envelope {
  double attack = 0.005;
  double decay = 0.25;
  double sustain = 0.0;
  double gate = std::numeric_limits<double>::infinity();  // held until it dies away
  double release = 0.05;

  // `speed` shortens the falls: higher partials of struck things die first.
  double At(double t, double speed = 1.0) const;
  double Length() const;  // where it has fallen 60 dB
};

// One sine component of a tone, at `ratio` times the tone's pitch.
struct Partial {
  double ratio = 1.0;
  double amplitude = 1.0;
  double decaySpeed = 1.0;
};

struct ToneSpec {
  double hz = 440.0;
  Envelope envelope;
  std::vector<Partial> partials = {{}};
  double glideTo = 1.0;  // pitch ratio reached after glideSeconds
  double glideSeconds = 0.0;
  double vibratoDepth = 0.0;  // fraction of the pitch
  double vibratoHz = 5.0;
  double swellPerPartial = 0.0;  // extra attack seconds per partial: brass brightens as it swells
};

// Additive synthesis: band-limited, so high notes never alias.
Signal Tone(const ToneSpec& recipe, int sampleRate = kEffectRate);

// Two-operator FM: a bell or chime whose brightness dies faster than its body.
struct BellSpec {
  double hz = 880.0;
  double ratio = 3.5;  // modulator pitch / carrier pitch; non-integer rings like metal
  double index = 3.0;  // brightness at the strike
  double decay = 0.5;  // time constant of the body
  double indexDecay = 0.15;
};
Signal Bell(const BellSpec& recipe, int sampleRate = kEffectRate);

// Karplus-Strong plucked string. `brightness` 0..1 sets how long the high
// overtones last.
Signal Pluck(double hz, double seconds, double brightness, std::uint32_t seed, int sampleRate = kEffectRate);

// Noise through a band-pass whose centre sweeps exponentially: swishes, taps.
struct NoiseSpec {
  double fromHz = 1000.0;
  double toHz = 1000.0;
  double q = 1.0;
  Envelope envelope;
  std::uint32_t seed = 1;
};
Signal FilteredNoise(const NoiseSpec& recipe, int sampleRate = kEffectRate);

}  // namespace brisknot::sounds
