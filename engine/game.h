#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "deal_record.h"
#include "deal_state.h"
#include "deck.h"
#include "decision_maker.h"
#include "move.h"
#include "move_reports.h"
#include "table_view.h"

namespace brisknot::engine {

// One match on the table: the phase machine of the deals and every operation
// that moves a card. Play goes on by Moves alone, whoever makes them: the
// local player through the table, the computer opponent, a bot, a LAN peer or
// the tournament relay; only the moves made here are reported. A move the
// rules do not allow now (see LegalMoves) is ignored.
//
// Operations never run inside one another's card flights: a move that
// arrives while an operation is still drawing is ignored.
class Game {
 public:
  using DeckSource = std::function<Deck()>;

  Game(MoveReports& reports, TableView& view, DeckSource shuffle = [] { return ShuffleDeck(); });
  // A game whose moves are reported to nobody: against the computer, or headless.
  explicit Game(TableView& view, DeckSource shuffle = [] { return ShuffleDeck(); });

  const DealState& state() const { return state_; }
  void SetMode(PlayMode mode) { state_.mode = mode; }
  // The rules of the deals this computer deals from now on.
  void SetVariant(RulesVariant variant) { variant_ = variant; }
  // The local player's accumulated score when the match begins.
  // Seat 1's name on its banner, Windows-1251; a game against the computer
  // names it "PC" itself.
  void SetOpponentName(std::string name) { state_.opponent_name = std::move(name); }
  void SetGeneralScoreBefore(int score) { state_.general_score_before = state_.general_score_now = score; }

  void StartDeal(bool next_deal);
  // The deal string of a LAN host or the tournament relay. False when it is
  // malformed or not awaited; nothing changes then.
  bool ReceiveDeal(std::string_view deal_string);
  // Plays `move` when the rules allow it now. False when it was not played:
  // not legal, or another operation is still running.
  bool Apply(const Move& move, Origin origin);
  // A match stopped from outside (the other seat left or ran out of time, the
  // own clock ran out, the line went): it is over where it stands, in
  // `phase`, and only "Exit to menu" is left.
  void BreakOff(Phase phase);
  void LeaveTable();

  // Who decides for a computer seat in DecideFor; the standard computer
  // player unless set.
  void SetDecisionMaker(Seat seat, std::shared_ptr<DecisionMaker> maker);
  // What `seat` sees of the deal now; a decision maker decides on it alone.
  SeatSight Sight(Seat seat) const;
  const DealRecord& record() const { return record_; }
  // The move the seat's decision maker chooses now: one take, or one discard
  // or knock. Nothing when the seat is not to act or an operation is running.
  std::optional<Move> DecideFor(Seat seat);

  // Whether the local player, holding eleven cards, could knock by giving up
  // some card. The table shows it on the knock place.
  bool CanKnock();

  static constexpr int kFromPile = 1;
  static constexpr int kFromStock = 2;

 private:
  template <typename Operation>
  void Run(Operation operation);

  void StartDealNow(bool next_deal);
  void OpenDeal();
  void ApplyNow(const Move& move, bool made_here);
  // Each operation reports a move made here at its own moment, as the far
  // side must see it.
  void ConfirmNow(const Move& move, bool made_here);
  void BeginNow(const Move& move, bool made_here);
  void TakeCardNow(const Move& move, bool made_here);
  void DiscardCardNow(const Move& move, bool made_here);
  void KnockCardNow(const Move& move, bool made_here);
  void FinishDealNow(const Move& move, bool made_here);
  void CloseMatchNow(const Move& move, bool made_here);
  ButtonCaption MainCaption() const;

  bool Playing() const;
  void Analyse(Seat seat);
  void ResetMarks(Seat seat);
  void DrawHand(Seat seat);
  void AddToTotals();
  void UpdateMatchDifference();

  DealState state_;
  DealRecord record_;
  std::array<std::shared_ptr<DecisionMaker>, 2> deciders_;  // by SeatIndex
  MoveReports& reports_;
  TableView& view_;
  DeckSource shuffle_;
  RulesVariant variant_ = RulesVariant::Classic;
  bool busy_ = false;
};

}  // namespace brisknot::engine
