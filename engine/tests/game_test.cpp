/*
 * Drives Game through whole deals against a Recorder that receives both the move reports and the
 * table view calls, logging each call as a string the tests search for. The fixture builds a deck
 * whose first 21 cards are fixed, sets mode and rules variant, starts the deal and presses the
 * main button. Tests then feed moves through Play; moves marked Arrived come from the other side
 * and are not reported back. The tests cover who opens or receives deals in LAN and tournament
 * modes, turn order, knock limits, dead deals, scoring to the match end and a broken-off match.
 */
#include "engine/game.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/hand_analysis.h"
#include "engine/turns.h"
#include "engine/tests/test_hands.h"

namespace brisknot::engine {
namespace {

using testing::Card;
using testing::DeckStartingWith;

// Records what the table and the network would be told.
class Recorder : public MoveReports, public TableView {
 public:
  std::vector<std::string> log;
  std::vector<DealResult> results;
  std::vector<Happening> heard;
  // Called from every FlyCard, so a test can try to start other operations while a card is in
  // flight.
  std::function<void()> during_flight;

  // Logs only the text's length, so a test checks a deal's encoded size without its content.
  void ReportDeal(std::string_view text) override { log.push_back("report deal " + std::to_string(text.size())); }
  // Takes, discards and knocks return from inside the switch. A Confirm falls out of it and is
  // logged by using its confirmation's integer value as an index into words, so that array must
  // follow the confirmations' enum order.
  void ReportMove(const Move& move, CardCode card) override {
    switch (move.kind) {
      case Move::Kind::TakePile:
        return log.push_back("report take 1");
      case Move::Kind::TakeStock:
        return log.push_back("report take 2");
      case Move::Kind::Discard:
        return log.push_back("report discard " + ToAscii(card));
      case Move::Kind::Knock:
        return log.push_back("report knock " + std::to_string(move.slot));
      case Move::Kind::Confirm:
        break;
    }
    const char* const words[] = {"report begin", "report deal end", "report next deal", "report match end"};
    log.push_back(words[static_cast<int>(move.confirms)]);
  }
  void Announce(Happening happening) override {
    log.push_back("happening " + std::to_string(static_cast<int>(happening)));
    heard.push_back(happening);
  }
  void FlyCard(CardCode shown, CardPlace, CardPlace) override {
    // A face-down card logs as 00, which is how the tests tell the opponent's stock draw from a
    // shown card.
    log.push_back("fly " + std::string(shown == CardCode::FaceDown() ? "00" : ToAscii(shown)));
    if (during_flight) during_flight();
  }
  void ShowDealResult(const DealResult& result) override { results.push_back(result); }
  void SetMainButton(ButtonCaption caption, bool enabled) override { Button("main", caption, enabled); }
  void SetSecondButton(ButtonCaption caption, bool enabled) override { Button("second", caption, enabled); }
  // Logged as the button's name, the caption's integer value, then on or off, which is the form
  // the broken-off test searches for.
  void Button(const std::string& which, ButtonCaption caption, bool enabled) {
    log.push_back(which + " " + std::to_string(static_cast<int>(caption)) + (enabled ? " on" : " off"));
  }

  bool Said(const std::string& entry) const { return std::find(log.begin(), log.end(), entry) != log.end(); }
  bool Heard(Happening happening) const { return std::find(heard.begin(), heard.end(), happening) != heard.end(); }
};

// Seat 1 is dealt the first ten cards, seat 2 the next ten, then the upcard.
constexpr const char* kHighCardsNoMelds = "KC QS JH TS 9C 8C 6H 5D 4C 3C";
// Runs AH-3H, 4S-6S and 7D-9D with TC loose, so ten points of deadwood.
constexpr const char* kLocalNineMelded = "AH 2H 3H 4S 5S 6S 7D 8D 9D TC";

class GameTest : public ::testing::Test {
 protected:
  void Deal(const std::string& opponent, const std::string& local, const std::string& upcard,
            PlayMode mode = {}, RulesVariant variant = RulesVariant::Classic) {
    // The opponent gets the first ten cards, the local seat the next ten, then the upcard; the
    // rest follow in the order DeckStartingWith gives them.
    const Deck deck = DeckStartingWith(opponent + " " + local + " " + upcard);
    game_ = std::make_unique<Game>(events_, events_, [deck] { return deck; });
    game_->SetMode(mode);
    game_->SetVariant(variant);
    game_->StartDeal(false);
    PressMainButton(*game_);
  }
  bool Play(const Move& move, Origin origin = Origin::Here) { return game_->Apply(move, origin); }
  int SlotOf(Seat seat, const std::string& card) const {
    for (int slot = 1; slot <= 11; ++slot) {
      if (state().hand(seat).slot(slot).code == Card(card)) return slot;
    }
    return 0;
  }
  const DealState& state() const { return game_->state(); }
  // Both seats draw from the stock and discard their first card until three
  // cards are left; the local player, who opened, is then to draw.
  void PlayDownToThreeInStock() {
    // From 31 cards this loop makes 28 draws, an even number, so the turn is back with the local
    // seat that opened; its draw then leaves 2.
    while (state().table.stock.count > 3) {
      const Seat seat = state().phase == Phase::LocalTakes ? Seat::Local : Seat::Opponent;
      Play(Move::TakeStock(seat), Origin::Arrived);
      // Slot 1 holds a card once the seat has eleven, so each of these discards is accepted.
      Play(Move::Discard(seat, 1), Origin::Arrived);
    }
    ASSERT_EQ(state().phase, Phase::LocalTakes);
    Play(Move::TakeStock(Seat::Local), Origin::Arrived);
    ASSERT_EQ(state().table.stock.count, 2);
  }

  Recorder events_;
  std::unique_ptr<Game> game_;
};

TEST_F(GameTest, OpenerAlternatesFromTheHostsSide) {
  struct Case {
    PlayMode mode;
    // The third PlayMode flag, used here only with tournament play, decides the opener the way
    // LanRole does: clear, the opponent opens first, as for a client.
    Phase first, second;
  } cases[] = {
      {{}, Phase::LocalTakes, Phase::OpponentTakes},
      {{LanRole::Host}, Phase::LocalTakes, Phase::OpponentTakes},
      {{LanRole::Client}, Phase::OpponentTakes, Phase::LocalTakes},
      {{LanRole::Alone, true, true}, Phase::LocalTakes, Phase::OpponentTakes},
      {{LanRole::Alone, true, false}, Phase::OpponentTakes, Phase::LocalTakes},
  };
  std::mt19937 random(3);
  const std::string deal_string = EncodeDeal(ShuffleDeck(random), RulesVariant::Oklahoma);
  for (const Case& c : cases) {
    Game game(events_, events_);
    game.SetMode(c.mode);
    game.StartDeal(false);
    // A client or tournament game waits for a deal string instead of shuffling. Begun therefore
    // stays NotDealt until ReceiveDeal, which also adopts the variant encoded in the string.
    const bool receives = c.mode.lan == LanRole::Client || c.mode.tournament;
    if (receives) {
      EXPECT_EQ(game.state().begun, Begun::NotDealt);
      ASSERT_TRUE(game.ReceiveDeal(deal_string));
      EXPECT_EQ(game.state().table.variant, RulesVariant::Oklahoma);
    }
    EXPECT_EQ(game.state().deal_counter, 1);
    EXPECT_EQ(game.state().phase, c.first);
    if (receives) {
      ASSERT_TRUE(game.ReceiveDeal(deal_string));
    } else {
      // StartDeal(true) starts the following deal; the counter then reads 2 and the opener has
      // swapped.
      game.StartDeal(true);
    }
    EXPECT_EQ(game.state().deal_counter, 2);
    EXPECT_EQ(game.state().phase, c.second);
  }
}

TEST_F(GameTest, ClientTakesTheMirroredDealAndRefusesAMalformedOne) {
  std::mt19937 random(21);
  const Deck deck = ShuffleDeck(random);
  Game client(events_, events_);
  client.SetMode({LanRole::Client});
  // Before StartDeal there is no match, so any deal is refused.
  EXPECT_FALSE(client.ReceiveDeal(EncodeDeal(deck, RulesVariant::Classic))) << "no match on the table yet";
  client.StartDeal(false);
  // A malformed string is refused, and the client keeps waiting for a good one.
  EXPECT_FALSE(client.ReceiveDeal("b12"));
  EXPECT_TRUE(client.state().awaiting_deal);
  ASSERT_TRUE(client.ReceiveDeal(EncodeDeal(deck, RulesVariant::Classic)));
  // The client takes the deal mirrored. deck[0], which a dealing game gives its opponent, is in
  // the client's own hand, and deck[10] is in the opponent's.
  EXPECT_TRUE(HandHolds(client.state().hand(Seat::Local), deck[0].code));
  EXPECT_TRUE(HandHolds(client.state().hand(Seat::Opponent), deck[10].code));
  PressMainButton(client);
  EXPECT_EQ(client.state().begun, Begun::Dealt) << "only the host begins";
  // The host's Begin, arriving as a confirm, is what starts play.
  client.Apply(Move::Confirm(Seat::Opponent, Confirmation::Begin), Origin::Arrived);
  EXPECT_EQ(client.state().begun, Begun::Running);
  EXPECT_FALSE(client.ReceiveDeal(EncodeDeal(ShuffleDeck(random), RulesVariant::Classic))) << "not in the middle of a deal";
  EXPECT_TRUE(HandHolds(client.state().hand(Seat::Local), deck[0].code));
}

TEST_F(GameTest, OnlyTheRelaysFirstSeatBeginsAndItsBeginIsReported) {
  struct Case {
    bool first_seat;
    Begun after_press;
    bool reported;
  } cases[] = {{true, Begun::Running, true}, {false, Begun::Dealt, false}};
  std::mt19937 random(5);
  const std::string deal_string = EncodeDeal(ShuffleDeck(random), RulesVariant::Classic);
  for (const Case& c : cases) {
    events_.log.clear();
    Game game(events_, events_);
    // Tournament play with the first-seat flag set or clear; the same deal string serves both
    // cases.
    game.SetMode({LanRole::Alone, true, c.first_seat});
    game.StartDeal(false);
    ASSERT_TRUE(game.ReceiveDeal(deal_string));
    PressMainButton(game);
    EXPECT_EQ(game.state().begun, c.after_press) << c.first_seat;
    EXPECT_EQ(events_.Said("report begin"), c.reported) << c.first_seat;
    game.Apply(Move::Confirm(Seat::Opponent, Confirmation::Begin), Origin::Arrived);
    EXPECT_EQ(game.state().begun, Begun::Running) << "the relayed begin starts play";
  }
}

TEST_F(GameTest, ActionsOutOfTurnAreIgnored) {
  // An empty prefix leaves the whole deck in DeckStartingWith's order.
  const Deck deck = DeckStartingWith("");
  Game game(events_, events_, [deck] { return deck; });
  game.StartDeal(false);
  EXPECT_FALSE(game.Apply(Move::TakeStock(Seat::Local), Origin::Here));
  EXPECT_EQ(game.state().phase, Phase::LocalTakes) << "before To Begin";
  PressMainButton(game);
  EXPECT_FALSE(game.Apply(Move::TakeStock(Seat::Opponent), Origin::Arrived));
  EXPECT_FALSE(game.Apply(Move::Knock(Seat::Local, 3), Origin::Here));
  EXPECT_FALSE(game.Apply(Move::Discard(Seat::Local, 3), Origin::Here));
  EXPECT_EQ(game.state().phase, Phase::LocalTakes);
  // 52 less the 20 dealt cards and the upcard: nothing has been drawn.
  EXPECT_EQ(game.state().table.stock.count, 31);
  EXPECT_TRUE(game.Apply(Move::TakeStock(Seat::Local), Origin::Here));
  EXPECT_EQ(game.state().phase, Phase::LocalDiscards);
  EXPECT_FALSE(game.Apply(Move::Discard(Seat::Local, 0), Origin::Here));
  EXPECT_EQ(game.state().phase, Phase::LocalDiscards) << "no card named";
}

TEST_F(GameTest, TakeAndDiscardMoveCardsAndReportOnlyMovesMadeHere) {
  Deal(kHighCardsNoMelds, kLocalNineMelded, "KH", {LanRole::Host});
  // The host reports each deal it makes; 314 is the encoded text's length as ReportDeal logs it.
  EXPECT_TRUE(events_.Said("report deal 314"));
  Play(Move::TakePile(Seat::Local));
  EXPECT_EQ(state().phase, Phase::LocalDiscards);
  // The upcard was the whole pile, so taking it empties the pile.
  EXPECT_EQ(state().table.pile.count, 0);
  EXPECT_EQ(state().hand(Seat::Local).count, 11);
  EXPECT_TRUE(events_.Said("report take 1"));
  EXPECT_TRUE(events_.Said("fly KH"));

  // The card just taken from the pile may go straight back.
  Play(Move::Discard(Seat::Local, SlotOf(Seat::Local, "KH")));
  EXPECT_TRUE(events_.Said("report discard KH"));
  EXPECT_EQ(state().table.pile.Top().code, Card("KH"));
  EXPECT_EQ(state().table.log.entries[0], Card("KH"));
  EXPECT_EQ(state().phase, Phase::OpponentTakes);

  events_.log.clear();
  Play(Move::TakeStock(Seat::Opponent), Origin::Arrived);
  EXPECT_EQ(state().phase, Phase::OpponentDiscards);
  EXPECT_EQ(state().table.stock.count, 30);
  EXPECT_TRUE(events_.Said("fly 00")) << "the opponent's stock card flies face down";
  // Arrived moves are applied without any report line, so no log entry starts with report.
  EXPECT_EQ(std::count_if(events_.log.begin(), events_.log.end(), [](auto& e) { return e.rfind("report", 0) == 0; }),
            0);
}

TEST_F(GameTest, DiscardWithTwoCardsLeftInTheStockEndsTheDealDead) {
  Deal(kHighCardsNoMelds, kLocalNineMelded, "KH", {LanRole::Host});
  PlayDownToThreeInStock();
  const int pile = state().table.pile.count;
  // The local seat holds eleven cards with two left in the stock, so this discard ends the deal
  // dead. The card stays in hand and the pile is unchanged.
  Play(Move::Discard(Seat::Local, 1), Origin::Arrived);
  EXPECT_EQ(state().phase, Phase::DealEnded);
  EXPECT_TRUE(state().dead_deal);
  EXPECT_EQ(state().hand(Seat::Local).count, 11) << "the discarder keeps the card";
  EXPECT_EQ(state().table.pile.count, pile);
  EXPECT_TRUE(events_.Heard(Happening::DeadDeal));

  PressMainButton(*game_);
  EXPECT_EQ(state().phase, Phase::DealScored);
  EXPECT_TRUE(events_.Said("report deal end"));
  ASSERT_EQ(events_.results.size(), 1u);
  EXPECT_TRUE(events_.results[0].dead);
  // A dead deal scores nothing for either seat.
  EXPECT_EQ(state().match_totals, (std::array<int, 2>{0, 0}));
  PressMainButton(*game_);
  // The local seat opened this deal, so the opponent takes first in the next one.
  EXPECT_EQ(state().phase, Phase::OpponentTakes) << "the other seat opens the next deal";
}

TEST_F(GameTest, KnockWithTheLastTwoStockCardsIsStillAllowed) {
  Deal(kHighCardsNoMelds, kLocalNineMelded, "KH", {LanRole::Host});
  PlayDownToThreeInStock();
  // Knocking is accepted at the same point where a discard would end the deal dead.
  ASSERT_TRUE(Play(Move::Knock(Seat::Local, 1), Origin::Arrived));
  EXPECT_EQ(state().phase, Phase::DealEnded);
  EXPECT_FALSE(state().dead_deal);
  // 2 is the local seat's number, the seat dealt the second ten cards.
  EXPECT_EQ(state().knocker, 2);
}

TEST_F(GameTest, KnockIsRefusedAboveTheLimit) {
  Deal(kHighCardsNoMelds, kLocalNineMelded, "KD");
  // Taking KD gives the eleven cards of kLocalNineMelded plus KD.
  Play(Move::TakePile(Seat::Local));
  EXPECT_TRUE(game_->CanKnock());
  const int ace = SlotOf(Seat::Local, "AH");
  // Knocking with AH breaks the heart run and leaves 2H 3H TC KD, which is 25 points and over the
  // limit.
  EXPECT_FALSE(Play(Move::Knock(Seat::Local, ace)));
  EXPECT_EQ(state().phase, Phase::LocalDiscards);
  EXPECT_TRUE(state().table.knock_place.IsEmpty());

  EXPECT_TRUE(Play(Move::Knock(Seat::Local, SlotOf(Seat::Local, "KD"))));  // leaves exactly the limit, 10
  EXPECT_EQ(state().phase, Phase::DealEnded);
  EXPECT_EQ(state().table.knock_place, Card("KD"));
  EXPECT_TRUE(events_.Heard(Happening::Knocked));
}

TEST_F(GameTest, StraightAcceptsOnlyGin) {
  // Same hand as the knock-limit test: the ten points left after KD would knock in Classic, but
  // not in Straight.
  Deal(kHighCardsNoMelds, kLocalNineMelded, "KD", {}, RulesVariant::Straight);
  Play(Move::TakePile(Seat::Local));
  EXPECT_FALSE(game_->CanKnock());
  EXPECT_FALSE(Play(Move::Knock(Seat::Local, SlotOf(Seat::Local, "KD"))));
  EXPECT_EQ(state().phase, Phase::LocalDiscards);
}

TEST_F(GameTest, NoOperationRunsInsideAnotherOnesFlight) {
  Deal(kHighCardsNoMelds, kLocalNineMelded, "KD");
  // Each nested call would change the state if it ran during a flight; the checks below show that
  // none did.
  events_.during_flight = [&] {
    ComputerOpponentStep(*game_);
    Play(Move::TakeStock(Seat::Local));
    PressMainButton(*game_);
  };
  Play(Move::TakeStock(Seat::Local));
  EXPECT_EQ(state().phase, Phase::LocalDiscards);
  // Only the local seat's own draw came off the stock: 31 less one.
  EXPECT_EQ(state().table.stock.count, 30);
  Play(Move::Discard(Seat::Local, 1));
  EXPECT_EQ(state().phase, Phase::OpponentTakes) << "the computer did not move during the flight";
  EXPECT_EQ(state().hand(Seat::Opponent).count, 10);
}

TEST_F(GameTest, ComputerMakesOneMovePerTimerStep) {
  Deal(kHighCardsNoMelds, kLocalNineMelded, "KD");
  Play(Move::TakeStock(Seat::Local));
  Play(Move::Discard(Seat::Local, 1));
  ASSERT_EQ(state().phase, Phase::OpponentTakes);
  // Each call makes exactly one move: first the take, then the discard that hands the turn back.
  ComputerOpponentStep(*game_);
  EXPECT_EQ(state().phase, Phase::OpponentDiscards);
  EXPECT_EQ(state().hand(Seat::Opponent).count, 11);
  ComputerOpponentStep(*game_);
  EXPECT_EQ(state().phase, Phase::LocalTakes);
  EXPECT_EQ(state().hand(Seat::Opponent).count, 10);
}

TEST_F(GameTest, GinScoresDeadwoodPlusBonusAndAHundredEndsTheMatch) {
  struct Case {
    const char* opponent;
    int score;
    Phase phase;
  } cases[] = {
      {kHighCardsNoMelds, 75 + kGinBonus, Phase::MatchDecided},
      {"2D 2S JH TS 9C 8C 6H 5D 4S 3C", 59 + kGinBonus, Phase::DealScored},
  };
  for (const Case& c : cases) {
    events_.log.clear();
    // Taking JD gives the runs AH-4H, 5S-7S and 8D-JD; knocking AH then leaves 2H-4H as a run, so
    // the local seat goes gin.
    Deal(c.opponent, "AH 2H 3H 4H 5S 6S 7S 8D 9D TD", "JD");
    Play(Move::TakePile(Seat::Local));
    Play(Move::Knock(Seat::Local, SlotOf(Seat::Local, "AH")));
    PressMainButton(*game_);
    EXPECT_EQ(state().phase, c.phase);
    EXPECT_EQ(state().match_totals[SeatIndex(Seat::Local)], c.score);
    EXPECT_EQ(state().match_difference, c.score);
    const DealResult& result = events_.results.back();
    EXPECT_EQ(result.gin_bonus, kGinBonus);
    EXPECT_EQ(result.undercut_bonus, 0);
    EXPECT_EQ(result.local_score, c.score);
    EXPECT_EQ(result.deadwood_local, 0);
    EXPECT_TRUE(events_.Heard(Happening::GinScored));
    EXPECT_TRUE(events_.Heard(Happening::LocalScored));
  }
}

TEST_F(GameTest, ClosingTheMatchFreezesTheDifferenceAndFreesTheTable) {
  Deal(kHighCardsNoMelds, "AH 2H 3H 4H 5S 6S 7S 8D 9D TD", "JD");
  // A general score of 40 before the match; closing adds the frozen difference of 100, giving 140.
  game_->SetGeneralScoreBefore(40);
  Play(Move::TakePile(Seat::Local));
  Play(Move::Knock(Seat::Local, SlotOf(Seat::Local, "AH")));
  PressMainButton(*game_);
  ASSERT_EQ(state().phase, Phase::MatchDecided);
  PressMainButton(*game_);
  EXPECT_EQ(state().phase, Phase::MatchClosed);
  EXPECT_TRUE(state().match_over);
  EXPECT_EQ(state().match_difference, 100);
  EXPECT_EQ(state().general_score_now, 140);
  EXPECT_TRUE(events_.Heard(Happening::MatchWon));
  game_->LeaveTable();
  EXPECT_FALSE(state().table_active);
}

// A stopped tournament game keeps its cards and scores; it takes no move
// more, and "Exit to menu" is the way out.
TEST_F(GameTest, ABrokenOffMatchIsOverWhereItStandsWithOnlyTheWayOut) {
  // Both break-off phases go through the same checks, each on a fresh deal.
  for (const Phase phase : {Phase::MatchClosed, Phase::Stopped}) {
    Deal(kHighCardsNoMelds, kLocalNineMelded, "JD");
    ASSERT_EQ(state().phase, Phase::LocalTakes);
    const DealTable before = state().table;
    events_.log.clear();
    game_->BreakOff(phase);
    EXPECT_TRUE(state().match_over);
    EXPECT_EQ(state().phase, phase);
    // Only the second button, Exit to menu, stays enabled; the main button shows OK disabled.
    EXPECT_TRUE(events_.Said("main " + std::to_string(static_cast<int>(ButtonCaption::Ok)) + " off"));
    EXPECT_TRUE(events_.Said("second " + std::to_string(static_cast<int>(ButtonCaption::ExitToMenu)) + " on"));
    EXPECT_TRUE(LegalMoves(state(), Seat::Local).empty());
    EXPECT_TRUE(LegalMoves(state(), Seat::Opponent).empty());
    // These moves and the button press are ignored: hand, stock and phase all match the state
    // before.
    Play(Move::TakeStock(Seat::Local));
    Play(Move::TakePile(Seat::Local));
    PressMainButton(*game_);
    EXPECT_EQ(state().table.hand(Seat::Local).count, before.hand(Seat::Local).count);
    EXPECT_EQ(state().table.stock.count, before.stock.count);
    EXPECT_EQ(state().phase, phase);
  }
}

}  // namespace
}  // namespace brisknot::engine
