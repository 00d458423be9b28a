/*
 * Checks the move rules of the game. Each scripted case starts a deal from a fixed deck and uses
 * its reach function to drive the game to one phase. There the test compares each seat's
 * LegalMoves with a list built by Expected, and checks that IsLegal agrees with that list for
 * every move EveryMove can name. Every move that is not listed must be refused by Apply from both
 * origins, with no hook called and no state changed. Further tests check that only moves made here
 * are reported, and that each decision kind maps to the matching move.
 */
#include "engine/move.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/turns.h"
#include "engine/tests/test_hands.h"

namespace brisknot::engine {
namespace {

using testing::Card;
using testing::DeckStartingWith;

// Counts everything the game tells the table and the far side.
class Listener : public MoveReports, public TableView {
 public:
  // Every hook adds one here, so an unchanged count after the illegal moves shows that nothing was
  // drawn, announced or sent.
  int calls = 0;
  void ReportDeal(std::string_view) override { ++calls; }
  void ReportMove(const Move&, CardCode) override { ++calls; }
  void DrawPiles() override { ++calls; }
  void DrawHand(Seat, bool) override { ++calls; }
  void DrawScores() override { ++calls; }
  void ShowWaitingForDeal() override { ++calls; }
  void ShowDealResult(const DealResult&) override { ++calls; }
  void ShowMatchResult(bool, int) override { ++calls; }
  void FlyCard(CardCode, CardPlace, CardPlace) override { ++calls; }
  void Announce(Happening) override { ++calls; }
  void SetMainButton(ButtonCaption, bool) override { ++calls; }
  void SetSecondButton(ButtonCaption, bool) override { ++calls; }
  void SetPlayTimerRunning(bool) override { ++calls; }
  void CaptureFinishedTable() override { ++calls; }
};

// Returns the slot from 1 to kHandSlots that holds the card, or 0 when the seat does not hold it.
int SlotOf(const DealState& state, Seat seat, const char* card) {
  for (int slot = 1; slot <= kHandSlots; ++slot) {
    if (state.hand(seat).slot(slot).code == Card(card)) return slot;
  }
  return 0;
}

// What the rules allow one seat in a case: the takes, the discards of every
// card held, the knocks with the named cards, the confirmation due.
struct Allowed {
  bool takes = false;
  bool discards = false;
  std::vector<const char*> knocks;
  std::optional<Confirmation> confirms;
};

// Builds the moves in the order the comparison expects: the pile take, then the stock take, then
// for each slot its discard followed by any knock with that slot, then the confirmation. The
// comparison is element by element, so this order matters. For "local discards" with knocks TC and
// KD, each held slot yields a discard, and the slots holding TC and KD also get a knock right
// after it.
std::vector<Move> Expected(const DealState& state, Seat seat, const Allowed& allowed) {
  std::vector<Move> moves;
  if (allowed.takes) moves = {Move::TakePile(seat), Move::TakeStock(seat)};
  for (int slot = 1; slot <= kHandSlots; ++slot) {
    if (allowed.discards && !state.hand(seat).slot(slot).code.IsEmpty()) moves.push_back(Move::Discard(seat, slot));
    for (const char* card : allowed.knocks) {
      if (SlotOf(state, seat, card) == slot) moves.push_back(Move::Knock(seat, slot));
    }
  }
  if (allowed.confirms) moves.push_back(Move::Confirm(seat, *allowed.confirms));
  return moves;
}

// Every move either seat could name, legal or not.
std::vector<Move> EveryMove() {
  std::vector<Move> moves;
  for (Seat seat : {Seat::Opponent, Seat::Local}) {
    moves.push_back(Move::TakePile(seat));
    moves.push_back(Move::TakeStock(seat));
    // Slots 0 and kHandSlots + 1 are out of range, so refusing them is checked as well.
    for (int slot = 0; slot <= kHandSlots + 1; ++slot) {
      moves.push_back(Move::Discard(seat, slot));
      moves.push_back(Move::Knock(seat, slot));
    }
    for (Confirmation step :
         {Confirmation::Begin, Confirmation::DealEnd, Confirmation::NextDeal, Confirmation::MatchEnd}) {
      moves.push_back(Move::Confirm(seat, step));
    }
  }
  return moves;
}

// Seat 1 is dealt the first ten cards, seat 2 the next ten, then the upcard.
// The local seat holds three melds and the ten of clubs; with the king from
// the pile it may knock with either.
constexpr const char* kKnockDeal = "KC QS JH TS 9C 8C 6H 5D 4C 3C AH 2H 3H 4S 5S 6S 7D 8D 9D TC KD";
// The local seat goes gin with the jack from the pile and wins the match.
constexpr const char* kGinDeal = "KC QS JH TS 9C 8C 6H 5D 4C 3C AH 2H 3H 4H 5S 6S 7S 8D 9D TD JD";

// The reach function drives a freshly dealt game to the phase under test. The local and opponent
// fields state what each seat may do there, and an empty Allowed means nothing at all.
struct Case {
  const char* name;
  const char* deck;
  PlayMode mode;
  std::function<void(Game&)> reach;
  Allowed local;
  Allowed opponent;
};

// Applies the move as made at this table. A refused scripted move fails the case, because every
// later expectation depends on reaching the intended phase.
void Here(Game& game, Move move) { ASSERT_TRUE(game.Apply(move, Origin::Here)) << "the script is legal"; }
void Knock(Game& game, const char* card) {
  Here(game, Move::TakePile(Seat::Local));
  Here(game, Move::Knock(Seat::Local, SlotOf(game.state(), Seat::Local, card)));
}
// Whichever seat is to take draws from the stock and discards slot 1, both as arrived moves, until
// three cards remain. The local seat then draws, which leaves two.
void DownToTwoInStock(Game& game) {
  while (game.state().table.stock.count > 3) {
    const Seat seat = game.state().phase == Phase::LocalTakes ? Seat::Local : Seat::Opponent;
    ASSERT_TRUE(game.Apply(Move::TakeStock(seat), Origin::Arrived));
    ASSERT_TRUE(game.Apply(Move::Discard(seat, 1), Origin::Arrived));
  }
  Here(game, Move::TakeStock(Seat::Local));
}

const Case kCases[] = {
    {"dealt", kKnockDeal, {}, [](Game&) {}, {.confirms = Confirmation::Begin}, {}},
    {"dealt at a LAN client", kKnockDeal, {LanRole::Client}, [](Game&) {}, {}, {.confirms = Confirmation::Begin}},
    {"dealt at the relay's second seat", kKnockDeal, {LanRole::Alone, true, false}, [](Game&) {}, {},
     {.confirms = Confirmation::Begin}},
    {"local takes", kKnockDeal, {}, PressMainButton, {.takes = true}, {}},
    {"local discards", kKnockDeal, {},
     [](Game& game) {
       PressMainButton(game);
       Here(game, Move::TakePile(Seat::Local));
     },
     {.discards = true, .knocks = {"TC", "KD"}}, {}},
    {"opponent takes", kKnockDeal, {},
     [](Game& game) {
       PressMainButton(game);
       Here(game, Move::TakeStock(Seat::Local));
       Here(game, Move::Discard(Seat::Local, 1));
     },
     {}, {.takes = true}},
    {"opponent discards", kKnockDeal, {},
     [](Game& game) {
       PressMainButton(game);
       Here(game, Move::TakeStock(Seat::Local));
       Here(game, Move::Discard(Seat::Local, 1));
       Here(game, Move::TakeStock(Seat::Opponent));
     },
     {}, {.discards = true}},
    {"knocked", kKnockDeal, {},
     [](Game& game) {
       PressMainButton(game);
       Knock(game, "KD");
     },
     {.confirms = Confirmation::DealEnd}, {}},
    {"dead deal", kKnockDeal, {LanRole::Host},
     [](Game& game) {
       PressMainButton(game);
       DownToTwoInStock(game);
       // The case expects this discard with two cards left in the stock to end the deal without a
       // knock, so each seat owes a DealEnd confirmation.
       Here(game, Move::Discard(Seat::Local, 1));
     },
     {.confirms = Confirmation::DealEnd}, {.confirms = Confirmation::DealEnd}},
    {"deal scored", kKnockDeal, {},
     [](Game& game) {
       PressMainButton(game);
       Knock(game, "KD");
       PressMainButton(game);
     },
     {.confirms = Confirmation::NextDeal}, {}},
    {"match decided", kGinDeal, {},
     [](Game& game) {
       PressMainButton(game);
       // After taking JD from the pile, the local seat's AH 2H 3H 4H, 5S 6S 7S and 8D 9D TD JD
       // meld every card except AH, so knocking with AH is gin.
       Knock(game, "AH");
       PressMainButton(game);
     },
     {.confirms = Confirmation::MatchEnd}, {}},
    {"match closed", kGinDeal, {},
     [](Game& game) {
       PressMainButton(game);
       Knock(game, "AH");
       PressMainButton(game);
       // The second press closes the decided match, after which the case expects no move from
       // either seat.
       PressMainButton(game);
     },
     {}, {}},
    {"stopped", kKnockDeal, {},
     [](Game& game) {
       PressMainButton(game);
       // Breaking off to Stopped leaves neither seat any legal move.
       game.BreakOff(Phase::Stopped);
     },
     {}, {}},
};

TEST(MoveTest, LegalMovesInEachPhaseAndIllegalMovesChangeNothing) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Listener listener;
    const Deck deck = DeckStartingWith(c.deck);
    Game game(listener, listener, [deck] { return deck; });
    game.SetMode(c.mode);
    game.StartDeal(false);
    // A seat that waits for the deal from the far side is handed the same deck in encoded form, so
    // every case plays the same cards.
    if (game.state().awaiting_deal) ASSERT_TRUE(game.ReceiveDeal(EncodeDeal(deck, RulesVariant::Classic)));
    c.reach(game);
    const DealState& state = game.state();
    EXPECT_EQ(LegalMoves(state, Seat::Local), Expected(state, Seat::Local, c.local));
    EXPECT_EQ(LegalMoves(state, Seat::Opponent), Expected(state, Seat::Opponent, c.opponent));

    // `state` is a reference into the game, so this copy is what the checks below compare against
    // after the refused moves.
    const DealState before = state;
    const int calls = listener.calls;
    for (const Move& move : EveryMove()) {
      const std::vector<Move> legal = LegalMoves(state, move.seat);
      const bool listed = std::find(legal.begin(), legal.end(), move) != legal.end();
      // IsLegal must agree with LegalMoves for every named move, whether it is legal or not.
      EXPECT_EQ(IsLegal(state, move), listed);
      if (listed) continue;
      // A move that is not legal must be refused both when made here and when it arrives from the
      // far side.
      for (Origin origin : {Origin::Here, Origin::Arrived}) EXPECT_FALSE(game.Apply(move, origin));
    }
    EXPECT_EQ(listener.calls, calls) << "nothing drawn, sounded or reported";
    EXPECT_EQ(state.phase, before.phase);
    EXPECT_EQ(state.begun, before.begun);
    EXPECT_EQ(state.table.pile.count, before.table.pile.count);
    EXPECT_EQ(state.table.stock.count, before.table.stock.count);
    EXPECT_EQ(state.table.knock_place, before.table.knock_place);
    EXPECT_EQ(state.match_totals, before.match_totals);
    for (Seat seat : {Seat::Opponent, Seat::Local}) {
      EXPECT_EQ(testing::SlotsOf(state.hand(seat)), testing::SlotsOf(before.hand(seat)));
    }
  }
}

// Playing as host, pressing the main button reports the local Begin confirmation. Later, only a
// move applied with Origin::Here reaches ReportMove, and an arrived move is applied without being
// reported back.
TEST(MoveTest, OnlyMovesMadeHereAreReported) {
  struct Reports : MoveReports {
    std::vector<Move> reported;
    void ReportMove(const Move& move, CardCode) override { reported.push_back(move); }
  };
  for (Origin origin : {Origin::Here, Origin::Arrived}) {
    Reports reports;
    TableView view;
    const Deck deck = DeckStartingWith(kKnockDeal);
    Game game(reports, view, [deck] { return deck; });
    game.SetMode({LanRole::Host});
    game.StartDeal(false);
    PressMainButton(game);
    EXPECT_EQ(reports.reported, std::vector<Move>{Move::Confirm(Seat::Local, Confirmation::Begin)});
    reports.reported.clear();
    ASSERT_TRUE(game.Apply(Move::TakePile(Seat::Local), origin));
    EXPECT_EQ(reports.reported, origin == Origin::Here ? std::vector<Move>{Move::TakePile(Seat::Local)}
                                                       : std::vector<Move>{});
  }
}

// MoveOf turns a decision's kind and slot into the move of the same kind for the given seat.
TEST(MoveTest, ADecisionStandsForTheSameMove) {
  EXPECT_EQ(MoveOf(Seat::Opponent, {Decision::Kind::TakePile}), Move::TakePile(Seat::Opponent));
  EXPECT_EQ(MoveOf(Seat::Local, {Decision::Kind::TakeStock}), Move::TakeStock(Seat::Local));
  EXPECT_EQ(MoveOf(Seat::Local, {Decision::Kind::Discard, 4}), Move::Discard(Seat::Local, 4));
  EXPECT_EQ(MoveOf(Seat::Opponent, {Decision::Kind::Knock, 7}), Move::Knock(Seat::Opponent, 7));
}

}  // namespace
}  // namespace brisknot::engine
