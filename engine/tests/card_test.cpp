/*
 * Pins the card encoding. Sample card numbers map to fixed byte codes, rank ordinals and points.
 * Empty and face-down codes carry no rank. The ASCII notation round-trips all 52 cards and refuses
 * malformed text.
 */
#include "engine/card.h"

#include <gtest/gtest.h>

namespace brisknot::engine {
namespace {

TEST(CardTest, CardNumbersRunFromTwosToAcesHeartsFirst) {
  struct Case {
    int number;
    const char* bytes;
    int ordinal;
    int points;
  } cases[] = {
      {1, "2\xF7", 2, 2},           {4, "2\xEF", 2, 2},  {33, "1\xF7", 10, 10}, {38, "\xC2\xE1", 11, 10},
      {47, "\xCA\xEA", 13, 10},     {49, "\xD2\xF7", 1, 1}, {52, "\xD2\xEF", 1, 1},
  };
  for (const Case& c : cases) {
    // Per the cases, aces have ordinal 1 and one point, while ordinals 10, 11 and 13 all score ten
    // points.
    const CardCode card = CardFromNumber(c.number);
    EXPECT_EQ(card.Bytes(), c.bytes) << c.number;
    EXPECT_EQ(RankOrdinal(card.rank), c.ordinal) << c.number;
    EXPECT_EQ(PointValue(card.rank), c.points) << c.number;
  }
}

TEST(CardTest, EmptyAndFaceDownCodesHaveNoRank) {
  EXPECT_EQ(RankOrdinal(CardCode::Empty().rank), kNoRank);
  EXPECT_EQ(PointValue(CardCode::Empty().rank), kNoRank);
  EXPECT_EQ(CardCode::FaceDown().Bytes(), "00");
  EXPECT_EQ(RankOrdinal('0'), kNoRank);
}

TEST(CardTest, AsciiNotationRoundTripsEveryCard) {
  for (int number = 1; number <= 52; ++number) {
    const CardCode card = CardFromNumber(number);
    EXPECT_EQ(FromAscii(ToAscii(card)), card);
  }
  EXPECT_EQ(ToAscii(CardCode::Empty()), "##");
  for (const char* bad : {"", "A", "1H", "AX", "AHH", "ah"}) EXPECT_FALSE(FromAscii(bad)) << bad;
}

}  // namespace
}  // namespace brisknot::engine
