#pragma once

#include "artwork/sounds/signal.h"

namespace brisknot::sounds {

// A second-order filter with the familiar "audio EQ cookbook" responses.
class Biquad {
 public:
  enum class Kind { kLowPass, kHighPass, kBandPass };
  Biquad(Kind kind, double hz, double q, int sampleRate);
  // Changes the corner frequency without losing the filter's state, for sweeps.
  void Tune(double hz);
  float Process(float in);

 private:
  Kind kind_;
  double q_;
  int sampleRate_;
  double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Filters a whole signal in place.
void ApplyFilter(Signal& signal, Biquad::Kind kind, double hz, double q = 0.707);

// A small room: parallel damped comb filters and two all-pass diffusers. The
// signal grows by the reverberation tail. `size` 0..1 sets the decay time.
Signal WithReverb(const Signal& dry, double wet, double size = 0.5);

}  // namespace brisknot::sounds
