#include "club_files/rating/club_rating.h"
#include "club_files/rating/rating_text.h"

#include <gtest/gtest.h>

namespace brisknot::club_files {
namespace {

TEST(ClubRating, AveragesInTheNewMatchDifference) {
  EXPECT_EQ(NextClubRating(4, 2.5, 37, 5), 2.74);
  EXPECT_EQ(NextClubRating(0, 0.0, -52, 1), -5.2);
}

TEST(ClubRating, KeepsSixDecimals) {
  EXPECT_EQ(NextClubRating(2, 0.0, 1, 3), 0.033333);
  EXPECT_EQ(NextClubRating(2, 0.0, 2, 3), 0.066667);
}

TEST(ClubRating, StaysWithinTheLimits) {
  EXPECT_EQ(NextClubRating(0, 0.0, 1000, 1), 99.99);
  EXPECT_EQ(NextClubRating(0, 0.0, -1000, 1), -99.99);
  EXPECT_EQ(RatingText(NextClubRating(1, 99.99, 1010, 2), 6), " 99,99");
}

TEST(ClubRating, WithoutAMatchTheRatingStays) {
  EXPECT_EQ(NextClubRating(0, 1.5, 20, 0), 1.5);
}

}  // namespace
}  // namespace brisknot::club_files
