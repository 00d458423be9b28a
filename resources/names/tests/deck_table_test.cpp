/*
 * Checks the deck table: a deck's face name takes the style code of the card's rank group, each
 * deck sits in the library of its number range, deck numbers outside 0 to 47 are rejected, and
 * each library's file name is its stem plus ".dll".
 */
#include "resources/names/deck_table.h"

#include <gtest/gtest.h>

namespace brisknot::resources {
namespace {

// Suit and rank numbers as the name functions take them, ranks counting from the 2 at 0 to the ace
// at 12.
constexpr int kHearts = 0, kDiamonds = 1, kClubs = 2, kSpades = 3;
constexpr int k2 = 0, k3 = 1, k4 = 2, k5 = 3, k8 = 6, k9 = 7, k10 = 8, kJack = 9, kQueen = 10, kKing = 11,
              kAce = 12;

// Rows show the code changing with the rank group inside one deck: deck 20 uses "Sea" for its 2
// and ace but "Hea" for its jack, deck 6 uses "Mod" for the 9 and "Cor" for the ace, and deck 7
// uses "Cro" for the queen and "Mod" for the ace; deck 0 has no code, so its faces are the stem
// and the size suffix.
TEST(DeckTable, FacesTakeTheDecksCodeForTheRankGroup) {
  const struct {
    int deck, suit, rank;
    PictureSize size;
    std::string_view name;
  } cases[] = {
      {0, kHearts, k2, PictureSize::kSmall, "Ch02"},         {0, kDiamonds, kAce, PictureSize::kSmall, "Bu5A"},
      {0, kSpades, k10, PictureSize::kWide, "Pi10B"},        {20, kHearts, k2, PictureSize::kWide, "Ch02SeaB"},
      {20, kHearts, kJack, PictureSize::kWide, "Ch2JHeaB"},  {20, kClubs, kAce, PictureSize::kSmall, "Kr5ASea"},
      {6, kClubs, k9, PictureSize::kSmall, "Kr09Mod"},       {6, kClubs, kAce, PictureSize::kSmall, "Kr5ACor"},
      {7, kSpades, kQueen, PictureSize::kWide, "Pi3QCroB"},  {7, kSpades, kAce, PictureSize::kWide, "Pi5AModB"},
      {17, kDiamonds, kKing, PictureSize::kSmall, "Bu4K004"}, {25, kHearts, k5, PictureSize::kSmall, "Ch05Rhi"},
      {25, kHearts, kAce, PictureSize::kSmall, "Ch5ABoy"},   {27, kHearts, k3, PictureSize::kSmall, "Ch03Big"},
      {27, kHearts, kJack, PictureSize::kSmall, "Ch2JUSR"},  {31, kSpades, k4, PictureSize::kSmall, "Pi04SkF"},
      {39, kSpades, k4, PictureSize::kSmall, "Pi04Lub"},     {40, kHearts, k8, PictureSize::kWide, "Ch08FraB"},
      {47, kClubs, kKing, PictureSize::kWide, "Kr4KCzeB"},
  };
  for (const auto& face : cases)
    EXPECT_EQ(DeckFaceName(face.deck, face.suit, face.rank, face.size), face.name) << face.name;
}

TEST(DeckTable, DecksLiveInTheLibraryOfTheirRange) {
  for (int deck = 1; deck <= kLastDeck; ++deck) {
    // Decks 1 to 31 must be in kCards06A, 32 to 39 in kCards06B and 40 to 47 in kCards06C.
    const AddOnLibrary expected = deck <= 31   ? AddOnLibrary::kCards06A
                                  : deck <= 39 ? AddOnLibrary::kCards06B
                                               : AddOnLibrary::kCards06C;
    EXPECT_EQ(DeckOf(deck).library, expected) << deck;
  }
  // Decks 9 and 40 carry the same three codes although they sit in different libraries.
  EXPECT_EQ(DeckOf(9).codes, DeckOf(40).codes);  // same pictures, other library
  EXPECT_TRUE(IsValidDeck(kBuiltInDeck));
  // The valid range is 0 to kLastDeck, so both neighbours, -1 and 48, must fail.
  EXPECT_FALSE(IsValidDeck(-1));
  EXPECT_FALSE(IsValidDeck(48));
}

// Every library's stem with ".dll" appended must give back its file name.
TEST(DeckTable, LibrariesArePackedFromFoldersOfTheirFileStem) {
  for (AddOnLibrary library : kAllAddOnLibraries)
    EXPECT_EQ(std::string(LibraryStem(library)) + ".dll", LibraryFileName(library));
  EXPECT_EQ(LibraryStem(AddOnLibrary::kCards06C), "QelCards06C");
}

}  // namespace
}  // namespace brisknot::resources
