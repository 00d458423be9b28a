/*
 * Checks that the playout deals imagined from the opponent seat's view put every card in exactly
 * one place. Each deal must agree with the hand, the pile top, the pile and stock counts and the
 * knock limit that the seat sees. The other seat's hand must keep every card it was seen to take,
 * and the same sight must imagine the same deals again. A seeded game is driven by the computer
 * steps until the opponent is to act, and that seat's sight then feeds ImagineDeals.
 */
#include "engine/imagined_deals.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/game.h"
#include "engine/turns.h"

namespace brisknot::engine {
namespace {

bool OpponentToAct(const Game& game) {
  return game.state().phase == Phase::OpponentTakes || game.state().phase == Phase::OpponentDiscards;
}

// A deal some moves into play, where the opponent seat is to act.
SeatSight SightAfterSomeMoves(int moves) {
  // The fixed seed makes the shuffle, and so the sight and the deals checked below, the same on
  // every run.
  std::mt19937 random(9);
  TableView nothing;
  Game game(nothing, [&] { return ShuffleDeck(random); });
  game.StartDeal(false);
  PressMainButton(game);
  // The loop runs at least `moves` steps and then keeps going until the opponent is to act, so
  // moves 0 still stops at an opponent turn. Each step lets the local computer act and falls back
  // to the opponent's step when LocalComputerStep returns false.
  for (int i = 0; i < moves || !OpponentToAct(game); ++i) {
    if (!LocalComputerStep(game)) ComputerOpponentStep(game);
  }
  // The checks below rely on knocker still being 0 after each of the move counts used.
  EXPECT_EQ(game.state().knocker, 0);
  return game.Sight(Seat::Opponent);
}

TEST(ImaginedDealsTest, EveryDealHoldsEachCardOnceAndAgreesWithWhatTheSeatSaw) {
  for (const int moves : {0, 7, 20}) {
    SCOPED_TRACE(moves);
    const SeatSight sight = SightAfterSomeMoves(moves);
    SightDice dice(sight);
    const std::vector<PlayoutDeal> deals = ImagineDeals(sight, 20, dice);
    ASSERT_EQ(deals.size(), 20u);
    const CardSet known = sight.record.known_held[SeatIndex(Seat::Local)];
    for (const PlayoutDeal& deal : deals) {
      CardSet pile = 0, stock = 0;
      for (int i = 0; i < deal.pile_count; ++i) pile |= CardSet{1} << deal.pile[i];
      for (int i = 0; i < deal.stock_count; ++i) stock |= CardSet{1} << deal.stock[i];
      EXPECT_EQ(deal.hands[0], CardsOf(sight.hand));
      EXPECT_EQ(deal.PileTop(), BitOf(sight.pile.Top().code));
      EXPECT_EQ(deal.pile_count, sight.pile.count);
      // The other seat is always imagined with kHandSlots - 1 cards.
      EXPECT_EQ(CardCount(deal.hands[1]), kHandSlots - 1);
      EXPECT_EQ(deal.hands[1] & known, known) << "the other seat keeps what it was seen to take";
      EXPECT_EQ(deal.stock_count, sight.stock_count);
      EXPECT_EQ(CardCount(stock), deal.stock_count) << "no card twice in the stock";
      EXPECT_EQ(deal.hands[0] | deal.hands[1] | pile | stock, kWholeDeck);
      EXPECT_EQ(CardCount(deal.hands[0]) + CardCount(deal.hands[1]) + CardCount(pile) + CardCount(stock), kDeckSize);
      EXPECT_EQ(deal.knock_limit, sight.knock_limit);
    }
    // Fresh dice built from the same sight must reproduce the last deal's stock order exactly.
    SightDice again(sight);
    EXPECT_EQ(ImagineDeals(sight, 20, again)[19].stock, deals[19].stock) << "the same sight imagines the same";
  }
}

}  // namespace
}  // namespace brisknot::engine
