/*
 * Tests the signal helpers on small 8 kHz signals built from sines and silence. It covers
 * normalising loudness to a target or up to a peak ceiling, and short-term loudness taken from the
 * loudest stretch. It also covers trimming silence and decaying tails with short fades, and
 * splitting only at long pauses.
 */
#include "artwork/sounds/signal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace brisknot::sounds {
namespace {

constexpr int kRate = 8000;

Signal Sine(double seconds, double amplitude, double hz = 440.0) {
  Signal s{kRate, {}};
  for (int i = 0; i < static_cast<int>(seconds * kRate); ++i) {
    s.samples.push_back(static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * i / kRate)));
  }
  return s;
}

Signal Silent(double seconds) {
  return Signal{kRate, std::vector<float>(static_cast<std::size_t>(seconds * kRate), 0.0f)};
}

// Each part is mixed in at the current length of out, which lays the parts end to end.
Signal Concatenated(std::initializer_list<Signal> parts) {
  Signal out{kRate, {}};
  for (const Signal& part : parts) out.Mix(part, out.Seconds());
  return out;
}

TEST(NormaliseLoudness, BringsASteadyToneToTheTargetLoudness) {
  Signal quiet = Sine(0.5, 0.01);
  NormaliseLoudness(quiet);
  EXPECT_NEAR(ShortTermLoudnessOf(quiet), LoudnessTarget{}.loudness, 1e-3);
  EXPECT_LE(PeakOf(quiet), LoudnessTarget{}.peakCeiling);
}

TEST(NormaliseLoudness, StopsAtThePeakCeilingForASharpClick) {
  Signal click = Silent(0.2);
  click.samples[100] = 0.05f;  // loud for one sample, quiet over any 50 ms
  NormaliseLoudness(click);
  EXPECT_NEAR(PeakOf(click), LoudnessTarget{}.peakCeiling, 1e-6);
  EXPECT_LT(ShortTermLoudnessOf(click), LoudnessTarget{}.loudness);
}

TEST(NormaliseLoudness, LeavesSilenceAlone) {
  Signal silence = Silent(0.1);
  NormaliseLoudness(silence);
  EXPECT_EQ(PeakOf(silence), 0.0);
}

TEST(ShortTermLoudness, JudgesTheLoudestStretchNotTheLength) {
  const Signal tone = Sine(0.2, 0.5);
  const Signal toneThenSilence = Concatenated({Sine(0.2, 0.5), Silent(2.0)});
  EXPECT_NEAR(ShortTermLoudnessOf(tone), ShortTermLoudnessOf(toneThenSilence), 1e-3);
  // A sine of amplitude 0.5 has an RMS of 0.5/√2 ≈ 0.354, and that is the loudness expected here.
  EXPECT_NEAR(ShortTermLoudnessOf(tone), 0.5 / std::sqrt(2.0), 0.01);
}

TEST(TrimSilence, CutsBothEndsButKeepsTheMargins) {
  Signal s = Concatenated({Silent(0.5), Sine(0.3, 0.5), Silent(0.5)});
  TrimSilence(s, 0.01, 0.01, 0.04);
  // The expected length is the 0.3 s tone plus margins of 0.01 s and 0.04 s; the rest of the 0.5 s
  // silences is cut.
  EXPECT_NEAR(s.Seconds(), 0.3 + 0.01 + 0.04, 0.005);
  EXPECT_EQ(s.samples.front(), 0.0f);  // faded in: the cut does not click
}

TEST(TrimSilence, EmptiesASilentSignal) {
  Signal s = Silent(0.3);
  TrimSilence(s);
  EXPECT_TRUE(s.samples.empty());
}

TEST(TrimTail, EndsADecayWhereItFallsBelowTheThresholdAndFadesOut) {
  Signal decay{kRate, {}};
  for (int i = 0; i < kRate; ++i) decay.samples.push_back(static_cast<float>(std::exp(-i / (0.1 * kRate))));
  TrimTail(decay, 0.01, 0.02);
  EXPECT_NEAR(decay.Seconds(), 0.1 * std::log(100.0), 0.002);  // 40 dB down after 4.6 time constants
  EXPECT_EQ(decay.samples.back(), 0.0f);
  EXPECT_EQ(decay.samples.front(), 1.0f);  // the start is untouched
}

TEST(SplitOnSilence, CutsAtLongPausesOnly) {
  // Three "words"; the second has a short pause inside that must not split it.
  const Signal s = Concatenated({Silent(0.1), Sine(0.2, 0.5), Silent(0.7), Sine(0.1, 0.5), Silent(0.15), Sine(0.1, 0.5),
                                 Silent(0.7), Sine(0.2, 0.3), Silent(0.1)});
  // The two 0.7 s pauses are longer than 0.45 s and split the signal. The 0.15 s pause and the 0.1
  // s edges are shorter, so there are three parts.
  const std::vector<Signal> parts = SplitOnSilence(s, 0.45);
  ASSERT_EQ(parts.size(), 3u);
  std::size_t total = 0;
  for (const Signal& part : parts) total += part.samples.size();
  EXPECT_EQ(total, s.samples.size());  // cut in the pauses, nothing lost
  Signal middle = parts[1];
  TrimSilence(middle, 0.01, 0.0, 0.0);
  // The middle part is a 0.1 s tone, a 0.15 s pause and a 0.1 s tone, which makes 0.35 s once the
  // silence around it is trimmed with no margins.
  EXPECT_NEAR(middle.Seconds(), 0.35, 0.01);
}

// Pure silence gives no parts at all, not a single silent part.
TEST(SplitOnSilence, GivesNothingForSilence) { EXPECT_TRUE(SplitOnSilence(Silent(1.0), 0.45).empty()); }

}  // namespace
}  // namespace brisknot::sounds
