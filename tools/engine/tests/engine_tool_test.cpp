#include <gtest/gtest.h>

#include <sstream>

#include "analyse_command.h"
#include "selfplay_command.h"

namespace brisknot::tools {
namespace {

TEST(AnalyseCommandTest, PrintsOneLinePerHandAndNamesBadLines) {
  std::istringstream in(
      "AH 2H 3H TD JD QD KS 9C 9D 9S 4C\n"
      "QH KH AH\n"
      "AH 2H\n"
      "AH AH 3H\n"
      "AH 2H ZZ\n");
  std::ostringstream out, errors;
  EXPECT_EQ(RunAnalyse(in, out, errors, 3), 1);
  EXPECT_EQ(out.str(),
            "14\t4C KS AH* 2H* 3H* 9C* 9D* 9S* TD* JD* QD*\t4H ## 9H ## 9D KD\t5H ## ## ## 8D ##\t4\n"
            "21\tAH QH KH ## ## ## ## ## ## ## ##\t## ## ## ## ## ##\t## ## ## ## ## ##\t-\n");
  EXPECT_EQ(errors.str(),
            "line 3: a hand holds 3 to 11 cards, this line has 2\n"
            "line 4: duplicate card \"AH\"\n"
            "line 5: unknown card \"ZZ\"\n");
}

TEST(SelfPlayCommandTest, SameSeedSameMatchesAndConsistentCounts) {
  for (auto variant : {engine::RulesVariant::Classic, engine::RulesVariant::Oklahoma, engine::RulesVariant::Straight}) {
    const auto first = SelfPlay(20, variant, 42);
    const auto again = SelfPlay(20, variant, 42);
    ASSERT_TRUE(first && again);
    EXPECT_EQ(first->Summary(), again->Summary());
    EXPECT_EQ(first->matches, 20);
    EXPECT_EQ(first->deals, first->knocks + first->dead);
    EXPECT_LE(first->gins, first->knocks);
    EXPECT_LE(first->undercuts, first->knocks);
    // Every match ends with one side past the target.
    EXPECT_GE(first->points_opponent + first->points_local, 20 * 100);
    if (variant == engine::RulesVariant::Straight) {
      EXPECT_EQ(first->gins, first->knocks) << "only gin may knock";
    }
  }
  EXPECT_NE(SelfPlay(20, engine::RulesVariant::Classic, 1)->Summary(),
            SelfPlay(20, engine::RulesVariant::Classic, 2)->Summary());
}

// The standard player is the computer opponent as it has always played: the
// same seeds give the totals they gave before the levels came.
TEST(SelfPlayCommandTest, TheStandardPlayerPlaysAsItAlwaysHas) {
  const char* totals[] = {
      "matches=2000 deals=12698 knocks=12695 gins=1410 undercuts=229 dead=3 points1=165873 points2=164997",
      "matches=2000 deals=9312 knocks=9307 gins=2789 undercuts=166 dead=5 points1=163891 points2=171489",
      "matches=2000 deals=8340 knocks=8286 gins=8286 undercuts=0 dead=54 points1=161909 points2=168439",
  };
  for (int variant = 1; variant <= 3; ++variant) {
    EXPECT_EQ(SelfPlay(2000, static_cast<engine::RulesVariant>(variant), 7)->Summary(), totals[variant - 1]);
  }
}

}  // namespace
}  // namespace brisknot::tools
