/*
 * Checks the card-set layer against the slot-based hand code. Sampled hands must agree with the
 * hand analysis on deadwood. Card numbers and bits must translate both ways. The quick discard
 * must pick the expected card and leave the expected deadwood.
 */
#include "engine/card_set.h"

#include <gtest/gtest.h>

#include "engine/hand_analysis.h"
#include "engine/hand_samples.h"
#include "engine/tests/test_hands.h"

namespace brisknot::engine {
namespace {

using testing::HandOf;

// The levels search on card sets; they must see the deadwood the scoring counts.
TEST(CardSetTest, ArrangementFindsTheDeadwoodOfTheHandAnalysis) {
  for (const auto kind : {samples::HandKind::Random, samples::HandKind::MeldRich}) {
    for (Hand hand : samples::SampleHands(kind, 2000, 11)) {
      // Only random samples are trimmed; meld-rich ones stay at eleven.
      if (kind == samples::HandKind::Random && hand.count == kHandSlots) {
        hand.slot(kHandSlots) = HandSlot{};  // ten-card hands as well
        --hand.count;
      }
      const CardSet cards = CardsOf(hand);
      const Arrangement arrangement = Arrange(cards);
      LayoffLists layoffs;
      AnalyseHand(hand, layoffs);
      // ASSERT stops at the first mismatch and prints the hand's slots.
      ASSERT_EQ(arrangement.deadwood, Deadwood(hand)) << testing::SlotsOf(hand);
      EXPECT_EQ(PointsOf(cards & ~arrangement.melded), arrangement.deadwood);
      CardSet melds = 0;
      // The melds must be disjoint and together make up exactly the melded set.
      for (int m = 0; m < arrangement.meld_count; ++m) {
        EXPECT_EQ(melds & arrangement.melds[m], 0u) << "melds overlap";
        melds |= arrangement.melds[m];
      }
      EXPECT_EQ(melds, arrangement.melded);
    }
  }
}

TEST(CardSetTest, CardsAndBitsTranslateBothWays) {
  EXPECT_EQ(CardCount(kWholeDeck), kDeckSize);
  for (int number = 1; number <= kDeckSize; ++number) {
    const CardCode card = CardFromNumber(number);
    ASSERT_NE(BitOf(card), 0u);
    // Each of the 52 numbers must give a nonzero bit whose lowest set bit maps back to the same
    // card and the same point value.
    EXPECT_EQ(CardOfBit(LowestBit(BitOf(card))), card);
    EXPECT_EQ(BitPoints(LowestBit(BitOf(card))), PointValue(card.rank));
  }
  // Neither the empty code nor the face-down code has a bit.
  EXPECT_EQ(BitOf(CardCode::Empty()), 0u);
  EXPECT_EQ(BitOf(CardCode::FaceDown()), 0u);
}

TEST(CardSetTest, TheQuickDiscardGivesUpTheHighestLoneDeadwoodCard) {
  struct Case {
    const char* hand;
    const char* discard;
    int left;
  } cases[] = {
      {"AH 2H 3H 4C 4D 4S 5S 6S KS QD JD", "KS", 28},  // the king is lonelier than the queen
      {"AH 2H 3H 4C 4D 4S 7C 8C 9C QS QD", "QD", 10},  // equal queens: the first found goes
      {"AH 2H 3H 4H 4C 4D 4S 7C 8C 9C TC", "TC", 0},   // all melded: gin stays
  };
  for (const Case& c : cases) {
    const LeastDeadwood choice = LeastDeadwoodDiscard(CardsOf(HandOf(c.hand)));
    EXPECT_EQ(ToAscii(CardOfBit(choice.bit)), c.discard) << c.hand;
    EXPECT_EQ(choice.deadwood, c.left) << c.hand;
  }
}

}  // namespace
}  // namespace brisknot::engine
