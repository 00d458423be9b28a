/*
 * Checks the pieces of card names: face names built from suit, rank, style code and size, the stem
 * of each card, the grouping of ranks, and the names of spoken-card clips.
 */
#include "resources/names/card_names.h"

#include <gtest/gtest.h>

#include <set>

namespace brisknot::resources {
namespace {

// A face is the card's stem, then the style code, then "B" for the wide size and nothing for the
// small one; an empty code leaves only stem and suffix, as "Bu5A" and "Pi3QB" show.
TEST(CardNames, FacesJoinSuitRankStyleCodeAndSize) {
  const struct {
    int suit, rank;
    std::string_view code;
    PictureSize size;
    std::string_view expected;
  } cases[] = {
      {0, 0, "Sea", PictureSize::kWide, "Ch02SeaB"}, {0, 9, "Hea", PictureSize::kWide, "Ch2JHeaB"},
      {1, 12, "", PictureSize::kSmall, "Bu5A"},      {3, 8, "004", PictureSize::kSmall, "Pi10004"},
      {2, 11, "BIt", PictureSize::kWide, "Kr4KBItB"}, {3, 10, "", PictureSize::kWide, "Pi3QB"},
  };
  for (const auto& c : cases) EXPECT_EQ(FaceName(c.suit, c.rank, c.code, c.size), c.expected);
}

// Every stem must be four characters, and the set must end with all kSuitCount × kRankCount of
// them, so no two cards share a stem.
TEST(CardNames, EveryCardHasItsOwnStem) {
  std::set<std::string> stems;
  for (int suit = 0; suit < kSuitCount; ++suit)
    for (int rank = 0; rank < kRankCount; ++rank) {
      const std::string stem = CardStem(suit, rank);
      EXPECT_EQ(stem.size(), 4u) << stem;
      stems.insert(stem);
    }
  EXPECT_EQ(stems.size(), std::size_t(kSuitCount * kRankCount));
}

TEST(CardNames, RanksFallIntoPipsCourtsAndAce) {
  for (int rank = 0; rank < kRankCount; ++rank) {
    // Ranks 0 to 8 are pips, 12 is the ace, and 9 to 11 are the courts.
    const RankGroup expected = rank <= 8 ? RankGroup::kPips : rank == 12 ? RankGroup::kAce : RankGroup::kCourts;
    EXPECT_EQ(GroupOfRank(rank), expected) << rank;
  }
}

TEST(CardNames, VoiceClipsNameTheCardAndTheLanguage) {
  // A clip name is the stem, "Voice" and the language code: "Pi3Q" + "Voice" + "Deu".
  EXPECT_EQ(VoiceClipName(3, 10, "Deu"), "Pi3QVoiceDeu");
  EXPECT_EQ(VoiceClipName(1, 8, "Kor"), "Bu10VoiceKor");
}

}  // namespace
}  // namespace brisknot::resources
