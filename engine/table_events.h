#pragma once

#include <string_view>

#include "deal_table.h"

namespace brisknot::engine {

// Where a flying card starts or lands.
struct CardPlace {
  enum class Kind { Stock, DiscardPile, KnockPlace, Hand };
  Kind kind;
  Seat seat = Seat::Local;  // for Kind::Hand
  int slot = 0;             // 1..11, for Kind::Hand
};

enum class ButtonCaption { ToBegin, Ok, NextRound, ToSumUp, ExitToMenu };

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

// The engine's only way out: the table draws and sounds what the engine does,
// the network parts send the moves made at this computer. Each operation calls
// these in the order the player must see them. Every call has a silent
// default, so a headless game (tests, tools, bots) implements none of them.
class TableEvents {
 public:
  virtual ~TableEvents() = default;

  // Moves made at this computer, for the LAN peer or the tournament relay.
  virtual void ReportDeal(std::string_view /*deal_string*/) {}
  virtual void ReportBegin() {}
  virtual void ReportTake(int /*source*/) {}
  virtual void ReportDiscard(CardCode /*card*/) {}
  virtual void ReportKnock(int /*slot*/) {}
  virtual void ReportDealEnd() {}
  virtual void ReportMatchEnd() {}
  // The tournament's next deal comes from the relay, on request.
  virtual void RequestNextDeal() {}

  // Drawing. DrawPiles also draws the knock place, with its can-knock picture
  // while the local player is to discard.
  virtual void DrawPiles() {}
  virtual void DrawHand(Seat /*seat*/, bool /*face_up*/) {}
  virtual void DrawScores() {}
  virtual void ShowWaitingForDeal() {}
  virtual void ShowDealResult(const DealResult& /*result*/) {}
  virtual void ShowMatchResult(bool /*won*/, int /*difference*/) {}
  // Returns once the card has landed.
  virtual void FlyCard(CardCode /*shown*/, CardPlace /*from*/, CardPlace /*to*/) {}
  virtual void PlaySound(std::string_view /*name*/) {}

  virtual void SetMainButton(ButtonCaption /*caption*/, bool /*enabled*/) {}
  virtual void SetSecondButton(ButtonCaption /*caption*/, bool /*enabled*/) {}
  // The 200 ms step that lets the computer move.
  virtual void SetPlayTimerRunning(bool /*running*/) {}
  // A recorded game captures the finished table.
  virtual void CaptureFinishedTable() {}
};

}  // namespace brisknot::engine
