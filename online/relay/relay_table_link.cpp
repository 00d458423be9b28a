#include "online/relay/relay_table_link.h"

#include "engine/opponent_moves.h"
#include "wire/protocol/relay_moves.h"
#include "wire/protocol/relay_record.h"

namespace brisknot::relay {
namespace {

using engine::Seat;
namespace framing = protocol::relay;

bool IsMove(std::string_view payload) {
  const auto move = framing::ReadMove(payload);
  return move && (move->word == framing::MoveWord::Take || move->word == framing::MoveWord::Discard ||
                  move->word == framing::MoveWord::Knock);
}

int Digit(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }

}  // namespace

RelayTableLink::RelayTableLink(RelayConnection& connection, QObject* parent)
    : QObject(parent), connection_(connection) {
  ticker_.setInterval(std::chrono::seconds(1));
  connect(&ticker_, &QTimer::timeout, this, &RelayTableLink::OnTick);
  connect(&connection_, &RelayConnection::RecordReceived, this, &RelayTableLink::Receive);
  connect(&connection_, &RelayConnection::ConnectFailed, this, [this] { End(Ending::ConnectionLost); });
  connect(&connection_, &RelayConnection::Dropped, this, &RelayTableLink::OnDropped);
}

void RelayTableLink::Reset() {
  game_ = nullptr;
  waiting_.clear();
  dealt_ = false;
  over_ = false;
  next_deal_asked_ = false;
  ticker_.stop();
  clock_.Stop();
}

void RelayTableLink::StartMatch(engine::Game& game) {
  game_ = &game;
  game.SetMode(engine::PlayMode{engine::LanRole::Alone, true, connection_.seat() == 1});
  game.StartDeal(false);
  PlayWaiting();
}

void RelayTableLink::Receive(const std::string& record) {
  // The end of the game is news at once, also for a lobby without a table.
  if (record.starts_with('a') || record.starts_with('T')) return Play(record);
  if (waiting_.size() >= kMaxWaitingRecords) return End(Ending::ConnectionLost);
  waiting_.push_back(record);
  if (!dealt_ && record.starts_with('b')) {
    dealt_ = true;
    Q_EMIT FirstDealArrived();
  }
  PlayWaiting();
}

void RelayTableLink::PlayWaiting() {
  while (game_ && !over_ && !waiting_.empty()) {
    const std::string next = std::move(waiting_.front());
    waiting_.pop_front();
    Play(next);
  }
}

void RelayTableLink::Play(const std::string& record) {
  if (over_) return;
  switch (record.front()) {
    case 's': {
      const framing::Record framed{record};
      Q_EMIT ChatReceived(Digit(framed.SeatDigit()), std::string(framed.Payload().substr(1)));
      return;
    }
    case 'b': {
      std::string deal = record;
      deal += static_cast<char>('0' + framing::RulesOfTable(connection_.table()));
      if (game_->ReceiveDeal(deal)) {
        next_deal_asked_ = false;
        ticker_.start();
        FollowTurn();
      }
      return;
    }
    case 'h': {
      const framing::Record framed{record};
      const std::string_view payload = framed.Payload();
      // A move this table cannot play is refused and said so; the game goes
      // on, and the relay decides what it costs the seat that made it.
      if (!PlayMove(payload)) return Q_EMIT MoveRefused();
      FollowTurn();
      if (IsMove(payload)) Q_EMIT OpponentMoved();
      return;
    }
    case 'a':
      return End(dealt_ ? Ending::OpponentLeft : Ending::PartnerLeft);
    case 'T':
      return End(Ending::OpponentTimedOut);
    default:
      return;  // a record of no kind this game knows
  }
}

// False when the move shows that the other seat's table is not ours.
bool RelayTableLink::PlayMove(std::string_view payload) {
  const auto move = framing::ReadMove(payload);
  if (!move) return true;  // a record of no kind this game knows
  // The first seat leads the table: the confirmations are for the second.
  const bool follower = connection_.seat() == 2;
  switch (move->word) {
    case framing::MoveWord::Begin:
      if (follower) Confirm(engine::Confirmation::Begin);
      return true;
    case framing::MoveWord::DealEnd:
      if (follower) Confirm(engine::Confirmation::DealEnd);
      return true;
    case framing::MoveWord::MatchEnd:
      if (follower) Confirm(engine::Confirmation::MatchEnd);
      return true;
    case framing::MoveWord::Take:
      return engine::PlayOpponentTake(*game_, move->source);
    case framing::MoveWord::Discard:
      return engine::PlayOpponentDiscard(*game_, {move->card[0], move->card[1]});
    case framing::MoveWord::Knock:
      return engine::PlayOpponentKnock(*game_, move->slot);
  }
  return true;
}

void RelayTableLink::Confirm(engine::Confirmation step) {
  game_->Apply(engine::Move::Confirm(Seat::Opponent, step), engine::Origin::Arrived);
}

void RelayTableLink::OnDropped() {
  // After the match the relay closes both seats: that is no news.
  if (game_ && game_->state().match_over) {
    over_ = true;
    return;
  }
  End(Ending::ConnectionLost);
}

void RelayTableLink::End(Ending ending) {
  if (over_) return;
  over_ = true;
  if (ending == Ending::OwnTimeOut) connection_.Send("TOut");
  // The relay frees both seats; leaving says nothing more to it.
  connection_.Close();
  waiting_.clear();
  ticker_.stop();
  clock_.Stop();
  ShowClock();
  // The table stays, stopped, until the player leaves it with "Exit to menu";
  // a clock that ran out or a lost line leaves no phase to act in.
  const bool lost = ending == Ending::OwnTimeOut || ending == Ending::ConnectionLost;
  if (game_) game_->BreakOff(lost ? engine::Phase::Stopped : engine::Phase::MatchClosed);
  Q_EMIT Ended(ending);
}

void RelayTableLink::Leave() {
  // A game that ended here closed its connection itself, its last record
  // still going out; closing before the relay has recorded a finished
  // match's result would read as leaving it.
  const bool running = !over_ && !(game_ && game_->state().match_over);
  game_ = nullptr;  // the table's game goes with it
  over_ = true;
  waiting_.clear();
  ticker_.stop();
  clock_.Stop();
  if (running) connection_.Close();
}

void RelayTableLink::FollowTurn() {
  if (!game_ || over_) return;
  if (game_->state().match_over) {
    over_ = true;
    ticker_.stop();
    clock_.Stop();
    ShowClock();
    Q_EMIT MatchSummedUp();
    return;
  }
  if (clock_.Follow(game_->state())) {
    if (clock_.side()) ticker_.start();  // a full second for the new side
    ShowClock();
  }
}

void RelayTableLink::OnTick() {
  switch (clock_.TakeSecond()) {
    case TurnClock::Tick::Normal:
      Q_EMIT ClockSound(QStringLiteral("STimerA"));
      break;
    case TurnClock::Tick::Warning:
      Q_EMIT ClockSound(QStringLiteral("STimerB"));
      break;
    case TurnClock::Tick::RanOut:
      ShowClock();
      return End(Ending::OwnTimeOut);
    case TurnClock::Tick::Quiet:
      break;
  }
  ShowClock();
}

void RelayTableLink::ShowClock() {
  for (Seat side : {Seat::Opponent, Seat::Local}) {
    Q_EMIT ClockShown(side, clock_.side() == side ? clock_.seconds() : -1);
  }
}

void RelayTableLink::SendChat(const std::string& text) { connection_.Send("s" + text); }

// A move is reported before the game makes it: the clock looks once it is made.
void RelayTableLink::SendMove(std::string_view payload, bool move) {
  connection_.Send(payload);
  if (move) Q_EMIT MoveSent();
  QTimer::singleShot(0, this, &RelayTableLink::FollowTurn);
}

void RelayTableLink::ReportMove(const engine::Move& move, engine::CardCode card) {
  using Kind = engine::Move::Kind;
  switch (move.kind) {
    case Kind::TakePile:
    case Kind::TakeStock: {
      const int source = move.kind == Kind::TakePile ? engine::Game::kFromPile : engine::Game::kFromStock;
      return SendMove(framing::WriteMove({framing::MoveWord::Take, source}), true);
    }
    case Kind::Discard: {
      framing::Move discard{framing::MoveWord::Discard};
      discard.card[0] = card.rank;
      discard.card[1] = card.suit;
      return SendMove(framing::WriteMove(discard), true);
    }
    case Kind::Knock: {
      framing::Move knock{framing::MoveWord::Knock};
      knock.slot = move.slot;
      return SendMove(framing::WriteMove(knock), true);
    }
    case Kind::Confirm:
      return ReportConfirmation(move.confirms);
  }
}

void RelayTableLink::ReportConfirmation(engine::Confirmation step) {
  switch (step) {
    case engine::Confirmation::Begin:
      return SendMove(framing::kBegin);
    case engine::Confirmation::DealEnd:
      return SendMove(framing::kDealEnd);
    case engine::Confirmation::MatchEnd: {
      connection_.Send(framing::kMatchEnd);
      const engine::DealState& state = game_->state();
      return SendMove(framing::ResultPayload(state.match_totals[engine::SeatIndex(Seat::Local)] -
                                             state.match_totals[engine::SeatIndex(Seat::Opponent)]));
    }
    case engine::Confirmation::NextDeal:
      // Once per deal: every further request would deal again.
      if (next_deal_asked_) return;
      next_deal_asked_ = true;
      return SendMove(framing::kNextDeal);
  }
}

}  // namespace brisknot::relay
