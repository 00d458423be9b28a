/*
 * Sample-level tools for mono Signals: measuring peak and short-term loudness, scaling, mixing,
 * fading and cutting. The threshold-based operations share ThresholdFor and IsQuiet, so "quiet"
 * always means an absolute value at or below a fraction of that signal's own peak. TrimSilence
 * finishes with FadeEdges. NormaliseLoudness measures the signal as it is when called, so running
 * it before or after trimming can give a different gain.
 */
#include "artwork/sounds/signal.h"

#include <algorithm>
#include <cmath>

namespace brisknot::sounds {
namespace {

float ThresholdFor(const Signal& signal, double ratio) { return static_cast<float>(PeakOf(signal) * ratio); }

bool IsQuiet(float sample, float threshold) { return std::fabs(sample) <= threshold; }

}  // namespace

std::size_t Signal::IndexAt(double seconds) const {
  // Negative times clamp to zero and the result is rounded, so 0.05 s at 44100 Hz is index 2205.
  return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * sampleRate));
}

void Signal::Mix(const Signal& other, double atSeconds, double gain) {
  const std::size_t start = IndexAt(atSeconds);
  // Growth pads with zeros, so mixing in past the current end leaves silence in between.
  if (samples.size() < start + other.samples.size()) samples.resize(start + other.samples.size(), 0.0f);
  for (std::size_t i = 0; i < other.samples.size(); ++i) {
    samples[start + i] += static_cast<float>(other.samples[i] * gain);
  }
}

double PeakOf(const Signal& signal) {
  float peak = 0.0f;
  for (float s : signal.samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

double ShortTermLoudnessOf(const Signal& signal) {
  // The window is 50 ms and is at least one sample long, even at very low rates.
  const std::size_t window = std::max<std::size_t>(1, signal.IndexAt(0.05));
  if (signal.samples.empty()) return 0.0;
  // A running sum of squares over the window; sounds shorter than the
  // window are judged over the whole window (their silence counts too).
  double sum = 0.0, loudest = 0.0;
  for (std::size_t i = 0; i < signal.samples.size(); ++i) {
    sum += static_cast<double>(signal.samples[i]) * signal.samples[i];
    // Once the window is full, the sample leaving it is subtracted, so `sum` always covers the
    // last `window` samples.
    if (i >= window) sum -= static_cast<double>(signal.samples[i - window]) * signal.samples[i - window];
    loudest = std::max(loudest, sum);
  }
  return std::sqrt(std::max(0.0, loudest) / static_cast<double>(window));
}

void NormaliseLoudness(Signal& signal, LoudnessTarget target) {
  const double loudness = ShortTermLoudnessOf(signal);
  const double peak = PeakOf(signal);
  if (loudness <= 0.0 || peak <= 0.0) return;
  // The smaller gain wins. For loudness 0.1 and peak 0.8, the two gains are 2.0 and 1.1125, so
  // 1.1125 is used and the peak lands at 0.89.
  const double gain = std::min(target.loudness / loudness, target.peakCeiling / peak);
  for (float& s : signal.samples) s = static_cast<float>(s * gain);
}

void FadeEdges(Signal& signal, double fadeSeconds) {
  // The fade is capped at half the length so the two ramps never overlap. Each ramp starts at 0 on
  // the outermost sample.
  const std::size_t fade = std::min(signal.IndexAt(fadeSeconds), signal.samples.size() / 2);
  const std::size_t n = signal.samples.size();
  for (std::size_t i = 0; i < fade; ++i) {
    const float ramp = static_cast<float>(i) / static_cast<float>(fade);
    signal.samples[i] *= ramp;
    signal.samples[n - 1 - i] *= ramp;
  }
}

void TrimTail(Signal& signal, double thresholdRatio, double fadeSeconds) {
  const float threshold = ThresholdFor(signal, thresholdRatio);
  auto& s = signal.samples;
  // Searches in reverse for the last sample above the threshold; base() points just past it. If no
  // sample is above the threshold, everything is erased.
  const auto last = std::find_if(s.rbegin(), s.rend(), [&](float v) { return !IsQuiet(v, threshold); }).base();
  s.erase(last, s.end());
  const std::size_t fade = std::min(signal.IndexAt(fadeSeconds), s.size());
  // The very last sample is scaled by 0, and the scale rises toward 1 at `fade` samples from the
  // end.
  for (std::size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void TrimSilence(Signal& signal, double thresholdRatio, double leadSeconds, double tailSeconds) {
  const float threshold = ThresholdFor(signal, thresholdRatio);
  auto& s = signal.samples;
  const auto first = std::find_if(s.begin(), s.end(), [&](float v) { return !IsQuiet(v, threshold); });
  if (first == s.end()) {
    s.clear();
    return;
  }
  const auto last = std::find_if(s.rbegin(), s.rend(), [&](float v) { return !IsQuiet(v, threshold); }).base();
  const std::size_t begin = static_cast<std::size_t>(first - s.begin());
  const std::size_t end = static_cast<std::size_t>(last - s.begin());
  // The margins are clamped to the signal's ends, so a lead longer than the leading silence keeps
  // everything from index 0.
  const std::size_t keepBegin = begin - std::min(begin, signal.IndexAt(leadSeconds));
  const std::size_t keepEnd = std::min(s.size(), end + signal.IndexAt(tailSeconds));
  s = std::vector<float>(s.begin() + static_cast<std::ptrdiff_t>(keepBegin),
                         s.begin() + static_cast<std::ptrdiff_t>(keepEnd));
  FadeEdges(signal, 0.004);
}

std::vector<Signal> SplitOnSilence(const Signal& signal, double minGapSeconds, double thresholdRatio) {
  const float threshold = ThresholdFor(signal, thresholdRatio);
  const std::size_t minGap = std::max<std::size_t>(1, signal.IndexAt(minGapSeconds));
  // Each long quiet stretch is cut in its middle, so every part keeps the
  // quiet lead-in and tail around its utterance for trimming later.
  std::vector<std::size_t> cuts{0};
  std::size_t quietStart = 0;
  bool heardSound = false;
  // The loop runs one step past the end so that a final loud stretch is closed. Quiet before the
  // first sound and after the last sound is never cut.
  for (std::size_t i = 0; i <= signal.samples.size(); ++i) {
    const bool quiet = i < signal.samples.size() && IsQuiet(signal.samples[i], threshold);
    if (quiet) continue;
    // The cut goes in the middle of the quiet stretch. Quiet from 1000 to 30000, with 0.45 s at
    // 44100 Hz (19845 samples), is cut at 15500.
    if (heardSound && i < signal.samples.size() && i - quietStart >= minGap) cuts.push_back((quietStart + i) / 2);
    if (i < signal.samples.size()) heardSound = true;
    quietStart = i + 1;
  }
  cuts.push_back(signal.samples.size());
  std::vector<Signal> parts;
  // An empty or entirely quiet signal gives no parts.
  if (!heardSound) return parts;
  for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
    Signal part{signal.sampleRate, {}};
    part.samples.assign(signal.samples.begin() + static_cast<std::ptrdiff_t>(cuts[k]),
                        signal.samples.begin() + static_cast<std::ptrdiff_t>(cuts[k + 1]));
    parts.push_back(std::move(part));
  }
  return parts;
}

}  // namespace brisknot::sounds
