#include "online/rated_match/rating_arithmetic.h"

#include <gtest/gtest.h>

#include "online/rated_match/charge_mark.h"

namespace brisknot::rated {
namespace {

TEST(RatingArithmetic, ChargeAndSettlementFollowTheFormula) {
  const struct {
    int kon;
    double rating;
    double charged;
    int difference;
    double settled;
  } cases[] = {
      {0, 0.0, -99.95, 40, 40.05},
      {10, 5.5, -3.99545, -20, 3.27727},
      {1, 40.05, -29.9, 60, 50.1},
  };
  for (const auto& c : cases) {
    const double charged = ChargedRating(c.kon, c.rating);
    EXPECT_NEAR(charged, c.charged, 5e-5) << c.kon;
    EXPECT_NEAR(SettledRating(c.kon + 1, charged, c.difference), c.settled, 5e-5) << c.kon;
    EXPECT_NEAR(RatingOf(DifferenceSum(c.kon + 1, charged), c.kon + 1), charged, 1e-9);
  }
}

TEST(RatingArithmetic, CycleRewardsByPlace) {
  const std::pair<long long, int> places[] = {{1, 25}, {2, 10}, {4, 10}, {10, 10}, {11, 0}, {0, 0}};
  for (const auto& [place, reward] : places) EXPECT_EQ(CycleReward(place), reward) << place;
}

TEST(RatingArithmetic, RatingShowsThreeDecimalsWithAComma) {
  const std::pair<double, const char*> shown[] = {
      {12.5, "12,500"}, {7, "7,000"}, {3.27727, "3,277"}, {-99.95, "-99,950"}, {-0.0001, "0,000"}};
  for (const auto& [rating, text] : shown) EXPECT_EQ(RatingText(rating), text);
}

TEST(ChargeMark, MarksOneMatchAndKeepsTheReservedText) {
  const std::string charged = WithChargeMark("#", 11);
  EXPECT_EQ(WithoutChargeMark(charged, 11), "#");
  EXPECT_FALSE(WithoutChargeMark(charged, 12));
  EXPECT_FALSE(WithoutChargeMark("#", 11));
  // A match charged and abandoned leaves its mark; the next charge replaces it.
  EXPECT_EQ(WithoutChargeMark(WithChargeMark(charged, 12), 12), "#");
  EXPECT_EQ(WithoutChargeMark(WithChargeMark("note", 3), 3), "note");
  EXPECT_LE(WithChargeMark("#", 999999).size(), 20u);
}

}  // namespace
}  // namespace brisknot::rated
