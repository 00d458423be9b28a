#include "online/relay/turn_clock.h"

namespace brisknot::relay {

using engine::Phase;
using engine::Seat;

std::optional<Seat> SideToAct(const engine::DealState& state) {
  if (!state.table_active || state.match_over || state.begun == engine::Begun::NotDealt) return std::nullopt;
  const Seat first_seat = state.mode.tournament_first_seat ? Seat::Local : Seat::Opponent;
  if (state.begun == engine::Begun::Dealt) return first_seat;
  switch (state.phase) {
    case Phase::LocalTakes:
    case Phase::LocalDiscards:
      return Seat::Local;
    case Phase::OpponentTakes:
    case Phase::OpponentDiscards:
      return Seat::Opponent;
    case Phase::DealEnded:
    case Phase::DealScored:
    case Phase::MatchDecided:
      return first_seat;
    default:
      return std::nullopt;
  }
}

bool TurnClock::Follow(const engine::DealState& state) {
  const std::optional<Seat> side = SideToAct(state);
  const Position position = {side ? static_cast<int>(*side) : 0,
                             static_cast<int>(state.phase),
                             static_cast<int>(state.begun),
                             state.deal_counter,
                             state.table.stock.count,
                             state.table.pile.count,
                             state.hand(Seat::Local).count,
                             state.hand(Seat::Opponent).count};
  if (position == position_ && side == side_) return false;
  position_ = position;
  side_ = side;
  seconds_ = kSeconds;
  return true;
}

TurnClock::Tick TurnClock::TakeSecond() {
  if (!side_ || seconds_ == 0) return Tick::Quiet;
  --seconds_;
  if (*side_ != Seat::Local) return Tick::Quiet;
  if (seconds_ == 0) return Tick::RanOut;
  return seconds_ > kWarningSeconds ? Tick::Normal : Tick::Warning;
}

}  // namespace brisknot::relay
