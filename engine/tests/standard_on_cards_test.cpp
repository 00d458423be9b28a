#include "engine/standard_on_cards.h"

#include <gtest/gtest.h>

#include "engine/computer_player.h"
#include "engine/game.h"
#include "engine/hand_analysis.h"
#include "engine/hand_samples.h"

namespace brisknot::engine {
namespace {

// The imagined deals stand for the standard player only as far as these
// choices agree with its own; ties between cards of one rank may fall apart.
TEST(StandardOnCardsTest, ChoosesAsTheStandardPlayerDoesOnSampleHands) {
  for (const samples::HandKind kind : {samples::HandKind::Random, samples::HandKind::MeldRich}) {
    int same_discard = 0, same_take = 0;
    const std::vector<Hand> hands = samples::SampleHands(kind, 400, 3);
    for (const Hand& eleven : hands) {
      LayoffLists scratch;
      const CardSet cards = CardsOf(eleven);
      const int slot = ChooseDiscard(eleven, DiscardLog{}, scratch);
      same_discard += StandardDiscard(cards, 0) == LowestBit(BitOf(eleven.slot(slot).code));

      Hand ten = eleven;
      DiscardPile pile;
      pile.cards[0] = ten.slot(kHandSlots);
      pile.count = 1;
      ten.slot(kHandSlots) = HandSlot{};
      ten.count = kHandSlots - 1;
      AnalyseHand(ten, scratch);  // as every hand on the table is
      const bool takes = ChooseSource(ten, pile, scratch) == Game::kFromPile;
      same_take += StandardTakesPile(CardsOf(ten), BitOf(pile.Top().code)) == takes;
    }
    EXPECT_GE(same_discard, 360) << static_cast<int>(kind);
    EXPECT_EQ(same_take, 400) << static_cast<int>(kind);
  }
}

}  // namespace
}  // namespace brisknot::engine
