/*
 * Checks the game's sound effects. The list must hold exactly the 21 expected names. Each effect
 * is rendered once and encoded as WAV, and must decode to a clip between 0.03 and 3.5 seconds that
 * is either levelled to the common loudness or held at the peak ceiling. A second render must give
 * the same bytes, and no two effects may render alike.
 */
#include "artwork/sounds/effects.h"

#include <gtest/gtest.h>

#include <set>

#include "artwork/sounds/wav.h"

namespace brisknot::sounds {
namespace {

TEST(SoundEffects, CoverEveryEffectNameOfTheGame) {
  std::set<std::string_view> names;
  for (const SoundEffect& effect : SoundEffects()) names.insert(effect.name);
  const std::set<std::string_view> expected = {"WOpenFo", "WWrongs", "WToMenK", "WTasoKo", "SDing00", "SDing0N",
                                               "WHodsDo", "SPoziti", "SGGetKn", "SGKnock", "WNichya", "WPlMore",
                                               "WKoBadX", "WKoGutX", "WKoBads", "WKoGood", "WFiBest", "WFiGood",
                                               "WFiBads", "STimerA", "STimerB"};
  EXPECT_EQ(names, expected);
  // Comparing sizes as well as sets catches a name listed twice, which the set alone would hide.
  EXPECT_EQ(SoundEffects().size(), expected.size());
}

// Rendered once for all the checks below: the synthesis is the slow part.
class RenderedEffects : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // rendered_ holds WAV bytes in the same order as SoundEffects(), so the tests below pair index
    // i with the effect at index i.
    for (const SoundEffect& effect : SoundEffects()) rendered_.push_back(EncodeWav(RenderEffect(effect)));
  }
  static inline std::vector<std::string> rendered_;
};

TEST_F(RenderedEffects, AreShortLevelledAndNeverClip) {
  const LoudnessTarget target;
  for (std::size_t i = 0; i < rendered_.size(); ++i) {
    const std::string_view name = SoundEffects()[i].name;
    const auto signal = DecodeWav(rendered_[i]);
    ASSERT_TRUE(signal) << name;
    EXPECT_GT(signal->Seconds(), 0.03) << name;
    EXPECT_LT(signal->Seconds(), 3.5) << name;
    const double peak = PeakOf(*signal), loudness = ShortTermLoudnessOf(*signal);
    // The small tolerance allows for rounding to 16-bit samples in the WAV round trip.
    EXPECT_LE(peak, target.peakCeiling + 1e-3) << name;
    // Either at the common loudness, or as loud as it can be without clipping.
    const bool atTarget = std::abs(loudness - target.loudness) < 2e-3;
    const bool atCeiling = std::abs(peak - target.peakCeiling) < 1e-3;
    EXPECT_TRUE(atTarget || atCeiling) << name << " loudness " << loudness << " peak " << peak;
    // A timid effect would be lost under the others.
    EXPECT_GT(loudness, 0.5 * target.loudness) << name;
  }
}

TEST_F(RenderedEffects, AreTheSameBytesEveryTimeAndAllDifferent) {
  for (std::size_t i = 0; i < rendered_.size(); ++i) {
    // Rendering again must give identical bytes, so nothing in the synthesis may vary from run to
    // run.
    EXPECT_EQ(EncodeWav(RenderEffect(SoundEffects()[i])), rendered_[i]) << SoundEffects()[i].name;
  }
  // A set of the byte strings is as large as the list only if no two effects render to the same
  // bytes.
  EXPECT_EQ(std::set<std::string>(rendered_.begin(), rendered_.end()).size(), rendered_.size());
}

}  // namespace
}  // namespace brisknot::sounds
