#include "engine/computer_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "engine/game.h"
#include "engine/hand_analysis.h"
#include "engine/tests/test_hands.h"

namespace brisknot::engine {
namespace {

using testing::Card;
using testing::HandOf;

Hand Analysed(const char* cards) {
  Hand hand = HandOf(cards);
  LayoffLists layoffs;
  AnalyseHand(hand, layoffs);
  return hand;
}

DiscardLog LogOf(std::initializer_list<const char*> cards) {
  DiscardLog log;
  for (const char* card : cards) log.Append(Card(card));
  return log;
}

std::string Chosen(const Hand& hand, int slot) { return ToAscii(hand.slot(slot).code); }

TEST(ComputerPlayerTest, TakesThePileCardOnlyForMoreMeldCards) {
  struct Case {
    const char* pile;
    int source;
  } cases[] = {
      {"TH", Game::kFromPile},   // lengthens the run
      {"2D", Game::kFromPile},   // makes a set of twos
      {"9D", Game::kFromStock},  // only swaps the run for a set of nines
      {"KS", Game::kFromStock},
  };
  const Hand hand = Analysed("7H 8H 9H 9C 2C 2S 4D 6C JD QS");
  for (const Case& c : cases) {
    DiscardPile pile;
    pile.cards[0] = PlacedCard::Of(Card(c.pile));
    pile.count = 1;
    LayoffLists layoffs;
    EXPECT_EQ(ChooseSource(hand, pile, layoffs), c.source) << c.pile;
  }
}

TEST(ComputerPlayerTest, DiscardsByLiveDrawsHighestFirst) {
  struct Case {
    const char* name;
    const char* hand;
    std::initializer_list<const char*> log;
    const char* discard;
  } cases[] = {
      // 7-8 of hearts with both ends gone score 0 and go first, the eight first.
      {"DeadConnectedDraw", "7H 8H 2C 4C JD QD AD 5S 5D 5C 5H", {"6H", "9H"}, "8H"},
      // Equal scores: the walk from the top meets the king first.
      {"KingBeforeQueen", "QS KH 2C 3C 4C 6D 6H 6S 9D 9H 9S", {}, "KH"},
      // The ace and the queen of one suit are no draw, so the queen scores 0.
      {"AceQueenNoDraw", "AH 5C QH 2S 3S 4S 8D 8H 8S 8C JD", {}, "QH"},
      // A pair whose other two cards were both discarded (one twice) has no
      // live card left: it scores 0, not "many".
      {"PairWithNothingLive", "5H 5D JC QC 2S 3S 4S 8D 8H 8S 8C", {"5C", "5S", "5C"}, "5D"},
  };
  for (const Case& c : cases) {
    const Hand hand = Analysed(c.hand);
    LayoffLists layoffs;
    EXPECT_EQ(Chosen(hand, ChooseDiscard(hand, LogOf(c.log), layoffs)), c.discard) << c.name;
  }
}

TEST(ComputerPlayerTest, BreaksAFullyMeldedHandAtItsFirstRunOrSetOfFour) {
  struct Case {
    const char* hand;
    const char* discard;
  } cases[] = {
      {"5S 6S 7S 8S 9S 2H 2D 2C JH JD JC", "5S"},
      {"9H TH JH QH KC KD KS KH 5C 5D 5S", "9H"},
  };
  for (const Case& c : cases) {
    const Hand hand = Analysed(c.hand);
    LayoffLists layoffs;
    const KnockDecision decision = ChooseKnock(hand, 10, DiscardLog{}, layoffs);
    EXPECT_TRUE(decision.knock) << c.hand;
    EXPECT_EQ(Chosen(hand, decision.slot), c.discard);
    EXPECT_EQ(DeadwoodWithout(hand, decision.slot, layoffs), 0) << "gin";
  }
}

TEST(ComputerPlayerTest, KnocksAtTheFirstChanceUnderTheLimit) {
  const Hand hand = Analysed("AH 2H 3H 4S 5S 6S 7D 8D 9D 2C KC");
  LayoffLists layoffs;
  const KnockDecision classic = ChooseKnock(hand, 10, DiscardLog{}, layoffs);
  EXPECT_TRUE(classic.knock);
  EXPECT_EQ(Chosen(hand, classic.slot), "KC");
  EXPECT_FALSE(ChooseKnock(hand, 1, DiscardLog{}, layoffs).knock) << "two points left over an Oklahoma ace";
  EXPECT_FALSE(ChooseKnock(hand, 0, DiscardLog{}, layoffs).knock) << "Straight waits for gin";
}

TEST(ComputerPlayerTest, NeverGivesUpAMeldCardWhileHoldingDeadwood) {
  std::mt19937 random(99);
  for (int trial = 0; trial < 2000; ++trial) {
    Hand hand;
    std::vector<int> numbers(52);
    std::iota(numbers.begin(), numbers.end(), 1);
    std::shuffle(numbers.begin(), numbers.end(), random);
    for (int slot = 1; slot <= 11; ++slot) {
      static_cast<PlacedCard&>(hand.slot(slot)) = PlacedCard::Of(CardFromNumber(numbers[slot - 1]));
    }
    hand.count = 11;
    LayoffLists layoffs;
    AnalyseHand(hand, layoffs);
    const int discard = ChooseDiscard(hand, DiscardLog{}, layoffs);
    if (Deadwood(hand) > 0) {
      ASSERT_EQ(hand.slot(discard).meld, 0) << testing::SlotsOf(hand);
    }
  }
}

}  // namespace
}  // namespace brisknot::engine
