#include "engine/scoring.h"

#include <gtest/gtest.h>

#include "engine/deal_state.h"
#include "engine/hand_analysis.h"
#include "engine/tests/test_hands.h"

namespace brisknot::engine {
namespace {

using testing::CardsOf;
using testing::HandOf;

TEST(ScoringTest, KnockScoresUndercutsAndDoubling) {
  struct Case {
    int knocker_deadwood, defender_deadwood;
    bool double_deal;
    int knocker, defender;
    bool undercut, gin;
  } cases[] = {
      {5, 12, false, 7, 0, false, false},  // plain knock
      {5, 5, false, 0, 25, true, false},   // a tie is an undercut
      {8, 3, false, 0, 30, true, false},   // undercut
      {0, 30, false, 55, 0, false, true},  // gin
      {0, 0, false, 0, 25, true, false},   // gin against a fully melded defender
      {3, 10, true, 14, 0, false, false},  // Oklahoma spade upcard doubles
      {0, 10, true, 70, 0, false, true},   // ... bonus included
  };
  for (const Case& c : cases) {
    const KnockScore score = ScoreKnock(c.knocker_deadwood, c.defender_deadwood, c.double_deal);
    EXPECT_EQ(score.knocker, c.knocker) << c.knocker_deadwood << " v " << c.defender_deadwood;
    EXPECT_EQ(score.defender, c.defender) << c.knocker_deadwood << " v " << c.defender_deadwood;
    EXPECT_EQ(score.undercut, c.undercut);
    EXPECT_EQ(score.gin_bonus, c.gin);
  }
}

// Layoff lists of the knocker's melds, cleaned as at the end of a deal.
LayoffLists LayoffsOf(const char* knocker_cards) {
  Hand knocker = HandOf(knocker_cards);
  LayoffLists layoffs;
  AnalyseHand(knocker, layoffs);
  CleanLayoffLists(layoffs);
  return layoffs;
}

TEST(ScoringTest, CleaningLeavesEachCardOnce) {
  // A-2-3 wants the four, then the five; 6-7-8 wants the five and the nine,
  // then the four and the ten.
  const LayoffLists layoffs = LayoffsOf("AH 2H 3H 6H 7H 8H");
  EXPECT_EQ(CardsOf(layoffs.extends), "4H ## 5H 9H ## ##");
  EXPECT_EQ(CardsOf(layoffs.extends_by_two), "## ## ## TH ## ##");
}

TEST(ScoringTest, LayoffOntoRunsAndSets) {
  struct Case {
    const char* knocker;
    const char* defender;
    int points;
  } cases[] = {
      {"5H 6H 7H", "9H 2C", 0},         // two above needs the card in between
      {"5H 6H 7H", "8H 9H 2C", 17},     // ... which the defender holds
      {"5H 6H 7H", "3H 4H KC", 7},      // the same below
      {"KH KD KC", "KS 2C", 10},        // the fourth card of a set of three
      {"KH KD KC KS", "QS QD 2C", 0},   // nothing goes onto a set of four
      {"9C TC JC QC KC", "8C 7C", 15},  // a run to the king grows downwards only
  };
  for (const Case& c : cases) {
    Hand defender = HandOf(c.defender);
    LayoffLists scratch;
    AnalyseHand(defender, scratch);
    EXPECT_EQ(LayOff(defender, LayoffsOf(c.knocker)).points, c.points) << c.knocker << " / " << c.defender;
  }
}

TEST(ScoringTest, MeldedDefenderCardsStayPut) {
  // The defender's own run 8-9-10 of hearts is not broken up for a layoff.
  Hand defender = HandOf("8H 9H TH 2C");
  LayoffLists scratch;
  AnalyseHand(defender, scratch);
  const Layoff layoff = LayOff(defender, LayoffsOf("5H 6H 7H"));
  EXPECT_EQ(layoff.points, 0);
}

}  // namespace
}  // namespace brisknot::engine
