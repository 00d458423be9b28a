/*
 * Checks the card art generator's resource names against fixed strings: card faces from suit,
 * rank, deck code and size suffix, the grouping of ranks, card backs from set and picture number,
 * how many backs each set has, and table backgrounds. The background cases cover the green felt
 * exception and check that no two background names collide.
 */
#include "resources/generators/cards/resource_names.h"

#include <gtest/gtest.h>

#include <set>

namespace brisknot::cards_art {
namespace {

TEST(FaceNameTest, SuitRankCodeAndSuffix) {
  struct Case {
    int suit, rank;
    std::string_view code, suffix, expected;
  } cases[] = {
      {0, 0, "Sea", kWide, "Ch02SeaB"},  // deck 20's two of hearts in the big set
      {0, 9, "Hea", kWide, "Ch2JHeaB"},  // and its jack
      {1, 12, "", kSmall, "Bu5A"},       // the built-in deck has no code
      {3, 8, "004", kSmall, "Pi10004"},
      {2, 11, "BIt", kWide, "Kr4KBItB"},
      {3, 10, "", kWide, "Pi3QB"},
  };
  // Suit 0 gives Ch, 1 Bu, 2 Kr and 3 Pi, while rank 9 gives 2J and rank 12 gives 5A. An empty
  // code therefore leaves only stem plus suffix, as in Bu5A.
  for (const Case& c : cases) EXPECT_EQ(FaceName(c.suit, c.rank, c.code, c.suffix), c.expected);
}

TEST(FaceNameTest, RankGroups) {
  EXPECT_EQ(GroupOfRank(0), RankGroup::Pips);
  EXPECT_EQ(GroupOfRank(8), RankGroup::Pips);  // ten
  EXPECT_EQ(GroupOfRank(9), RankGroup::Courts);
  EXPECT_EQ(GroupOfRank(11), RankGroup::Courts);
  EXPECT_EQ(GroupOfRank(12), RankGroup::Ace);
}

TEST(BackNameTest, PictureSetCodeAndSuffix) {
  EXPECT_EQ(BackName(0, 0, kSmall), "Ob01Mo");
  EXPECT_EQ(BackName(0, 6, kNarrow), "Ob07SuU");
  EXPECT_EQ(BackName(3, 2, kWide), "Ob03WeCarB");
  EXPECT_EQ(BackName(9, 9, kNarrow), "Ob10XXFloU");
  EXPECT_EQ(BackName(12, 5, kSmall), "Ob06SuRus");
}

TEST(BackNameTest, OnlyTheRandomSetsHaveTenBacks) {
  for (int set = 0; set <= 12; ++set) EXPECT_EQ(BackCount(set), set >= 8 && set <= 11 ? 10 : 7) << set;
}

TEST(BackgroundNameTest, GreenFeltIsTheBuiltInException) {
  EXPECT_EQ(BackgroundName(2, 0, false), "FonG");
  EXPECT_EQ(BackgroundName(2, 0, true), "FonGB");
  EXPECT_EQ(BackgroundName(2, 1, false), "Fon02Re");
  EXPECT_EQ(BackgroundName(1, 0, false), "Fon01Gr");
  EXPECT_EQ(BackgroundName(10, 6, true), "Fon10FiB");
  EXPECT_EQ(BackgroundName(7, 4, false), "Fon07B1");
}

// The loop covers every style from 1 and colours 0 to 6. Expecting 70 distinct names means no two
// pairs may map to the same name, the built-in felt's FonG included.
TEST(BackgroundNameTest, SeventyDistinctNamesPerSize) {
  std::set<std::string> names;
  for (int style = 1; style <= kBackgroundStyles; ++style)
    for (int colour = 0; colour < 7; ++colour) names.insert(BackgroundName(style, colour, false));
  EXPECT_EQ(names.size(), 70u);
}

}  // namespace
}  // namespace brisknot::cards_art
