/*
 * Relays moves between the local engine and the LAN peer. Outgoing, the Game calls ReportDeal and
 * ReportMove, which encode each move and send it through the connection. Incoming, the
 * connection's game-message and deal signals feed Receive, which plays a message at once or queues
 * it while the table is held, before StartMatch, or behind older queued ones, so arrival order is
 * kept; SetHoldIncoming drains the queue. A message that contradicts the table, an overfull queue,
 * or a drop during a running match all end in Interrupt. Attach must come before StartMatch.
 */
#include "lan_table_link.h"

#include "engine/opponent_moves.h"
#include "net/game_messages.h"

namespace brisknot::net {

LanTableLink::LanTableLink(LanConnection& connection, QObject* parent) : QObject(parent), connection_(connection) {
  // The flag in Incoming tells Play whether the bytes are a game message (false) or a deal string
  // (true).
  connect(&connection_, &LanConnection::GameMessageReceived, this,
          [this](const QByteArray& bytes) { Receive({false, bytes}); });
  connect(&connection_, &LanConnection::DealReceived, this,
          [this](const QByteArray& bytes) { Receive({true, bytes}); });
  connect(&connection_, &LanConnection::Disconnected, this, &LanTableLink::OnDisconnected);
}

void LanTableLink::StartMatch() {
  // Without an attached Game, started_ stays false, so the peer's messages keep queuing until the
  // limit interrupts.
  if (!game_) return;
  game_->SetMode(engine::PlayMode{connection_.role()});
  started_ = true;
  game_->StartDeal(false);
  // Re-applies the current hold now that started_ is true, so messages that came before the match
  // are played in order, unless the table holds them.
  SetHoldIncoming(held_);
}

void LanTableLink::SetHoldIncoming(bool hold) {
  held_ = hold;
  // Rechecked on every pass because Play may call Interrupt, which clears started_ and waiting_
  // and so ends the loop.
  while (!held_ && started_ && !waiting_.empty()) {
    const Incoming next = std::move(waiting_.front());
    waiting_.pop_front();
    Play(next);
  }
}

void LanTableLink::Receive(Incoming incoming) {
  // A non-empty queue also makes a new message wait, so it cannot overtake older ones.
  if (held_ || !started_ || !waiting_.empty()) {
    // With 64 messages waiting, the next one interrupts the match and is not queued.
    if (waiting_.size() >= kMaxWaitingMessages) return Interrupt(Interruption::PeerMisbehaved);
    waiting_.push_back(std::move(incoming));
    return;
  }
  Play(incoming);
}

void LanTableLink::Play(const Incoming& incoming) {
  if (!game_) return;
  const bool consistent = incoming.deal ? PlayDeal(incoming.bytes) : PlayGameMessage(incoming.bytes);
  if (!consistent) return Interrupt(Interruption::PeerMisbehaved);
  Q_EMIT PeerMoved();
}

// False when the message shows that the peer's table is not ours. A message
// that merely comes at the wrong moment is ignored, as the engine ignores
// every action outside its phase.
bool LanTableLink::PlayGameMessage(const QByteArray& bytes) {
  const auto message = DecodeGameMessage(bytes.toStdString());
  // A message that does not decode is ignored rather than treated as a disagreement.
  if (!message) return true;
  // The host leads the table; the client's confirmations are not for it.
  const bool host = connection_.role() == engine::LanRole::Host;
  switch (message->command) {
    case GameCommand::Begin:
      if (!host) Confirm(engine::Confirmation::Begin);
      return true;
    case GameCommand::Take:
      return engine::PlayOpponentTake(*game_, message->source);
    case GameCommand::Discard:
      return engine::PlayOpponentDiscard(*game_, message->card);
    case GameCommand::Knock:
      return engine::PlayOpponentKnock(*game_, message->slot);
    case GameCommand::DealEnd:
      if (!host) Confirm(engine::Confirmation::DealEnd);
      return true;
    case GameCommand::MatchEnd:
      if (!host) Confirm(engine::Confirmation::MatchEnd);
      return true;
  }
  // A command value outside the cases above is ignored too.
  return true;
}

void LanTableLink::Confirm(engine::Confirmation step) {
  game_->Apply(engine::Move::Confirm(engine::Seat::Opponent, step), engine::Origin::Arrived);
}

bool LanTableLink::PlayDeal(const QByteArray& bytes) {
  const std::string deal_string = bytes.toStdString();
  // When ReceiveDeal refuses, the peer is at fault only if this side awaits a deal and the string
  // does not decode; a deal arriving while none is awaited is ignored.
  if (game_->ReceiveDeal(deal_string)) return true;
  // A deal the client waits for but cannot read would leave it waiting for ever.
  return !game_->state().awaiting_deal || engine::DecodeDeal(deal_string).has_value();
}

bool LanTableLink::MatchRunning() const {
  // Every one of the four conditions must hold; a drop or fault outside this window interrupts
  // nothing visible.
  return started_ && game_ && game_->state().table_active && !game_->state().match_over;
}

void LanTableLink::OnDisconnected() {
  // A drop after the match is over shows nothing: the player leaves as usual.
  if (MatchRunning()) Interrupt(Interruption::ConnectionLost);
  // The queue is cleared whether or not the match was running.
  started_ = false;
  waiting_.clear();
}

void LanTableLink::Interrupt(Interruption reason) {
  // Read before started_ is cleared, since MatchRunning depends on started_ and would otherwise
  // always be false here.
  const bool running = MatchRunning();
  started_ = false;
  waiting_.clear();
  // Only the host has a listening server to close; both sides end the peer connection.
  if (connection_.role() == engine::LanRole::Host) connection_.CloseServerAtNextTick();
  connection_.EndPeerConnection();
  if (running) Q_EMIT MatchInterrupted(reason);
}

void LanTableLink::Send(const GameMessage& message) {
  connection_.SendGameMessage(EncodeGameMessage(message, connection_.role()));
}

void LanTableLink::ReportDeal(std::string_view deal_string) { connection_.SendDeal(std::string(deal_string)); }
void LanTableLink::ReportMove(const engine::Move& move, engine::CardCode card) {
  using Kind = engine::Move::Kind;
  switch (move.kind) {
    case Kind::TakePile:
      return Send({GameCommand::Take, engine::Game::kFromPile});
    case Kind::TakeStock:
      return Send({GameCommand::Take, engine::Game::kFromStock});
    case Kind::Discard:
      return Send({GameCommand::Discard, 0, card});
    case Kind::Knock:
      // A knock carries no source and an empty card; only the slot matters.
      return Send({GameCommand::Knock, 0, engine::CardCode::Empty(), move.slot});
    case Kind::Confirm:
      // A confirmation is reported by the second switch, on move.confirms.
      break;
  }
  switch (move.confirms) {
    case engine::Confirmation::Begin:
      return Send({GameCommand::Begin});
    case engine::Confirmation::DealEnd:
      return Send({GameCommand::DealEnd});
    case engine::Confirmation::MatchEnd:
      return Send({GameCommand::MatchEnd});
    case engine::Confirmation::NextDeal:
      return;  // the next deal goes out as its deal string
  }
}

}  // namespace brisknot::net
