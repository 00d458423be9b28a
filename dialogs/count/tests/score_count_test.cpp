#include "dialogs/count/score_count.h"

#include <gtest/gtest.h>

namespace brisknot::dialogs {

void PrintTo(const TCount& c, std::ostream* os) {
  *os << c.KonAll << "|" << c.KonCur << "|" << c.ScoBeg << "|" << c.ScoCur << "|" << c.ScoAll << "|" << c.ReiBeg << "|"
      << c.ReiCur;
}

namespace {

TEST(GenCount, FillsTheSevenTextsForEachKindOfMatch) {
  const struct {
    const char* what;
    CountInputs in;
    TCount shown;
  } cases[] = {
      {"club, fifth match", {CountedMatch::kClub, 5, 4, 2.5, -30, 37}, {"5", "5", "-30", "37", "7", "  2,50", "  2,74"}},
      {"club, 40th match", {CountedMatch::kClub, 40, 39, 0.0, 12, -5}, {"40", "20", "12", "-5", "7", "  0,00", " -0,01"}},
      {"club, 41st match", {CountedMatch::kClub, 41, 40, 0.0, 0, 0}, {"41", "1", "0", "0", "0", "  0,00", "  0,00"}},
      {"account", {CountedMatch::kAccount, 41, 40, 1.0, 15, 20, 6, 12.5}, {"41", "7", "15", "20", "35", "12", "?"}},
      {"account, a half rounds to even", {CountedMatch::kAccount, 3, 2, 0.0, 0, 0, 19, 13.5},
       {"3", "20", "0", "0", "0", "14", "?"}},
      {"tournament", {CountedMatch::kTournament, 41, 40, 1.0, 15, -8, 6, 3.0, 240, 17},
       {"41", "-", "240", "-8", "232", "17", "?"}},
  };
  for (const auto& c : cases) EXPECT_EQ(GenCount(c.in), c.shown) << c.what;
}

}  // namespace
}  // namespace brisknot::dialogs
