#include "literal_peer.h"

#include "engine/turns.h"

namespace brisknot::lanbot::testing {

using engine::Move;
using engine::Phase;
using engine::Seat;

namespace {
// Said before every third discard, in the same breath as the discard.
const std::vector<std::string> kLines = {"Hi!", "\xCF\xF0\xE8\xE2\xE5\xF2", "nice hand", "hbegin"};
}  // namespace

bool LiteralPeer::Host() {
  host_ = true;
  state_ = 1;
  connect(&server_, &QTcpServer::newConnection, this, [this] {
    if (!socket_) Adopt(server_.nextPendingConnection());
  });
  return server_.listen(QHostAddress::LocalHost, 0);
}

void LiteralPeer::Join(quint16 port) {
  state_ = 1;
  Adopt(new QTcpSocket(this));
  connect(socket_, &QTcpSocket::connected, this, [this] { Write("qel9025connect1" + name_); });
  socket_->connectToHost(QHostAddress::LocalHost, port);
}

void LiteralPeer::Adopt(QTcpSocket* socket) {
  socket_ = socket;
  connect(socket_, &QTcpSocket::readyRead, this, &LiteralPeer::Read);
  connect(&ticker_, &QTimer::timeout, this, &LiteralPeer::Tick);
  ticker_.start(1);
}

void LiteralPeer::Write(const std::string& text) {
  socket_->write(text.data(), static_cast<qint64>(text.size()));
  socket_->flush();
}

void LiteralPeer::Read() {
  const std::string d = socket_->readAll().toStdString();
  if (d.starts_with("s")) return chat_heard_.push_back(d.substr(1));
  if (d == "abort") return;
  if (host_) {
    if (state_ == 1 && d.substr(0, 3) == "qel" && d.substr(3, 2) == "90" && d.substr(5, 2) == "25" &&
        d.substr(7, 8) == "connect1") {
      state_ = 2;
      opponent_name_ = d.substr(15);
      Write("connect2" + name_);
    }
    return ReadMoves(d);
  }
  if (state_ == 1 && d.starts_with("connect2")) {
    state_ = 2;
    opponent_name_ = d.substr(8);
    game_.SetMode({engine::LanRole::Client});
    game_.StartDeal(false);
    started_ = true;
  } else if (d.starts_with("b")) {
    game_.ReceiveDeal(d.substr(0, engine::kDealStringLength));
  } else {
    ReadMoves(d);
  }
}

// Each move as the game's own messages spell it, written out literally.
void LiteralPeer::ReportMove(const Move& move, engine::CardCode card) {
  switch (move.kind) {
    case Move::Kind::TakePile:
    case Move::Kind::TakeStock:
      return Write("htake" + std::string(move.kind == Move::Kind::TakePile ? "1" : "2") +
                   "#### ######### ######### #####" + Role());
    case Move::Kind::Discard:
      return Write("hputskucha" + card.Bytes() + "######## ######### #####" + Role());
    case Move::Kind::Knock: {
      const int slot = move.slot;
      return Write("hputsstol" + std::string(slot < 10 ? "0" : "") + std::to_string(slot) + std::string(25, '#') +
                   Role());
    }
    case Move::Kind::Confirm:
      break;
  }
  switch (move.confirms) {
    case engine::Confirmation::Begin:
      return Write("hbegin ### ######### ######### ######");
    case engine::Confirmation::DealEnd:
      return Write("hendpu ### ######### ######### #####" + Role());
    case engine::Confirmation::MatchEnd:
      return Write("hendko ### ######### ######### #####" + Role());
    case engine::Confirmation::NextDeal:
      return;
  }
}

void LiteralPeer::Play(const Move& move) { game_.Apply(move, engine::Origin::Arrived); }

void LiteralPeer::ReadMoves(std::string d) {
  while (d.starts_with("h")) {
    if (!host_ && d.starts_with("hbegin")) Play(Move::Confirm(Seat::Opponent, engine::Confirmation::Begin));
    if (d.starts_with("htake1")) Play(Move::TakePile(Seat::Opponent));
    if (d.starts_with("htake2")) Play(Move::TakeStock(Seat::Opponent));
    if (d.starts_with("hputskucha") && d.size() >= 12) {
      const engine::Hand& hand = game_.state().hand(Seat::Opponent);
      for (int slot = 1; slot <= engine::kHandSlots; ++slot) {
        if (hand.slot(slot).code.Bytes() == d.substr(10, 2)) {
          Play(Move::Discard(Seat::Opponent, slot));
          break;
        }
      }
    }
    if (d.starts_with("hputsstol") && d.size() >= 11) Play(Move::Knock(Seat::Opponent, std::stoi(d.substr(9, 2))));
    if (!host_ && d.starts_with("hendpu")) Play(Move::Confirm(Seat::Opponent, engine::Confirmation::DealEnd));
    if (!host_ && d.starts_with("hendko")) Play(Move::Confirm(Seat::Opponent, engine::Confirmation::MatchEnd));
    if (d.size() < 38) return;
    d = d.substr(37);
  }
}

void LiteralPeer::Tick() {
  const engine::DealState& state = game_.state();
  if (done_) return;
  if (!started_) {
    if (!host_ || state_ != 2) return;
    game_.SetMode({engine::LanRole::Host});
    game_.StartDeal(false);  // the player pressed "Ok" in the waiting dialog
    started_ = true;
    return;
  }
  if (state.match_over) {
    done_ = true;
    ticker_.stop();
    socket_->disconnectFromHost();
    return;
  }
  if (state.begun == engine::Begun::Dealt && host_) {
    engine::PressMainButton(game_);
    return;
  }
  if (state.begun != engine::Begun::Running) return;
  if (state.phase == Phase::LocalDiscards && discards_++ % 3 == 0) {
    const std::string& line = kLines[chat_said_.size() % kLines.size()];
    chat_said_.push_back(line);
    Write("s" + line);
  }
  if (engine::LocalComputerStep(game_)) return;
  if (host_ && (state.phase == Phase::DealEnded || state.phase == Phase::DealScored ||
                state.phase == Phase::MatchDecided)) {
    engine::PressMainButton(game_);
  }
}

}  // namespace brisknot::lanbot::testing
