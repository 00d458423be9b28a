/*
 * Tests the deck catalog against the deck table and the back catalog. Every style code must map to
 * a listed SVG deck, and every mapping must be used exactly once. Face jobs are shared between
 * decks but split by library. The built-in deck gets code-less jobs, and each back set has its
 * expected number of designs from known decks.
 */
#include "artwork/cards/deck_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "artwork/cards/art_plan.h"
#include "artwork/cards/back_catalog.h"
#include "resources/names/back_names.h"
#include "resources/names/deck_table.h"

namespace brisknot::cards_art {
namespace {

// Two library containers the plan is expected to write into.
constexpr std::string_view kCardsA = "QelCards06A";
constexpr std::string_view kCardsC = "QelCards06C";

// Matches on all three fields through FaceJob's defaulted equality.
bool HasJob(const std::vector<FaceJob>& jobs, std::string_view code, RankGroup group, std::string_view container) {
  return std::find(jobs.begin(), jobs.end(), FaceJob{code, group, container}) != jobs.end();
}

// An unmapped code fails the ASSERT at once, so the lookup that follows never dereferences an
// empty optional.
TEST(DeckCatalogTest, EveryStyleCodeIsDrawnByAKnownDeck) {
  for (int deck = 1; deck <= resources::kLastDeck; ++deck)
    for (std::string_view code : resources::DeckOf(deck).codes) {
      const auto key = SourceKeyOfCode(code);
      ASSERT_TRUE(key.has_value()) << code;
      EXPECT_TRUE(FindSourceDeck(*key).has_value()) << code << " -> " << *key;
    }
  EXPECT_TRUE(FindSourceDeck(BuiltInDeckKey()).has_value());
}

// The reverse direction: no mapping sits unused, and no code appears twice, since SourceKeyOfCode
// would only ever return the first entry.
TEST(DeckCatalogTest, EveryMappedCodeIsUsedByTheTable) {
  std::set<std::string_view> used;
  for (int deck = 1; deck <= resources::kLastDeck; ++deck) {
    const auto& codes = resources::DeckOf(deck).codes;
    used.insert(codes.begin(), codes.end());
  }
  std::set<std::string_view> mapped;
  for (const StyleSource& source : StyleSources()) {
    EXPECT_TRUE(used.count(source.code)) << source.code;
    EXPECT_TRUE(mapped.insert(source.code).second) << "mapped twice: " << source.code;
  }
}

TEST(DeckCatalogTest, SharedCodesAreWrittenOnceAndFrankfurtInBothLibraries) {
  const std::vector<FaceJob> jobs = PlanFaceJobs();
  // Deck 20: lower ranks and aces "Sea", courts "Hea".
  EXPECT_TRUE(HasJob(jobs, "Sea", RankGroup::kPips, kCardsA));
  EXPECT_TRUE(HasJob(jobs, "Hea", RankGroup::kCourts, kCardsA));
  EXPECT_TRUE(HasJob(jobs, "Sea", RankGroup::kAce, kCardsA));
  // An ace job for "Hea" would mean the courts code was also used for aces.
  EXPECT_FALSE(HasJob(jobs, "Hea", RankGroup::kAce, kCardsA));
  // Deck 40 reuses deck 9's code from the third library.
  EXPECT_TRUE(HasJob(jobs, "Fra", RankGroup::kCourts, kCardsA));
  // Same code and group but a different container, so the plan keeps both jobs.
  EXPECT_TRUE(HasJob(jobs, "Fra", RankGroup::kCourts, kCardsC));

  // Every planned file must be unique within its container; inserting a container/name path a
  // second time returns false.
  std::set<std::string> names;
  for (int rank = 0; rank < resources::kRankCount; ++rank)
    for (int suit = 0; suit < resources::kSuitCount; ++suit)
      for (const PlannedPicture& picture : FacePictures(jobs, suit, rank))
        EXPECT_TRUE(names.insert(picture.container + "/" + picture.name).second) << picture.name;
}

TEST(DeckCatalogTest, TheBuiltInDeckIsDrawnWithoutACode) {
  const std::vector<FaceJob> jobs = FaceJobsOf(BuiltInDeckKey());
  for (RankGroup group : resources::kRankGroups) EXPECT_TRUE(HasJob(jobs, "", group, kBuiltIn));
}

TEST(BackCatalogTest, EachSetHasItsCountOfBacksFromKnownDecks) {
  for (int set = 0; set <= resources::kLastBackSet; ++set) {
    const std::vector<BackDesign> designs = BackSetDesigns(set);
    EXPECT_EQ(static_cast<int>(designs.size()), resources::BackCount(set)) << set;
    for (const BackDesign& design : designs) {
      // Own designs have an empty deck key and need no source deck.
      if (!design.deckKey.empty()) {
        EXPECT_TRUE(FindSourceDeck(design.deckKey).has_value()) << design.deckKey;
      }
    }
  }
}

}  // namespace
}  // namespace brisknot::cards_art
