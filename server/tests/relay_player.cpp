#include "relay_player.h"

#include <arpa/inet.h>
#include <poll.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <tuple>

#include "engine/computer_player.h"
#include "engine/move_checks.h"
#include "engine/turns.h"
#include "wire/protocol/relay_moves.h"
#include "wire/protocol/relay_record.h"

namespace brisknot::server::testing {
namespace {

using namespace engine;
namespace wire = protocol::relay;

}  // namespace

RelayPlayer::RelayPlayer(int table, int seat) : table_(table), seat_(seat), game_(*this, view_) {
  game_.SetMode(PlayMode{LanRole::Alone, true, seat == 1});
  game_.StartDeal(false);
}

RelayPlayer::~RelayPlayer() { Close(); }

bool RelayPlayer::Connect(int port) {
  fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  // Every record leaves at once, as the game's socket sends it.
  const int yes = 1;
  ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  sockaddr_in where{};
  where.sin_family = AF_INET;
  where.sin_port = htons(static_cast<std::uint16_t>(port + table_ - 1));
  ::inet_pton(AF_INET, "127.0.0.1", &where.sin_addr);
  if (::connect(fd_, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0) return false;
  SendRecord("connect" + std::to_string(seat_));
  return true;
}

void RelayPlayer::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void RelayPlayer::SendRecord(const std::string& payload) {
  const std::string record = protocol::relay::Frame(payload, seat_);
  if (fd_ >= 0) ::send(fd_, record.data(), record.size(), MSG_NOSIGNAL);
}

void RelayPlayer::SendLeave() {
  const std::string record = protocol::relay::FrameLeave(seat_);
  ::send(fd_, record.data(), record.size(), MSG_NOSIGNAL);
}

void RelayPlayer::Pump() {
  Read();
  // Own moves follow each other without waiting for the network; a move
  // the engine did not take ends the run.
  const auto snapshot = [&] {
    const DealState& s = game_.state();
    return std::tuple(s.phase, s.begun, s.table.pile.count, s.table.stock.count, s.hand(Seat::Local).count,
                      asked_next_deal_);
  };
  for (auto before = snapshot(); played_on && Move() && snapshot() != before; before = snapshot()) {
  }
}

void RelayPlayer::Read() {
  if (fd_ < 0) return;
  char chunk[4096];
  for (;;) {
    const ssize_t got = ::recv(fd_, chunk, sizeof chunk, MSG_DONTWAIT);
    if (got == 0) {
      closed_by_relay_ = true;
      Close();
      break;
    }
    if (got < 0) break;
    buffer_.append(chunk, static_cast<std::size_t>(got));
  }
  // A stream reader: the deal is 313 bytes, every other record 50.
  for (;;) {
    const std::size_t length =
        !buffer_.empty() && buffer_[0] == 'b' ? protocol::relay::kDealBytes : protocol::relay::kRecordBytes;
    if (buffer_.size() < length) break;
    const std::string record = buffer_.substr(0, length);
    buffer_.erase(0, length);
    OnRecord(record);
  }
}

void RelayPlayer::Play(const engine::Move& move) { game_.Apply(move, Origin::Arrived); }

void RelayPlayer::OnRecord(const std::string& record) {
  const std::string payload = record.substr(0, record.find('#'));
  const Seat them = Seat::Opponent;
  if (payload[0] == 'b') {
    ++deals_;
    asked_next_deal_ = false;
    game_.ReceiveDeal(record + static_cast<char>('0' + wire::RulesOfTable(table_)));
    return;
  }
  if (payload == "a" || payload == "T") {
    notices_ += payload;
    return;
  }
  if (payload[0] == wire::kChat) {
    ++chat_lines_;
    return;
  }
  const auto move = wire::ReadMove(payload);
  if (!move) return;
  ++moves_heard_;
  switch (move->word) {
    case wire::MoveWord::Begin:
      return Play(engine::Move::Confirm(them, engine::Confirmation::Begin));
    case wire::MoveWord::Take:
      return Play(move->source == engine::Game::kFromPile ? engine::Move::TakePile(them)
                                                           : engine::Move::TakeStock(them));
    case wire::MoveWord::Discard: {
      const int slot = engine::SlotHolding(game_.state().hand(them), {move->card[0], move->card[1]});
      return Play(engine::Move::Discard(them, slot));
    }
    case wire::MoveWord::Knock:
      return Play(engine::Move::Knock(them, move->slot));
    case wire::MoveWord::DealEnd:
      return Play(engine::Move::Confirm(them, engine::Confirmation::DealEnd));
    case wire::MoveWord::MatchEnd:
      return Play(engine::Move::Confirm(them, engine::Confirmation::MatchEnd));
  }
}

// Seat 1 starts, scores and deals on; both seats play their own turns.
// True when it acted.
bool RelayPlayer::Move() {
  const DealState& state = game_.state();
  if (!state.table_active || fd_ < 0) return false;
  if (state.begun == engine::Begun::Dealt) {
    if (seat_ != 1) return false;
    engine::PressMainButton(game_);
    SendRecord(std::string(wire::kBegin));
    return true;
  }
  switch (state.phase) {
    case Phase::LocalTakes:
    case Phase::LocalDiscards:
      return engine::LocalComputerStep(game_);
    case Phase::DealEnded:
    case Phase::MatchDecided:
      if (seat_ != 1 || (state.phase == Phase::MatchDecided && !sums_up)) return false;
      engine::PressMainButton(game_);
      return true;
    case Phase::DealScored:
      // The next deal comes from the relay: ask once, then wait for it.
      if (seat_ != 1 || asked_next_deal_) return false;
      asked_next_deal_ = true;
      engine::PressMainButton(game_);
      return true;
    default:
      return false;
  }
}

// The begin is sent by Move(), as the relay's first seat presses it.
void RelayPlayer::ReportMove(const engine::Move& move, CardCode card) {
  switch (move.kind) {
    case engine::Move::Kind::TakePile:
    case engine::Move::Kind::TakeStock: {
      const int source = move.kind == engine::Move::Kind::TakePile ? Game::kFromPile : Game::kFromStock;
      return SendRecord(wire::WriteMove({wire::MoveWord::Take, source}));
    }
    case engine::Move::Kind::Discard:
      return SendRecord(std::string(wire::kDiscard) + card.Bytes());
    case engine::Move::Kind::Knock: {
      wire::Move knock{wire::MoveWord::Knock};
      knock.slot = move.slot;
      return SendRecord(wire::WriteMove(knock));
    }
    case engine::Move::Kind::Confirm:
      break;
  }
  switch (move.confirms) {
    case Confirmation::Begin:
      return;
    case Confirmation::DealEnd:
      return SendRecord(std::string(wire::kDealEnd));
    case Confirmation::NextDeal:
      return SendRecord(std::string(wire::kNextDeal));
    case Confirmation::MatchEnd:
      SendRecord(std::string(wire::kMatchEnd));
      if (sends_result) SendRecord(wire::ResultPayload(game_.state().match_difference));
      if (closes_after_summing_up) Close();
      return;
  }
}

bool PlayUntil(const std::vector<RelayPlayer*>& players, const std::function<bool()>& done,
               std::chrono::milliseconds deadline) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::vector<pollfd> watch;
    for (RelayPlayer* player : players) {
      if (player->fd() >= 0) watch.push_back({player->fd(), POLLIN, 0});
    }
    ::poll(watch.data(), watch.size(), 1);
    for (RelayPlayer* player : players) player->Pump();
  }
  return true;
}

}  // namespace brisknot::server::testing
