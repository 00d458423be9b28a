#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "deal_state.h"
#include "decision_maker.h"

namespace brisknot::engine {

// What a seat's confirmation closes: the main button's step, or the far
// side's word for it.
enum class Confirmation : std::uint8_t {
  Begin,     // "To Begin": play starts on the dealt cards
  DealEnd,   // the ended deal is scored
  NextDeal,  // "Next round"
  MatchEnd,  // "Sum up": the decided match is closed
};

// One move of one seat: the single way a deal goes on.
struct Move {
  enum class Kind : std::uint8_t { TakePile, TakeStock, Discard, Knock, Confirm };
  Kind kind = Kind::TakeStock;
  Seat seat = Seat::Local;
  int slot = 0;  // Discard and Knock: the slot (1..11) of the card given up
  Confirmation confirms = Confirmation::Begin;  // Confirm only

  static Move TakePile(Seat seat) { return {Kind::TakePile, seat}; }
  static Move TakeStock(Seat seat) { return {Kind::TakeStock, seat}; }
  static Move Discard(Seat seat, int slot) { return {Kind::Discard, seat, slot}; }
  static Move Knock(Seat seat, int slot) { return {Kind::Knock, seat, slot}; }
  static Move Confirm(Seat seat, Confirmation step) { return {Kind::Confirm, seat, 0, step}; }

  friend bool operator==(const Move&, const Move&) = default;
};

// Where a move was made. Only moves made here are reported to the far side;
// the rest arrived: from the LAN peer, the relay, or the computer opponent.
enum class Origin : std::uint8_t { Here, Arrived };

// The side that deals leads the table: the single player, the LAN host, the
// relay's first seat. It begins play and confirms the end of a deal; the
// other side follows its word.
bool LocalLeads(const PlayMode& mode);
// Every move the rules allow `seat` now. A knock is listed only when it stays
// within the knock limit; a confirmation only for the seat that leads it
// (either seat for a dead deal).
std::vector<Move> LegalMoves(const DealState& state, Seat seat);
bool IsLegal(const DealState& state, const Move& move);
// The confirmation `seat` may give now, if any: what its main button does.
std::optional<Move> DueConfirmation(const DealState& state, Seat seat);
// The move a decision maker's answer for `seat` stands for.
Move MoveOf(Seat seat, const Decision& decision);

}  // namespace brisknot::engine
