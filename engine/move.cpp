#include "move.h"

#include "move_checks.h"

namespace brisknot::engine {
namespace {

constexpr Phase TakePhase(Seat seat) { return seat == Seat::Opponent ? Phase::OpponentTakes : Phase::LocalTakes; }
constexpr Phase DiscardPhase(Seat seat) {
  return seat == Seat::Opponent ? Phase::OpponentDiscards : Phase::LocalDiscards;
}

bool Leads(const PlayMode& mode, Seat seat) { return LocalLeads(mode) == (seat == Seat::Local); }

bool HoldsCardIn(const DealState& state, Seat seat, int slot) {
  return slot >= 1 && slot <= kHandSlots && !state.hand(seat).slot(slot).code.IsEmpty();
}

}  // namespace

bool LocalLeads(const PlayMode& mode) {
  if (mode.tournament) return mode.tournament_first_seat;
  return mode.lan != LanRole::Client;
}

std::optional<Move> DueConfirmation(const DealState& state, Seat seat) {
  if (!state.table_active) return std::nullopt;
  const bool leads = Leads(state.mode, seat);
  if (state.begun == Begun::Dealt) {
    if (leads) return Move::Confirm(seat, Confirmation::Begin);
    return std::nullopt;
  }
  const bool running = state.begun == Begun::Running;
  switch (state.phase) {
    case Phase::DealEnded:
      if (running && (leads || state.dead_deal)) return Move::Confirm(seat, Confirmation::DealEnd);
      break;
    case Phase::DealScored:
      // The next deal comes from this side's dealing, never as a word from the far side.
      if (leads && seat == Seat::Local) return Move::Confirm(seat, Confirmation::NextDeal);
      break;
    case Phase::MatchDecided:
      if (running && leads) return Move::Confirm(seat, Confirmation::MatchEnd);
      break;
    default:
      break;
  }
  return std::nullopt;
}

bool IsLegal(const DealState& state, const Move& move) {
  const Seat seat = move.seat;
  switch (move.kind) {
    case Move::Kind::TakePile:
      return MayAct(state, TakePhase(seat)) && state.table.pile.count > 0;
    case Move::Kind::TakeStock:
      return MayAct(state, TakePhase(seat)) && state.table.stock.count > 0;
    case Move::Kind::Discard:
      return MayAct(state, DiscardPhase(seat)) && HoldsCardIn(state, seat, move.slot);
    case Move::Kind::Knock:
      return MayAct(state, DiscardPhase(seat)) && IsLegalKnock(state.table, seat, move.slot);
    case Move::Kind::Confirm:
      return DueConfirmation(state, seat) == move;
  }
  return false;
}

std::vector<Move> LegalMoves(const DealState& state, Seat seat) {
  std::vector<Move> moves;
  for (const Move take : {Move::TakePile(seat), Move::TakeStock(seat)}) {
    if (IsLegal(state, take)) moves.push_back(take);
  }
  for (int slot = 1; slot <= kHandSlots; ++slot) {
    for (const Move give_up : {Move::Discard(seat, slot), Move::Knock(seat, slot)}) {
      if (IsLegal(state, give_up)) moves.push_back(give_up);
    }
  }
  if (const auto confirmation = DueConfirmation(state, seat)) moves.push_back(*confirmation);
  return moves;
}

Move MoveOf(Seat seat, const Decision& decision) {
  switch (decision.kind) {
    case Decision::Kind::TakePile:
      return Move::TakePile(seat);
    case Decision::Kind::TakeStock:
      return Move::TakeStock(seat);
    case Decision::Kind::Discard:
      return Move::Discard(seat, decision.slot);
    case Decision::Kind::Knock:
      return Move::Knock(seat, decision.slot);
  }
  return Move::TakeStock(seat);
}

}  // namespace brisknot::engine
