#include <gtest/gtest.h>

#include "server/storage/result_places.h"

namespace brisknot::server {
namespace {

class ResultPlacesTest : public ::testing::Test {
 protected:
  // The place of (score, id) in game id 810, whose stored results are `stored_`.
  long long Place(long long score, long long id) {
    return places_.Place(810, score, id, [&] {
      ++loads_;
      return stored_;
    });
  }

  ResultPlaces places_;
  ResultPlaces::Rows stored_ = {{500, 1}, {300, 2}, {500, 3}};
  int loads_ = 0;
};

TEST_F(ResultPlacesTest, HigherScoresFirstThenTheEarlierResult) {
  EXPECT_EQ(Place(500, 1), 1);
  EXPECT_EQ(Place(500, 3), 2);
  EXPECT_EQ(Place(300, 2), 3);
  EXPECT_EQ(Place(500, 9), 3);  // a later result after every equal score
  EXPECT_EQ(Place(900, 9), 1);
  EXPECT_EQ(Place(-5, 9), 4);
  EXPECT_EQ(loads_, 1);
}

TEST_F(ResultPlacesTest, ChangesHeardMoveThePlacesWithoutAnotherRead) {
  Place(0, 0);
  places_.Heard(810, "+700:4");
  places_.Heard(810, "-500:1");
  places_.Heard(910, "+900:5");  // another game id
  places_.Heard(810, "+-20:6");
  EXPECT_EQ(Place(500, 3), 2);
  EXPECT_EQ(Place(-20, 6), 4);
  EXPECT_EQ(loads_, 1);
}

// Changes heard while the results are read are applied over the read in
// order, whether the read already saw them or not.
TEST_F(ResultPlacesTest, ChangesHeardDuringTheReadAreNotLost) {
  const long long place = places_.Place(810, 400, 99, [&] {
    places_.Heard(810, "+600:4");  // committed after the read
    places_.Heard(810, "-500:1");  // committed before it: the read has it already
    return ResultPlaces::Rows{{300, 2}, {500, 3}};
  });
  EXPECT_EQ(place, 3);
  EXPECT_EQ(Place(500, 3), 2);
  EXPECT_EQ(Place(500, 1), 2);  // deleted: where it would stand
  EXPECT_EQ(loads_, 0);
}

TEST_F(ResultPlacesTest, AnUnreadableOrUnknownChangeDropsTheCopy) {
  Place(0, 0);
  for (const char* change : {"", "+5", "*700:4", "+700:x", "+700:4 -500:1"}) {
    SCOPED_TRACE(change);
    const int loads = loads_;
    places_.Heard(810, change);
    Place(0, 0);
    EXPECT_EQ(loads_, loads + 1);
  }
  places_.ForgetAll();
  Place(0, 0);
  EXPECT_EQ(loads_, 7);
}

}  // namespace
}  // namespace brisknot::server
