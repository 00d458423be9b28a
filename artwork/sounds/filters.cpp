/*
 * Supplies the signal processing the effects use. It has a second-order filter with low-pass,
 * high-pass and band-pass coefficients, a helper that runs one filter over a whole signal, and a
 * small reverberator. WithReverb passes each sample through four parallel damped comb filters,
 * averages them, diffuses the result through two all-pass stages and adds it to the dry sample
 * scaled by `wet`. It then fades out the last 0.15 s of the lengthened buffer.
 */
#include "artwork/sounds/filters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace brisknot::sounds {

Biquad::Biquad(Kind kind, double hz, double q, int sampleRate) : kind_(kind), q_(q), sampleRate_(sampleRate) {
  Tune(hz);
}

void Biquad::Tune(double hz) {
  // The corner is held at 0.45 of the sample rate, below Nyquist; at 44100 Hz a 30 kHz request
  // becomes 19845 Hz.
  const double w0 = 2.0 * std::numbers::pi * std::min(hz, 0.45 * sampleRate_) / sampleRate_;
  const double alpha = std::sin(w0) / (2.0 * q_);
  const double cosW0 = std::cos(w0);
  const double a0 = 1.0 + alpha;
  switch (kind_) {
    case Kind::kLowPass:
      b0_ = b2_ = (1.0 - cosW0) / 2.0 / a0;
      b1_ = (1.0 - cosW0) / a0;
      break;
    case Kind::kHighPass:
      b0_ = b2_ = (1.0 + cosW0) / 2.0 / a0;
      b1_ = -(1.0 + cosW0) / a0;
      break;
    case Kind::kBandPass:  // 0 dB at the centre
      b0_ = alpha / a0;
      b1_ = 0.0;
      b2_ = -alpha / a0;
      break;
  }
  // The feedback coefficients are the same for every kind and all five are divided by a0, so
  // Process can treat a0 as 1.
  a1_ = -2.0 * cosW0 / a0;
  a2_ = (1.0 - alpha) / a0;
}

float Biquad::Process(float in) {
  // Direct form I: the last two inputs and outputs are kept apart from the coefficients, which is
  // why Tune can retune the filter mid-signal.
  const double out = b0_ * in + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = in;
  y2_ = y1_;
  y1_ = out;
  return static_cast<float>(out);
}

void ApplyFilter(Signal& signal, Biquad::Kind kind, double hz, double q) {
  Biquad filter(kind, hz, q, signal.sampleRate);
  for (float& s : signal.samples) s = filter.Process(s);
}

namespace {

class DampedComb {
 public:
  DampedComb(std::size_t length, double feedback, double damping)
      : buffer_(length, 0.0f), feedback_(feedback), damping_(damping) {}
  float Process(float in) {
    const float out = buffer_[at_];
    // A one-pole low-pass in the feedback path: with damping 0.3 the stored value keeps 30% of its
    // previous value, so high frequencies fade faster with each echo.
    store_ = static_cast<float>(out * (1.0 - damping_) + store_ * damping_);
    buffer_[at_] = static_cast<float>(in + store_ * feedback_);
    at_ = (at_ + 1) % buffer_.size();
    return out;
  }

 private:
  std::vector<float> buffer_;
  double feedback_, damping_;
  float store_ = 0.0f;
  std::size_t at_ = 0;
};

class AllPass {
 public:
  explicit AllPass(std::size_t length) : buffer_(length, 0.0f) {}
  float Process(float in) {
    const float delayed = buffer_[at_];
    buffer_[at_] = in + delayed * 0.5f;
    at_ = (at_ + 1) % buffer_.size();
    return delayed - in;
  }

 private:
  std::vector<float> buffer_;
  std::size_t at_ = 0;
};

}  // namespace

Signal WithReverb(const Signal& dry, double wet, double size) {
  // Mutually prime delays (in ms) so the echoes do not pile up into a pitch.
  constexpr std::array<double, 4> kCombMs = {29.7, 37.1, 41.1, 43.7};
  constexpr std::array<double, 2> kAllPassMs = {5.0, 1.7};
  // Feedback runs from 0.70 at size 0 to 0.90 at size 1, and is 0.80 at the default 0.5.
  const double feedback = 0.70 + 0.2 * size;
  // Example: 29.7 ms at 44100 Hz is 1309.77 samples, truncated to 1309.
  auto samplesFor = [&](double ms) { return static_cast<std::size_t>(ms * dry.sampleRate / 1000.0); };
  std::vector<DampedComb> combs;
  for (double ms : kCombMs) combs.emplace_back(samplesFor(ms), feedback, 0.3);
  std::vector<AllPass> allPasses;
  for (double ms : kAllPassMs) allPasses.emplace_back(samplesFor(ms));

  Signal out{dry.sampleRate, {}};
  // The output grows by 0.3 s at size 0 and by 1.5 s at size 1; past the dry signal, zeros are fed
  // in so the combs can ring out.
  const double tailSeconds = 0.3 + 1.2 * size;
  const std::size_t length = dry.samples.size() + dry.IndexAt(tailSeconds);
  out.samples.resize(length);
  for (std::size_t i = 0; i < length; ++i) {
    const float in = i < dry.samples.size() ? dry.samples[i] : 0.0f;
    float room = 0.0f;
    for (auto& comb : combs) room += comb.Process(in);
    room *= 0.25f;
    for (auto& allPass : allPasses) room = allPass.Process(room);
    out.samples[i] = static_cast<float>(in + wet * room);
  }
  // Let the tail die out smoothly instead of stopping where the buffer ends.
  const std::size_t fade = std::min(length, dry.IndexAt(0.15));
  // A linear ramp: the last sample is scaled by 0 and the sample `fade` from the end by
  // (fade-1)/fade; the min keeps short signals from reaching before index 0.
  for (std::size_t i = 0; i < fade; ++i)
    out.samples[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  return out;
}

}  // namespace brisknot::sounds
