/*
 * Pins the rules that map cards to resource names. The card index runs rank by rank, with hearts,
 * diamonds, clubs and spades inside each rank. A deck's face list follows that index. Back names
 * and the library holding them depend on the set and the card shape. A voice clip's name joins the
 * card's prefix with a language suffix.
 */
#include "resources/runtime/resource_names.h"

#include <gtest/gtest.h>

#include "resources/runtime/card_pictures.h"

namespace brisknot::resources {
namespace {

TEST(ResourceNames, CardsAreKeptRankByRankThenHeartsDiamondsClubsSpades) {
  EXPECT_EQ(CardIndex(Suit::kHearts, Rank::k2), 0);
  EXPECT_EQ(CardIndex(Suit::kSpades, Rank::k2), 3);
  EXPECT_EQ(CardIndex(Suit::kHearts, Rank::k3), 4);
  EXPECT_EQ(CardIndex(Suit::kSpades, Rank::kAce), 51);
  // A round trip over every index shows that CardIndex is the inverse of SuitOfIndex and
  // RankOfIndex; for example, index 4 is hearts 3 and maps back to 4.
  for (int index = 0; index < kCardCount; ++index)
    EXPECT_EQ(CardIndex(SuitOfIndex(index), RankOfIndex(index)), index);
}

TEST(ResourceNames, FacesAreNamedInTheOrderTheyAreKept) {
  const QStringList names = FaceNames(20, PictureSet::kScaled);
  ASSERT_EQ(names.size(), kCardCount);
  EXPECT_EQ(names[CardIndex(Suit::kHearts, Rank::k2)], "Ch02SeaB");
  EXPECT_EQ(names[CardIndex(Suit::kClubs, Rank::kJack)], "Kr2JHeaB");
  EXPECT_EQ(names[CardIndex(Suit::kSpades, Rank::kAce)], "Pi5ASeaB");
  EXPECT_EQ(FaceNames(0, PictureSet::kSmall)[CardIndex(Suit::kDiamonds, Rank::k10)], "Bu10");
}

TEST(ResourceNames, OnlyTheLargeSetsAskForNarrowBacks) {
  EXPECT_EQ(BackNames(0, PictureSet::kSmall, CardShape::kNarrow).first(), "Ob01Mo");
  EXPECT_EQ(BackNames(0, PictureSet::kBig, CardShape::kNarrow).last(), "Ob07SuU");
  EXPECT_EQ(BackNames(9, PictureSet::kScaled, CardShape::kWide).last(), "Ob10XXFloB");
  // Small narrow backs come from no library at all, yet the big narrow backs of set 0 come from
  // the second card library.
  EXPECT_EQ(BacksLibrary(0, PictureSet::kSmall, CardShape::kNarrow), std::nullopt);
  EXPECT_EQ(BacksLibrary(0, PictureSet::kBig, CardShape::kNarrow), AddOnLibrary::kCards06B);
  EXPECT_EQ(BacksLibrary(3, PictureSet::kSmall, CardShape::kWide), AddOnLibrary::kCards06B);
}

TEST(ResourceNames, VoiceClipsNameTheCardAndTheLanguage) {
  EXPECT_EQ(VoiceClipName(Suit::kSpades, Rank::kQueen, "Deu"), "Pi3QVoiceDeu");
  EXPECT_EQ(VoiceClipName(Suit::kDiamonds, Rank::k10, "Kor"), "Bu10VoiceKor");
}

}  // namespace
}  // namespace brisknot::resources
