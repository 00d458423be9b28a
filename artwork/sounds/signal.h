#pragma once

#include <cstddef>
#include <vector>

namespace brisknot::sounds {

// Mono audio as floating-point samples in -1..1 at a fixed sample rate.
struct Signal {
  int sampleRate = 44100;
  std::vector<float> samples;

  double Seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
  std::size_t IndexAt(double seconds) const;
  // Adds `other` (same rate) starting at `atSeconds`, growing this signal as needed.
  void Mix(const Signal& other, double atSeconds, double gain = 1.0);
};

// How loud and how hot a sound is, measured the same way for every sound.
double PeakOf(const Signal& signal);
// The RMS of the loudest 50 ms: short clicks and long chords are then judged
// by what the ear notices most, not by how long they last.
double ShortTermLoudnessOf(const Signal& signal);

struct LoudnessTarget {
  double loudness = 0.2;      // short-term RMS, about -14 dBFS
  double peakCeiling = 0.89;  // about -1 dBFS
};
// Scales the signal to the target loudness unless that would push the peak
// past the ceiling; then the peak sits at the ceiling. Silence is left alone.
void NormaliseLoudness(Signal& signal, LoudnessTarget target = {});

// Removes what is quieter than `thresholdRatio` of the peak at both ends,
// keeping short margins so consonants are not clipped, and fades the new
// edges so the cut does not click.
void TrimSilence(Signal& signal, double thresholdRatio = 0.01, double leadSeconds = 0.01, double tailSeconds = 0.04);

// Ends a decaying sound where it has fallen below `thresholdRatio` of its
// peak, fading out over the last `fadeSeconds` so the end is not heard.
void TrimTail(Signal& signal, double thresholdRatio, double fadeSeconds);

// Short fades at both ends against clicks where a sound starts or stops abruptly.
void FadeEdges(Signal& signal, double fadeSeconds);

// Cuts a recording of several utterances apart at every stretch of at least
// `minGapSeconds` that stays below `thresholdRatio` of the peak.
std::vector<Signal> SplitOnSilence(const Signal& signal, double minGapSeconds, double thresholdRatio = 0.01);

}  // namespace brisknot::sounds
