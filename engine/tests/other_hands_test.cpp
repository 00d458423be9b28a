#include "engine/other_hands.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/game.h"
#include "engine/turns.h"

namespace brisknot::engine {
namespace {

// A deal some moves into play between two standard players, where the
// opponent seat is to act, unless the deal ended first.
Game GameAfterSomeMoves(int moves, unsigned seed) {
  std::mt19937 random(seed);
  static TableView nothing;
  Game game(nothing, [random]() mutable { return ShuffleDeck(random); });
  game.StartDeal(false);
  PressMainButton(game);
  const auto opponent_to_act = [&] {
    return game.state().phase == Phase::OpponentTakes || game.state().phase == Phase::OpponentDiscards;
  };
  for (int i = 0; (i < moves || !opponent_to_act()) && game.state().phase < Phase::DealEnded; ++i) {
    if (!LocalComputerStep(game)) ComputerOpponentStep(game);
  }
  return game;
}

TEST(OtherHandsTest, EveryGuessHoldsTenUnseenCardsAndWhatTheOtherSeatWasSeenToTake) {
  const Game game = GameAfterSomeMoves(20, 9);
  ASSERT_LT(game.state().phase, Phase::DealEnded);
  const SeatSight sight = game.Sight(Seat::Opponent);
  SightDice dice(sight);
  const std::vector<CardSet> guesses = GuessOtherHands(sight, 50, dice);
  ASSERT_EQ(guesses.size(), 50u);
  CardSet seen = CardsOf(sight.hand);
  for (int i = 0; i < sight.pile.count; ++i) seen |= BitOf(sight.pile.cards[i].code);
  const CardSet known = sight.record.known_held[SeatIndex(Seat::Local)];
  for (const CardSet guess : guesses) {
    EXPECT_EQ(CardCount(guess), kHandSlots - 1);
    EXPECT_EQ(guess & seen, 0u);
    EXPECT_EQ(guess & known, known);
  }
  SightDice again(sight);
  EXPECT_EQ(GuessOtherHands(sight, 50, again), guesses) << "the same sight guesses the same";
}

// Against a standard player the guesses hold more of its real cards than
// hands dealt at random from the unseen cards would.
TEST(OtherHandsTest, GuessesAtAStandardPlayerBeatPlainChance) {
  double guessed = 0, by_chance = 0;
  int deals = 0;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    const Game game = GameAfterSomeMoves(16, seed);
    if (game.state().phase >= Phase::DealEnded) continue;
    ++deals;
    const SeatSight sight = game.Sight(Seat::Opponent);
    const CardSet real = CardsOf(game.state().hand(Seat::Local));
    CardSet seen = CardsOf(sight.hand);
    for (int i = 0; i < sight.pile.count; ++i) seen |= BitOf(sight.pile.cards[i].code);
    const CardSet known = sight.record.known_held[SeatIndex(Seat::Local)];
    const CardSet unseen = kWholeDeck & ~seen & ~known;
    // Each unseen card is in a random hand with the share of hidden cards the other seat holds.
    by_chance += CardCount(real & unseen) * static_cast<double>(CardCount(real & unseen)) / CardCount(unseen);
    SightDice dice(sight);
    const std::vector<CardSet> guesses = GuessOtherHands(sight, 100, dice);
    for (const CardSet guess : guesses) guessed += CardCount(guess & real & unseen) / 100.0;
  }
  ASSERT_GT(deals, 6);
  EXPECT_GT(guessed, by_chance * 1.2);
}

}  // namespace
}  // namespace brisknot::engine
