#include "server/relay/table_referee.h"

#include "engine/move_checks.h"
#include "wire/protocol/relay_moves.h"

namespace brisknot::server::relay {
namespace {

using engine::Phase;
using engine::Seat;
namespace wire = protocol::relay;

// The relay's seat 1 is the engine's local player.
Seat EngineSeat(int seat) { return seat == 1 ? Seat::Local : Seat::Opponent; }
Phase TakePhase(Seat seat) { return seat == Seat::Local ? Phase::LocalTakes : Phase::OpponentTakes; }
Phase DiscardPhase(Seat seat) { return seat == Seat::Local ? Phase::LocalDiscards : Phase::OpponentDiscards; }

constexpr TableReferee::Judgement kPass{TableReferee::Call::Pass, {}};

TableReferee::Judgement Foul(std::string_view why) { return {TableReferee::Call::Foul, why}; }

}  // namespace

TableReferee::TableReferee(engine::RulesVariant variant) : game_(view_), variant_(variant) {
  game_.SetMode(engine::PlayMode{engine::LanRole::Alone, true, true});
}

void TableReferee::Deal(std::string_view deal_record) {
  if (!dealt_) game_.StartDeal(false);
  dealt_ = true;
  std::string deal(deal_record);
  deal += static_cast<char>('0' + static_cast<int>(variant_));
  game_.ReceiveDeal(deal);
}

bool TableReferee::Decided() const {
  const Phase phase = game_.state().phase;
  return game_.state().table_active && (phase == Phase::MatchDecided || phase == Phase::MatchClosed);
}

bool TableReferee::SummedUp() const { return game_.state().phase == Phase::MatchClosed; }

long long TableReferee::FirstSeatPoints() const { return game_.state().match_difference; }

TableReferee::Judgement TableReferee::Judge(int seat, std::string_view payload) {
  const engine::DealState& state = game_.state();
  if (payload == wire::kNextDeal) {
    if (seat == 1 && state.table_active && state.phase == Phase::DealScored) return {Call::NextDeal, {}};
    return Foul("next deal out of turn");
  }
  if (!payload.empty() && payload.front() == wire::kResult) {
    if (seat != 1 || !SummedUp()) return Foul("result before the match was summed up");
    const auto claimed = wire::ReadResultPayload(payload);
    if (claimed && *claimed == FirstSeatPoints()) return {Call::Result, {}};
    return {Call::Result, "a result record that disagrees with the cards was refused"};
  }
  return PlayMove(seat, payload);
}

// The seats' moves reach this table from the relay, never made here.
void TableReferee::Play(const engine::Move& move) { game_.Apply(move, engine::Origin::Arrived); }

TableReferee::Judgement TableReferee::PlayMove(int seat, std::string_view payload) {
  const auto move = wire::ReadMove(payload);
  if (!move) return Foul("junk");
  const engine::DealState& state = game_.state();
  const Seat mover = EngineSeat(seat);
  switch (move->word) {
    case wire::MoveWord::Begin:
      if (seat != 1 || !state.table_active || state.begun != engine::Begun::Dealt) return Foul("begin out of turn");
      Play(engine::Move::Confirm(mover, engine::Confirmation::Begin));
      return kPass;
    case wire::MoveWord::Take: {
      if (!engine::MayAct(state, TakePhase(mover))) return Foul("take out of turn");
      const bool from_pile = move->source == engine::Game::kFromPile;
      if ((from_pile ? state.table.pile.count : state.table.stock.count) == 0) return Foul("take from nothing");
      Play(from_pile ? engine::Move::TakePile(mover) : engine::Move::TakeStock(mover));
      return kPass;
    }
    case wire::MoveWord::Discard: {
      if (!engine::MayAct(state, DiscardPhase(mover))) return Foul("discard out of turn");
      const int slot = engine::SlotHolding(state.hand(mover), {move->card[0], move->card[1]});
      if (slot == 0) return Foul("discard of a card not held");
      Play(engine::Move::Discard(mover, slot));
      return kPass;
    }
    case wire::MoveWord::Knock:
      if (!engine::MayAct(state, DiscardPhase(mover))) return Foul("knock out of turn");
      if (!engine::IsLegalKnock(state.table, mover, move->slot)) return Foul("knock over the limit");
      Play(engine::Move::Knock(mover, move->slot));
      return kPass;
    case wire::MoveWord::DealEnd:
      // The second seat may confirm a dead deal on its own table; the first
      // seat's confirmation is the one that counts, so its own is no news,
      // however late it arrives.
      if (seat == 2) return {Call::Quiet, {}};
      if (!state.table_active || state.begun != engine::Begun::Running || state.phase != Phase::DealEnded) {
        return Foul("deal end out of turn");
      }
      Play(engine::Move::Confirm(mover, engine::Confirmation::DealEnd));
      return kPass;
    case wire::MoveWord::MatchEnd:
      if (seat != 1 || state.phase != Phase::MatchDecided) return Foul("match end out of turn");
      Play(engine::Move::Confirm(mover, engine::Confirmation::MatchEnd));
      return kPass;
  }
  return Foul("junk");
}

}  // namespace brisknot::server::relay
