/*
 * Exercises deck and back loading against fixture libraries placed in scratch program and parent
 * folders. It checks which picture lands in each slot, what size it is kept at, and the setting
 * and message each load returns. A missing, damaged or incomplete library always resets the
 * setting to 0 with the library's message and the built-in pictures. The ChooseBack tests use
 * seeded generators, so their draws repeat from run to run.
 */
#include "resources/runtime/card_pictures.h"

#include <gtest/gtest.h>

#include "resources/runtime/tests/fixture_libraries.h"
#include "resources/runtime/tests/fixture_pictures.h"

namespace brisknot::resources {
namespace {

using testing::ScratchFolders;
using testing::ShowsFixture;

// The exact messages expected for a missing or unusable first or second card library.
const std::string kMissingFirstCardLibrary = "Can`t find the file QelCards06A.dll";
const std::string kMissingSecondCardLibrary = "Can`t find the file QelCards06B.dll";

// Each test gets fresh scratch folders and an empty CardPictures.
class CardPicturesTest : public ::testing::Test {
 protected:
  ScratchFolders folders_;
  CardPictures pictures_;
};

TEST_F(CardPicturesTest, DeckTwentyTakesItsCourtsFromHeaAndTheRestFromSea) {
  // The fixture library holds deck 20 only. In the scaled set, names end in "B", and court cards
  // come from a different stem than the numbered cards.
  folders_.Put(AddOnLibrary::kCards06A, folders_.ProgramFolder());
  const LoadOutcome outcome = LoadDeck(20, PictureSet::kScaled, folders_.Sources(), pictures_);
  EXPECT_EQ(outcome.setting, 20);
  EXPECT_FALSE(outcome.message);
  EXPECT_TRUE(ShowsFixture(pictures_.faces[CardIndex(Suit::kHearts, Rank::k2)], "Ch02SeaB"));
  EXPECT_TRUE(ShowsFixture(pictures_.faces[CardIndex(Suit::kHearts, Rank::kJack)], "Ch2JHeaB"));
  EXPECT_TRUE(ShowsFixture(pictures_.faces[CardIndex(Suit::kSpades, Rank::kAce)], "Pi5ASeaB"));
  EXPECT_EQ(pictures_.faces[0].size(), QSize(30, 40));  // kept as stored outside the small set
}

// The library search also looks one folder up from the program folder.
TEST_F(CardPicturesTest, ALibraryInTheParentFolderIsFound) {
  folders_.Put(AddOnLibrary::kCards06A, folders_.ParentFolder());
  EXPECT_EQ(LoadDeck(20, PictureSet::kSmall, folders_.Sources(), pictures_).setting, 20);
  EXPECT_TRUE(ShowsFixture(pictures_.faces[CardIndex(Suit::kClubs, Rank::kKing)], "Kr4KHea"));
}

// A file with the right name but unreadable contents does not end the search; the good copy in the
// parent folder is used.
TEST_F(CardPicturesTest, ADamagedCopyInTheProgramFolderGivesWayToAGoodOneInTheParent) {
  folders_.PutBytes(AddOnLibrary::kCards06A, folders_.ProgramFolder(), "MZ not ours");
  folders_.Put(AddOnLibrary::kCards06A, folders_.ParentFolder());
  EXPECT_EQ(LoadDeck(20, PictureSet::kSmall, folders_.Sources(), pictures_).setting, 20);
}

// Missing, cut short, overwritten: the player sees the message and the
// built-in deck, and the deck setting returns to 0.
TEST_F(CardPicturesTest, AMissingOrDamagedLibraryFallsBackToTheBuiltInDeck) {
  const QByteArray good = testing::FixtureBytes("QelCards06A");
  QByteArray scrambled = good;
  // Overwrites the last 300 bytes, where the library's tree lies, with a pattern that no longer
  // parses.
  for (qsizetype at = scrambled.size() - 300; at < scrambled.size(); ++at) scrambled[at] = char(at * 7);
  const struct {
    const char* what;
    std::optional<QByteArray> bytes;
  } cases[] = {
      {"missing", std::nullopt},
      {"empty", QByteArray()},
      {"cut in half", good.left(good.size() / 2)},
      {"cut before the tree's end", good.left(good.size() - 3)},
      {"tree overwritten", scrambled},
      {"not a library", QByteArray(4096, '\xFF')},
  };
  // Each case has its own folders and pictures, so a case cannot see what the one before it
  // loaded.
  for (const auto& damage : cases) {
    ScratchFolders folders;
    if (damage.bytes) folders.PutBytes(AddOnLibrary::kCards06A, folders.ProgramFolder(), *damage.bytes);
    CardPictures pictures;
    const LoadOutcome outcome = LoadDeck(20, PictureSet::kSmall, folders.Sources(), pictures);
    EXPECT_EQ(outcome.setting, 0) << damage.what;
    EXPECT_EQ(outcome.message, kMissingFirstCardLibrary) << damage.what;
    // The small set's built-in faces carry no "B" suffix.
    EXPECT_TRUE(ShowsFixture(pictures.faces[CardIndex(Suit::kHearts, Rank::k2)], "Ch02")) << damage.what;
    EXPECT_TRUE(ShowsFixture(pictures.faces[CardIndex(Suit::kDiamonds, Rank::kAce)], "Bu5A")) << damage.what;
  }
}

// The library opens, but deck 1's pictures are absent, which is reported just like a missing
// library. The scaled fallback is the "B" built-in face.
TEST_F(CardPicturesTest, ALibraryWithoutTheDecksPicturesCountsAsDamaged) {
  folders_.Put(AddOnLibrary::kCards06A, folders_.ProgramFolder());  // holds only deck 20
  const LoadOutcome outcome = LoadDeck(1, PictureSet::kScaled, folders_.Sources(), pictures_);
  EXPECT_EQ(outcome.setting, 0);
  EXPECT_EQ(outcome.message, kMissingFirstCardLibrary);
  EXPECT_TRUE(ShowsFixture(pictures_.faces[CardIndex(Suit::kHearts, Rank::k2)], "Ch02B"));
}

TEST_F(CardPicturesTest, TheBuiltInDeckNeedsNoLibraryAndAnUnknownDeckIsTheBuiltInOne) {
  // 48 and -3 are outside the known decks and load the built-in deck without a message.
  for (int deck : {0, 48, -3}) {
    const LoadOutcome outcome = LoadDeck(deck, PictureSet::kSmall, folders_.Sources(), pictures_);
    EXPECT_EQ(outcome.setting, 0) << deck;
    EXPECT_FALSE(outcome.message) << deck;
    EXPECT_TRUE(ShowsFixture(pictures_.faces[CardIndex(Suit::kSpades, Rank::kAce)], "Pi5A")) << deck;
    // Index 51 is the last card, the ace of spades: 12 * 4 + 3.
    EXPECT_EQ(pictures_.faces[51].size(), kSmallCardPictureSize);
  }
}

TEST_F(CardPicturesTest, TheSmallSetResamplesLargerPicturesToTheCardSize) {
  folders_.Put(AddOnLibrary::kCards06B, folders_.ProgramFolder());
  // The library's backs are larger than the small card and are resampled down to its size.
  LoadBacks(9, PictureSet::kSmall, CardShape::kWide, folders_.Sources(), pictures_);
  for (const QImage& back : pictures_.backs) EXPECT_EQ(back.size(), kSmallCardPictureSize);
}

TEST_F(CardPicturesTest, TenBackSetsLoadTenBacksAndTheOthersSeven) {
  folders_.Put(AddOnLibrary::kCards06B, folders_.ProgramFolder());
  // Sets 9 and 5 are loaded into the same pictures_, so the second load must shrink the backs from
  // ten to seven.
  EXPECT_EQ(LoadBacks(9, PictureSet::kScaled, CardShape::kWide, folders_.Sources(), pictures_).setting, 9);
  ASSERT_EQ(pictures_.backs.size(), 10u);
  EXPECT_TRUE(ShowsFixture(pictures_.backs[0], "Ob01MoFloB"));
  EXPECT_TRUE(ShowsFixture(pictures_.backs[9], "Ob10XXFloB"));
  EXPECT_EQ(LoadBacks(5, PictureSet::kSmall, CardShape::kWide, folders_.Sources(), pictures_).setting, 5);
  ASSERT_EQ(pictures_.backs.size(), 7u);
  EXPECT_TRUE(ShowsFixture(pictures_.backs[6], "Ob07SuChe"));
}

TEST_F(CardPicturesTest, WithoutTheLibraryABackSetFallsBackToTheBuiltInBacks) {
  // Without the second library the setting returns to 0 and the seven built-in backs are loaded,
  // in the "B" form for the scaled set.
  const LoadOutcome outcome = LoadBacks(5, PictureSet::kScaled, CardShape::kWide, folders_.Sources(), pictures_);
  EXPECT_EQ(outcome.setting, 0);
  EXPECT_EQ(outcome.message, kMissingSecondCardLibrary);
  ASSERT_EQ(pictures_.backs.size(), 7u);
  EXPECT_TRUE(ShowsFixture(pictures_.backs[0], "Ob01MoB"));
}

TEST_F(CardPicturesTest, NarrowBuiltInBacksComeFromTheLibrary) {
  folders_.Put(AddOnLibrary::kCards06B, folders_.ProgramFolder());
  // Even built-in back set 0 takes its narrow big backs from the library; with it present there is
  // no message.
  const LoadOutcome outcome = LoadBacks(0, PictureSet::kBig, CardShape::kNarrow, folders_.Sources(), pictures_);
  EXPECT_FALSE(outcome.message);
  EXPECT_TRUE(ShowsFixture(pictures_.backs[2], "Ob03WeU"));
}

TEST_F(CardPicturesTest, WithoutTheLibraryNarrowBacksAreTheWideOnesResampled) {
  // Set 0 also reports the missing library, because its narrow big backs need it just as set 3's
  // do.
  for (int chosen : {0, 3}) {
    const LoadOutcome outcome = LoadBacks(chosen, PictureSet::kBig, CardShape::kNarrow, folders_.Sources(), pictures_);
    EXPECT_EQ(outcome.setting, 0);
    EXPECT_EQ(outcome.message, kMissingSecondCardLibrary);
    ASSERT_EQ(pictures_.backs.size(), 7u);
    EXPECT_TRUE(ShowsFixture(pictures_.backs[4], "Ob05FrB"));
    EXPECT_EQ(pictures_.backs[4].size(), QSize(26, 40));  // 30 x 40 at the narrow cards' 126 / 146
  }
}

TEST_F(CardPicturesTest, TheSmallBuiltInBacksNeedNoLibrary) {
  // Small narrow backs come from the built-in set, so no library and no message are needed.
  const LoadOutcome outcome = LoadBacks(0, PictureSet::kSmall, CardShape::kNarrow, folders_.Sources(), pictures_);
  EXPECT_FALSE(outcome.message);
  EXPECT_TRUE(ShowsFixture(pictures_.backs[6], "Ob07Su"));
}

TEST(ChooseBack, TheWeekdayPicksTheBack) {
  std::mt19937 random(1);
  // 2024-06-03 was a Monday.
  for (int day = 0; day < 7; ++day) {
    const QDate date(2024, 6, 3 + day);
    for (int backSet : {0, 3, 7, 12}) EXPECT_EQ(ChooseBack(backSet, false, date, random), day + 1) << backSet;
  }
}

// With the fixed flag the seventh back is shown every day.
TEST(ChooseBack, AFixedBackIsTheSeventh) {
  std::mt19937 random(1);
  for (int day = 0; day < 7; ++day) EXPECT_EQ(ChooseBack(3, true, QDate(2024, 6, 3 + day), random), 7);
}

TEST(ChooseBack, TenBackSetsDrawAnyOfTheirTenBacks) {
  std::mt19937 random(7);
  // Set 10 passes the fixed flag too, and still draws from all ten backs. In 300 deals each back 1
  // to 10 must appear; seen has 11 slots so backs index it directly.
  for (int backSet = 8; backSet <= 11; ++backSet) {
    std::array<int, 11> seen{};
    for (int deal = 0; deal < 300; ++deal) {
      const int back = ChooseBack(backSet, backSet == 10, QDate(2024, 6, 5), random);
      ASSERT_GE(back, 1);
      ASSERT_LE(back, 10);
      ++seen[back];
    }
    for (int back = 1; back <= 10; ++back) EXPECT_GT(seen[back], 0) << "set " << backSet << " back " << back;
  }
}

}  // namespace
}  // namespace brisknot::resources
