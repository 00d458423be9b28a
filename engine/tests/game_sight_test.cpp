/*
 * Checks that each seat's decision maker is shown only what that seat may see, and that the game
 * ignores decisions made out of turn or over the knock limit. ScriptedPlayer returns its queued
 * decisions front first and stores every sight it is handed. A test therefore loads moves before
 * it drives a step and inspects the stored sights afterwards. The fixture deals a fixed deck,
 * registers one scripted player per seat, starts the deal and presses the main button, so the
 * local seat is to take when each test begins.
 */
#include <gtest/gtest.h>

#include <deque>

#include "engine/game.h"
#include "engine/turns.h"
#include "engine/tests/test_hands.h"

namespace brisknot::engine {
namespace {

using testing::Card;
using testing::DeckStartingWith;

// Plays the moves it is given, in order, and keeps the sights it was shown.
class ScriptedPlayer : public DecisionMaker {
 public:
  // Stores the sight before answering. Each call consumes one queued decision, so a test must
  // queue one decision for every step it drives.
  Decision Decide(const SeatSight& sight) override {
    sights.push_back(sight);
    const Decision next = moves.front();
    moves.pop_front();
    return next;
  }
  std::deque<Decision> moves;
  std::vector<SeatSight> sights;
};

class GameSightTest : public ::testing::Test {
 protected:
  // Seat 1 holds the first ten, seat 2 the next ten; the upcard is 5D and
  // the stock starts with 6C, 7H.
  void SetUp() override {
    // The opponent holds KC to 3C and the local seat AH to TC, which the SlotOf lookups in the
    // tests rely on. The lambda captures the deck by copy, so each call returns the same order.
    const Deck deck = DeckStartingWith("KC QS JH TS 9C 8C 6H 5S 4C 3C AH 2H 3H 4S 5H 6S 7D 8D 9D TC 5D 6C 7H");
    game_ = std::make_unique<Game>(view_, [deck] { return deck; });
    game_->SetDecisionMaker(Seat::Opponent, opponent_);
    game_->SetDecisionMaker(Seat::Local, local_);
    game_->StartDeal(false);
    PressMainButton(*game_);
  }
  // Returns 0 when the seat does not hold the card; slot 0 names no card.
  int SlotOf(Seat seat, const char* card) const {
    for (int slot = 1; slot <= kHandSlots; ++slot) {
      if (game_->state().hand(seat).slot(slot).code == Card(card)) return slot;
    }
    return 0;
  }

  TableView view_;
  std::shared_ptr<ScriptedPlayer> opponent_ = std::make_shared<ScriptedPlayer>();
  std::shared_ptr<ScriptedPlayer> local_ = std::make_shared<ScriptedPlayer>();
  std::unique_ptr<Game> game_;
};

TEST_F(GameSightTest, EachSeatDecidesOnWhatItSawAndNeverOnTheOtherSeatsDraws) {
  // The local seat opens the first deal: it draws 6C and gives it up; the
  // opponent takes the six from the pile and gives up its king.
  local_->moves = {{Decision::Kind::TakeStock}, {Decision::Kind::Discard, 0}};
  ASSERT_TRUE(LocalComputerStep(*game_));
  // The drawn 6C's slot is known only once the first step has put it in the hand, so the queued
  // discard's slot is filled in here.
  local_->moves.front().slot = SlotOf(Seat::Local, "6C");
  ASSERT_TRUE(LocalComputerStep(*game_));
  opponent_->moves = {{Decision::Kind::TakePile}};
  ComputerOpponentStep(*game_);
  opponent_->moves = {{Decision::Kind::Discard, SlotOf(Seat::Opponent, "KC")}};
  ComputerOpponentStep(*game_);
  EXPECT_EQ(game_->state().phase, Phase::LocalTakes);

  const DealRecord& record = game_->record();
  EXPECT_EQ(record.upcard, Card("5D"));
  ASSERT_EQ(record.count, 4);
  EXPECT_EQ(record.moves[0].kind, SeenMove::Kind::DrewStock);
  EXPECT_EQ(record.moves[0].card, Card("5D")) << "the pile card it drew over";
  EXPECT_EQ(record.moves[2].kind, SeenMove::Kind::TookPile);
  EXPECT_EQ(record.moves[2].seat, Seat::Opponent);
  // The opponent took 6C face up, the local seat drew over 5D and so passed it up, and the
  // opponent threw KC.
  EXPECT_EQ(record.known_held[SeatIndex(Seat::Opponent)], BitOf(Card("6C")));
  EXPECT_EQ(record.passed[SeatIndex(Seat::Local)], BitOf(Card("5D")));
  EXPECT_EQ(record.discarded[SeatIndex(Seat::Opponent)], BitOf(Card("KC")));

  const SeatSight mine = game_->Sight(Seat::Local);
  EXPECT_EQ(mine.record.moves[0].drawn, Card("6C"));
  EXPECT_EQ(mine.pile.Top().code, Card("KC"));
  // 31 cards stayed in the stock after the deal (52 less 20 dealt and the upcard), and one draw
  // leaves 30.
  EXPECT_EQ(mine.stock_count, 30);
  EXPECT_FALSE(mine.ToDiscard());
  const SeatSight theirs = game_->Sight(Seat::Opponent);
  EXPECT_TRUE(theirs.record.moves[0].drawn.IsEmpty()) << "the local seat's draw stays face down";
  // The opponent decided on its own sight: ten cards and the six on the pile.
  ASSERT_EQ(opponent_->sights.size(), 2u);
  EXPECT_EQ(opponent_->sights[0].seat, Seat::Opponent);
  EXPECT_EQ(opponent_->sights[0].pile.Top().code, Card("6C"));
  EXPECT_TRUE(opponent_->sights[0].record.moves[0].drawn.IsEmpty());
  EXPECT_TRUE(opponent_->sights[1].ToDiscard());
}

TEST_F(GameSightTest, ADecisionOutsideTheSeatsTurnOrAboveTheKnockLimitIsIgnored) {
  const DealState before = game_->state();
  // The opponent's move arrives while the local seat is to take, and the local discard comes
  // before any take, so both are refused.
  game_->Apply(MoveOf(Seat::Opponent, {Decision::Kind::TakeStock}), Origin::Arrived);
  game_->Apply(MoveOf(Seat::Local, {Decision::Kind::Discard, 1}), Origin::Here);
  game_->Apply(MoveOf(Seat::Local, {Decision::Kind::TakeStock}), Origin::Here);
  EXPECT_EQ(game_->state().phase, Phase::LocalDiscards);
  game_->Apply(MoveOf(Seat::Local, {Decision::Kind::TakePile}), Origin::Here);
  game_->Apply(MoveOf(Seat::Local, {Decision::Kind::Discard, 12}), Origin::Here);
  EXPECT_EQ(game_->state().phase, Phase::LocalDiscards);
  EXPECT_EQ(game_->state().table.stock.count, before.table.stock.count - 1);
  game_->Apply(MoveOf(Seat::Local, {Decision::Kind::Knock, SlotOf(Seat::Local, "TC")}), Origin::Here);
  // After drawing 6C the hand is AH 2H 3H and 7D 8D 9D with 4S 5H 6S 6C TC loose; knocking TC
  // leaves 4+5+6+6 = 21.
  EXPECT_EQ(game_->state().phase, Phase::LocalDiscards) << "21 points of deadwood left";
  game_->Apply(MoveOf(Seat::Local, {Decision::Kind::Discard, SlotOf(Seat::Local, "TC")}), Origin::Here);
  EXPECT_EQ(game_->state().phase, Phase::OpponentTakes);
  EXPECT_EQ(game_->state().table.pile.Top().code, Card("TC"));
}

}  // namespace
}  // namespace brisknot::engine
