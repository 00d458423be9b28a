#include "resources/runtime/resource_names.h"

#include <gtest/gtest.h>

#include "resources/runtime/card_pictures.h"
#include "resources/runtime/deck_table.h"

namespace brisknot::resources {
namespace {

TEST(ResourceNames, FacesJoinSuitRankTheDecksCodeForTheRankAndTheSuffix) {
  const struct {
    int deck;
    Suit suit;
    Rank rank;
    PictureSet set;
    const char* name;
  } cases[] = {
      {0, Suit::kHearts, Rank::k2, PictureSet::kSmall, "Ch02"},
      {0, Suit::kDiamonds, Rank::kAce, PictureSet::kSmall, "Bu5A"},
      {0, Suit::kSpades, Rank::k10, PictureSet::kBig, "Pi10B"},
      {20, Suit::kHearts, Rank::k2, PictureSet::kScaled, "Ch02SeaB"},
      {20, Suit::kHearts, Rank::kJack, PictureSet::kScaled, "Ch2JHeaB"},
      {20, Suit::kClubs, Rank::kAce, PictureSet::kSmall, "Kr5ASea"},
      {6, Suit::kClubs, Rank::k9, PictureSet::kSmall, "Kr09Mod"},
      {6, Suit::kClubs, Rank::kAce, PictureSet::kSmall, "Kr5ACor"},
      {7, Suit::kSpades, Rank::kQueen, PictureSet::kBig, "Pi3QCroB"},
      {7, Suit::kSpades, Rank::kAce, PictureSet::kBig, "Pi5AModB"},
      {17, Suit::kDiamonds, Rank::kKing, PictureSet::kSmall, "Bu4K004"},
      {25, Suit::kHearts, Rank::k5, PictureSet::kSmall, "Ch05Rhi"},
      {25, Suit::kHearts, Rank::kAce, PictureSet::kSmall, "Ch5ABoy"},
      {27, Suit::kHearts, Rank::k3, PictureSet::kSmall, "Ch03Big"},
      {27, Suit::kHearts, Rank::kJack, PictureSet::kSmall, "Ch2JUSR"},
      {31, Suit::kSpades, Rank::k4, PictureSet::kSmall, "Pi04SkF"},
      {39, Suit::kSpades, Rank::k4, PictureSet::kSmall, "Pi04Lub"},
      {40, Suit::kHearts, Rank::k8, PictureSet::kScaled, "Ch08FraB"},
      {47, Suit::kClubs, Rank::kKing, PictureSet::kScaled, "Kr4KCzeB"},
  };
  for (const auto& face : cases) EXPECT_EQ(FaceName(face.deck, face.suit, face.rank, face.set), face.name) << face.name;
}

TEST(ResourceNames, DecksLiveInTheLibraryOfTheirRange) {
  for (int deck = 1; deck <= kLastDeck; ++deck) {
    const AddOnLibrary expected = deck <= 31   ? AddOnLibrary::kCards06A
                                  : deck <= 39 ? AddOnLibrary::kCards06B
                                               : AddOnLibrary::kCards06C;
    EXPECT_EQ(DeckOf(deck).library, expected) << deck;
  }
  EXPECT_EQ(DeckOf(9).numbers, DeckOf(40).numbers);  // same code, other library
  EXPECT_FALSE(IsValidDeck(-1));
  EXPECT_FALSE(IsValidDeck(48));
}

TEST(ResourceNames, CardsAreKeptRankByRankThenHeartsDiamondsClubsSpades) {
  EXPECT_EQ(CardIndex(Suit::kHearts, Rank::k2), 0);
  EXPECT_EQ(CardIndex(Suit::kSpades, Rank::k2), 3);
  EXPECT_EQ(CardIndex(Suit::kHearts, Rank::k3), 4);
  EXPECT_EQ(CardIndex(Suit::kSpades, Rank::kAce), 51);
  for (int index = 0; index < kCardCount; ++index)
    EXPECT_EQ(CardIndex(SuitOfIndex(index), RankOfIndex(index)), index);
}

TEST(ResourceNames, BacksJoinPictureSetCodeAndSuffix) {
  EXPECT_EQ(BackName(0, 1, PictureSet::kSmall, CardShape::kWide), "Ob01Mo");
  EXPECT_EQ(BackName(0, 7, PictureSet::kBig, CardShape::kWide), "Ob07SuB");
  EXPECT_EQ(BackName(0, 7, PictureSet::kBig, CardShape::kNarrow), "Ob07SuU");
  EXPECT_EQ(BackName(0, 3, PictureSet::kSmall, CardShape::kNarrow), "Ob03We");
  EXPECT_EQ(BackName(9, 10, PictureSet::kScaled, CardShape::kWide), "Ob10XXFloB");
  EXPECT_EQ(BackName(12, 6, PictureSet::kSmall, CardShape::kWide), "Ob06SuRus");
  EXPECT_EQ(BackName(1, 2, PictureSet::kScaled, CardShape::kNarrow), "Ob02TuCl1U");
  for (int set = 0; set <= kLastBackSet; ++set) EXPECT_EQ(BackCount(set), set >= 8 && set <= 11 ? 10 : 7) << set;
}

TEST(ResourceNames, VoiceClipsNameTheCardAndTheLanguage) {
  EXPECT_EQ(VoiceClipName(Suit::kSpades, Rank::kQueen, "Deu"), "Pi3QVoiceDeu");
  EXPECT_EQ(VoiceClipName(Suit::kDiamonds, Rank::k10, "Kor"), "Bu10VoiceKor");
}

}  // namespace
}  // namespace brisknot::resources
