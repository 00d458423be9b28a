#pragma once

#include "deal_table.h"

namespace brisknot::engine {

// Where a flying card starts or lands.
struct CardPlace {
  enum class Kind { Stock, DiscardPile, KnockPlace, Hand };
  Kind kind;
  Seat seat = Seat::Local;  // for Kind::Hand
  int slot = 0;             // 1..11, for Kind::Hand
};

// What a button of the table offers; the table words it.
enum class ButtonCaption { ToBegin, Ok, NextRound, ToSumUp, ExitToMenu };

// What happened on the table that the player should hear of; the table
// chooses the sound.
enum class Happening {
  Dealt,
  CardSelected,
  CardDeselected,
  CardTaken,
  CardDiscarded,
  MeldsGrew,      // a take of the local player added meld cards
  KnockPossible,  // the knock place shows that the local player can knock
  Knocked,
  WrongMove,
  DeadDeal,
  GinScored,
  OpponentScored,
  LocalScored,
  MatchLost,
  MatchWon,
};
inline constexpr Happening kAllHappenings[] = {
    Happening::Dealt,          Happening::CardSelected, Happening::CardDeselected, Happening::CardTaken,
    Happening::CardDiscarded,  Happening::MeldsGrew,    Happening::KnockPossible,  Happening::Knocked,
    Happening::WrongMove,      Happening::DeadDeal,     Happening::GinScored,      Happening::OpponentScored,
    Happening::LocalScored,    Happening::MatchLost,    Happening::MatchWon,
};

// What the result panel in the middle of the table shows after a deal.
struct DealResult {
  bool dead = false;  // the panel reads "Dead heat..." alone
  Seat knocker = Seat::Opponent;
  int deadwood_opponent = 0;  // after the layoff when that seat defended
  int deadwood_local = 0;
  int undercut_bonus = 0;  // 25 or 0
  int gin_bonus = 0;       // 25 when the knocker went gin, else 0
  int local_score = 0;     // the local seat's deal score minus the opponent's
};

// What the table shows of the engine's operations: drawing, flights, panels,
// happenings, buttons and the play timer. Each operation calls these in the
// order the player must see them. Every call has a silent default, so a
// headless game (tests, tools, bots) implements none of them.
class TableView {
 public:
  virtual ~TableView() = default;

  // DrawPiles also draws the knock place, with its can-knock picture while
  // the local player is to discard.
  virtual void DrawPiles() {}
  virtual void DrawHand(Seat /*seat*/, bool /*face_up*/) {}
  virtual void DrawScores() {}
  virtual void ShowWaitingForDeal() {}
  virtual void ShowDealResult(const DealResult& /*result*/) {}
  virtual void ShowMatchResult(bool /*won*/, int /*difference*/) {}
  // Returns once the card has landed.
  virtual void FlyCard(CardCode /*shown*/, CardPlace /*from*/, CardPlace /*to*/) {}
  virtual void Announce(Happening /*happening*/) {}

  virtual void SetMainButton(ButtonCaption /*caption*/, bool /*enabled*/) {}
  virtual void SetSecondButton(ButtonCaption /*caption*/, bool /*enabled*/) {}
  // The 200 ms step that lets the computer move.
  virtual void SetPlayTimerRunning(bool /*running*/) {}
  // A recorded game captures the finished table.
  virtual void CaptureFinishedTable() {}
};

}  // namespace brisknot::engine
