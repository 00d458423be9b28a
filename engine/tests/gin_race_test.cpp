/*
 * Checks how GinRace orders its values for hands: Holding is given eleven cards, while Drawing and
 * Waiting are given ten. Each test builds a race whose cards to come are the whole deck less every
 * card the test names, with a default SeatSight behind its dice. It then compares hands that
 * differ in distance to gin, in deadwood and in whether they can knock.
 */
#include "engine/gin_race.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/tests/test_hands.h"

namespace brisknot::engine {
namespace {

CardSet Cards(const std::string& cards) {
  std::istringstream in(cards);
  CardSet set = 0;
  // Repeated words set the same bit, so a duplicate counts once.
  for (std::string word; in >> word;) set |= BitOf(testing::Card(word));
  return set;
}

// The race with every card not in `held` still to come.
GinRace RaceAround(const std::string& held, int draws_left, int knock_limit = 0) {
  const SeatSight sight;
  SightDice dice(sight);
  return GinRace(kWholeDeck & ~Cards(held), 0, draws_left, dice, knock_limit);
}

TEST(GinRaceTest, GinIsWorthMoreThanAnyHandThatMustDrawOn) {
  const std::string gin = "AH 2H 3H 4C 4D 4S 7C 8C 9C TC KS";
  const GinRace race = RaceAround(gin, 10);
  // Eleven cards of gin against eleven that keep 5D loose, and against ten cards still to draw.
  EXPECT_GT(race.Holding(Cards(gin)), race.Holding(Cards("AH 2H 3H 4C 4D 4S 7C 8C 9C 5D KS")));
  EXPECT_GT(race.Holding(Cards(gin)), race.Drawing(Cards("AH 2H 3H 4C 4D 4S 7C 8C 9C KS")));
}

// Each row: a hand one draw from gin, and one with less deadwood that needs
// two draws at least.
TEST(GinRaceTest, AHandNearerGinIsWorthMoreWhateverItsDeadwood) {
  const struct {
    const char* near;
    const char* far;
  } rows[] = {
      {"AH 2H 3H 4C 4D 4S 7C 8C 9C KS", "5H 6H 7H 8H TD TH TS AC 2D 3S"},
      {"QC QD QS KH KD 5H 6H 7H 8H 2C", "AS 2S 3S 4S 9D 9H 9C 3D 5C 7D"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.near);
    const GinRace race = RaceAround(std::string(row.near) + " " + row.far, 12);
    EXPECT_GT(race.Drawing(Cards(row.near)), race.Drawing(Cards(row.far)));
    EXPECT_GT(race.Waiting(Cards(row.near)), race.Waiting(Cards(row.far)));
  }
}

TEST(GinRaceTest, WithNoDrawLeftOnlyTheDeadwoodPaidCounts) {
  const GinRace race = RaceAround("AH 2H 3H 4C 4D 4S 7C 8C 9C KS 2D", 0);
  // With no draws left, a ten-card hand that must draw is worth 0.
  EXPECT_EQ(race.Drawing(Cards("AH 2H 3H 4C 4D 4S 7C 8C 9C KS")), 0);
  // 2D leaves 2 points of deadwood against KS's 10.
  EXPECT_GT(race.Waiting(Cards("AH 2H 3H 4C 4D 4S 7C 8C 9C 2D")), race.Waiting(Cards("AH 2H 3H 4C 4D 4S 7C 8C 9C KS")));
  EXPECT_GT(race.Holding(Cards("AH 2H 3H 4C 4D 4S 7C 8C 9C KS 2D")), race.Waiting(Cards("AH 2H 3H 4C 4D 4S 7C 8C 9C KS")));
}

// Each row: eleven cards that knock with little deadwood, eleven that knock
// with more, and eleven that cannot knock yet.
TEST(GinRaceTest, AKnockWithinTheLimitEndsTheRaceAndLessDeadwoodIsWorthMore) {
  const struct {
    int limit;
    const char* low;
    const char* high;
    const char* over;
  } rows[] = {
      {3, "AH 2H 3H 4C 4D 4S 7C 8C 9C AD KS", "AH 2H 3H 4C 4D 4S 7C 8C 9C 3D KS", "AH 2H 3H 4C 4D 4S 7C 8C 9C 8D KS"},
      {10, "AH 2H 3H 4C 4D 4S 7C 8C 9C 2D KS", "AH 2H 3H 4C 4D 4S 7C 8C 9C 8D KS", "AH 2H 3H 4C 4D 4S 7C 8C 3D 8D KS"},
  };
  const std::string kHeld = "AH 2H 3H 4C 4D 4S 7C 8C 9C AD 2D 3D 8D KS";
  for (const auto& row : rows) {
    SCOPED_TRACE(row.limit);
    // kHeld names every card in all the rows, so none of them is among the cards to come.
    const GinRace race = RaceAround(kHeld, 10, row.limit);
    // Limit 3: after throwing KS, AD leaves 1, 3D leaves 3 and 8D leaves 8. Limit 10: 2D leaves 2,
    // 8D leaves 8, and 7C 8C 3D 8D leave 26.
    EXPECT_GT(race.Holding(Cards(row.low)), race.Holding(Cards(row.high)));
    EXPECT_GT(race.Holding(Cards(row.high)), race.Holding(Cards(row.over)));
  }
}

}  // namespace
}  // namespace brisknot::engine
