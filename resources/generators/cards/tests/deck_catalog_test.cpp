#include "resources/generators/cards/deck_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "resources/generators/cards/back_catalog.h"

namespace brisknot::cards_art {
namespace {

bool HasJob(const std::vector<FaceJob>& jobs, std::string_view code, RankGroup group, std::string_view container) {
  return std::find(jobs.begin(), jobs.end(), FaceJob{code, group, container}) != jobs.end();
}

TEST(DeckCatalogTest, DecksOneToFortySevenInTheirLibraries) {
  const auto& rows = DeckTable();
  ASSERT_EQ(rows.size(), 47u);
  for (size_t i = 0; i < rows.size(); ++i) {
    const int number = rows[i].number;
    EXPECT_EQ(number, static_cast<int>(i) + 1);
    const std::string_view expected = number <= 31 ? kCardsA : number <= 39 ? kCardsB : kCardsC;
    EXPECT_EQ(rows[i].container, expected) << number;
  }
}

TEST(DeckCatalogTest, EveryStyleCodeIsDrawnByAKnownDeck) {
  for (const DeckRow& row : DeckTable())
    for (std::string_view code : row.codes) {
      const auto key = SourceKeyOfCode(code);
      ASSERT_TRUE(key.has_value()) << code;
      EXPECT_TRUE(FindSourceDeck(*key).has_value()) << code << " -> " << *key;
    }
  EXPECT_TRUE(FindSourceDeck(BuiltInDeckKey()).has_value());
}

TEST(DeckCatalogTest, EveryMappedCodeIsUsedByTheTable) {
  std::set<std::string_view> used;
  for (const DeckRow& row : DeckTable()) used.insert(row.codes.begin(), row.codes.end());
  std::set<std::string_view> mapped;
  for (const StyleSource& source : StyleSources()) {
    EXPECT_TRUE(used.count(source.code)) << source.code;
    EXPECT_TRUE(mapped.insert(source.code).second) << "mapped twice: " << source.code;
  }
}

TEST(DeckCatalogTest, SharedCodesAreWrittenOnceAndFrankfurtInBothLibraries) {
  const std::vector<FaceJob> jobs = PlanFaceJobs();
  // Deck 20: lower ranks and aces "Sea", courts "Hea".
  EXPECT_TRUE(HasJob(jobs, "Sea", RankGroup::Pips, kCardsA));
  EXPECT_TRUE(HasJob(jobs, "Hea", RankGroup::Courts, kCardsA));
  EXPECT_TRUE(HasJob(jobs, "Sea", RankGroup::Ace, kCardsA));
  EXPECT_FALSE(HasJob(jobs, "Hea", RankGroup::Ace, kCardsA));
  // Deck 40 reuses deck 9's code from the third library.
  EXPECT_TRUE(HasJob(jobs, "Fra", RankGroup::Courts, kCardsA));
  EXPECT_TRUE(HasJob(jobs, "Fra", RankGroup::Courts, kCardsC));

  std::set<std::string> names;
  for (const FaceJob& job : jobs) {
    for (int rank = 0; rank < 13; ++rank) {
      if (GroupOfRank(rank) != job.group) continue;
      for (int suit = 0; suit < 4; ++suit)
        EXPECT_TRUE(names.insert(std::string(job.container) + "/" + FaceName(suit, rank, job.code, kWide)).second);
    }
  }
}

TEST(DeckCatalogTest, EveryDeckRowFindsAllItsFaces) {
  const std::vector<FaceJob> jobs = PlanFaceJobs();
  for (const DeckRow& row : DeckTable())
    for (RankGroup group : {RankGroup::Pips, RankGroup::Courts, RankGroup::Ace})
      EXPECT_TRUE(HasJob(jobs, row.codes[static_cast<int>(group)], group, row.container)) << row.number;
}

TEST(BackCatalogTest, EachSetHasItsCountOfBacksFromKnownDecks) {
  for (int set = 0; set <= 12; ++set) {
    const std::vector<BackDesign> designs = BackSetDesigns(set);
    EXPECT_EQ(static_cast<int>(designs.size()), BackCount(set)) << set;
    for (const BackDesign& design : designs) {
      if (!design.deckKey.empty()) {
        EXPECT_TRUE(FindSourceDeck(design.deckKey).has_value()) << design.deckKey;
      }
    }
  }
}

}  // namespace
}  // namespace brisknot::cards_art
