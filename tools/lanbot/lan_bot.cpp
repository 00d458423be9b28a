#include "lan_bot.h"
#include "engine/turns.h"

namespace brisknot::lanbot {

using engine::LanRole;
using engine::Phase;
using net::LanConnection;

QString MatchResult::Line() const {
  return QString("match=%1 total1=%2 total2=%3 difference=%4").arg(match).arg(total_opponent).arg(total_local).arg(difference);
}

LanBot::LanBot(Settings settings, QObject* parent)
    : QObject(parent), settings_(std::move(settings)), game_(link_, view_), link_(connection_) {
  link_.Attach(game_);
  game_.SetVariant(settings_.variant);
  connection_.SetOwnName(settings_.name);
  connection_.SetPause(net::PacedWriter::TimedPause(settings_.pause));
  connection_.SetHandshakeDeadline(settings_.handshake_deadline);
  ticker_.setInterval(settings_.tick_ms);
  connect(&ticker_, &QTimer::timeout, this, &LanBot::Tick);

  // The client's table opens as soon as the host answers; the host's player
  // presses "Ok" in the waiting dialog, which is a move of its own (Tick).
  connect(&connection_, &LanConnection::Joined, this, [this] { StartMatch(); });
  connect(&connection_, &LanConnection::NoGamesFound, this,
          [this] { Fail(QString("no game to join at %1:%2").arg(join_address_).arg(join_port_)); });
  connect(&connection_, &LanConnection::ChatReceived, this, [this](const QString& text) { chat_heard_ << text; });
  // A player sees a table that stops moving; a bot says why and stops.
  connect(&connection_, &LanConnection::UnreadableBytesReceived, this,
          [this](int count) { Fail(QString("the other side sent %1 bytes that are no message of this game").arg(count)); });
  connect(&link_, &net::LanTableLink::MatchInterrupted, this, [this](net::LanTableLink::Interruption reason) {
    Fail(reason == net::LanTableLink::Interruption::ConnectionLost ? "the other side left the match"
                                                                  : "the other side's table disagrees with ours");
  });
}

bool LanBot::Host(quint16 port) {
  if (!connection_.Host(port)) return false;
  ticker_.start();
  return true;
}

void LanBot::Join(const QString& address, quint16 port) {
  join_address_ = address;
  join_port_ = port;
  connection_.Join(address, port);
  ticker_.start();
}

void LanBot::StartMatch() {
  in_match_ = true;
  greeted_ = false;
  link_.StartMatch();
}

void LanBot::Tick() {
  if (done_) return;
  if (TakeOneAction() && game_.state().match_over) FinishMatch();
}

// What a player would do now, one thing at a time. True when something was done.
bool LanBot::TakeOneAction() {
  const bool host = connection_.role() == LanRole::Host;
  if (!in_match_) {
    if (!host || connection_.state() != LanConnection::State::NamesExchanged) return false;
    StartMatch();
    return true;
  }
  if (!greeted_) {
    greeted_ = true;
    connection_.SendChat(settings_.greeting);
    return true;
  }
  const engine::DealState& state = game_.state();
  if (!state.table_active) return false;
  if (state.match_over) return true;  // the client learns it from the host
  if (state.begun == engine::Begun::Dealt) {
    if (!host) return false;
    engine::PressMainButton(game_);
    return true;
  }
  if (state.begun != engine::Begun::Running) return false;
  switch (state.phase) {
    case Phase::LocalTakes:
    case Phase::LocalDiscards:
      engine::LocalComputerStep(game_);
      return true;
    case Phase::DealEnded:
    case Phase::DealScored:
    case Phase::MatchDecided:
      // The host leads; the client follows its messages.
      if (!host) return false;
      engine::PressMainButton(game_);
      return true;
    default:
      return false;
  }
}

void LanBot::FinishMatch() {
  const engine::DealState& state = game_.state();
  MatchResult result;
  result.match = static_cast<int>(results_.size()) + 1;
  result.total_opponent = state.match_totals[engine::SeatIndex(engine::Seat::Opponent)];
  result.total_local = state.match_totals[engine::SeatIndex(engine::Seat::Local)];
  result.difference = state.match_difference;
  result.deals = state.deal_counter;
  results_.push_back(result);
  in_match_ = false;
  game_.LeaveTable();
  connection_.EndPeerConnection();
  Q_EMIT MatchFinished(result);
  if (result.match >= settings_.matches) {
    done_ = true;
    ticker_.stop();
    connection_.Close();
    Q_EMIT Finished(0, QString());
    return;
  }
  // The host listens on; the client joins again for the next match.
  if (connection_.role() == LanRole::Client) connection_.Join(join_address_, join_port_);
}

void LanBot::Fail(const QString& reason) {
  if (done_) return;
  done_ = true;
  ticker_.stop();
  connection_.Close();
  Q_EMIT Finished(1, reason);
}

}  // namespace brisknot::lanbot
