#include "lan_connection.h"

#include <utility>

#include "net/lan_newcomer.h"
#include "net/variable_messages.h"
#include "platform/codepage.h"

namespace brisknot::net {
namespace {

using engine::LanRole;

// Names and chat travel in Windows-1251; a character the code page cannot
// carry is left out rather than sent as something else.
std::string ToWireText(const QString& text) {
  if (auto whole = platform::Utf8ToCp1251(text.toStdString())) return *whole;
  std::string bytes;
  for (const uint code_point : text.toUcs4()) {
    const QString one = QString::fromUcs4(reinterpret_cast<const char32_t*>(&code_point), 1);
    if (auto converted = platform::Utf8ToCp1251(one.toStdString())) bytes += *converted;
  }
  return bytes;
}

QString FromWireText(std::string_view bytes) { return QString::fromStdString(platform::Cp1251ToUtf8(bytes)); }

}  // namespace

LanConnection::LanConnection(QObject* parent) : QObject(parent) {
  quiet_timer_.setSingleShot(true);
  quiet_timer_.setInterval(kQuietMs);
  connect(&quiet_timer_, &QTimer::timeout, this, [this] { Drain(true); });
  connect(&server_, &QTcpServer::newConnection, this, &LanConnection::AcceptNewcomers);
}

LanConnection::~LanConnection() { Close(); }

bool LanConnection::PeerConnected() const { return peer_ && peer_->state() == QAbstractSocket::ConnectedState; }

bool LanConnection::Host(quint16 port) {
  Close();
  if (!server_.listen(QHostAddress::Any, port)) return false;
  role_ = LanRole::Host;
  state_ = State::Connecting;
  return true;
}

void LanConnection::Join(const QString& address, quint16 port) {
  Close();
  role_ = LanRole::Client;
  state_ = State::Connecting;
  waiting_for_deal_ = true;
  no_games_found_ = true;
  auto* socket = new QTcpSocket(this);
  Adopt(socket);
  connect(socket, &QTcpSocket::connected, this, [this, socket] {
    if (socket != peer_ || state_ != State::Connecting) return;
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    Write(EncodeJoinRequest(ToWireText(own_name_)));
  });
  socket->connectToHost(address, port);
}

// While the host waits, every newcomer is heard at once and the first hello
// for our game wins, so that silent ones hold up nobody. Once a client is
// found, later ones wait unanswered in the queue until the host is free again.
void LanConnection::AcceptNewcomers() {
  while (role_ == LanRole::Host && state_ == State::Connecting && !peer_) {
    QTcpSocket* socket = server_.nextPendingConnection();
    if (!socket) return;
    if (newcomers_.size() == kMaxNewcomers) newcomers_.front()->Close();
    auto* newcomer = new LanNewcomer(socket, handshake_deadline_, this);
    newcomers_.push_back(newcomer);
    connect(newcomer, &LanNewcomer::Greeted, this,
            [this, newcomer](const std::string& name) { Welcome(newcomer, name); });
    connect(newcomer, &LanNewcomer::Gone, this, [this, newcomer] { std::erase(newcomers_, newcomer); });
  }
}

void LanConnection::Welcome(LanNewcomer* newcomer, const std::string& name) {
  std::erase(newcomers_, newcomer);
  DropNewcomers();
  MessageReader reader = newcomer->TakeReader();
  Adopt(newcomer->TakeSocket(this), std::move(reader));
  state_ = State::NamesExchanged;
  opponent_name_ = FromWireText(name);
  Write(EncodeJoinReply(ToWireText(own_name_)), true);
  Q_EMIT PeerJoined(opponent_name_);
  // Whatever followed the hello is the peer's first word.
  ReadAvailable();
}

void LanConnection::DropNewcomers() {
  for (LanNewcomer* newcomer : std::exchange(newcomers_, {})) newcomer->Close();
}

void LanConnection::Adopt(QTcpSocket* socket, MessageReader reader) {
  ++session_;
  peer_ = socket;
  writer_ = new PacedWriter(*socket, pause_);
  reader_ = std::move(reader);
  // What the reader dropped before the hello came from no peer of ours.
  unreadable_reported_ = reader_.DroppedBytes();
  connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
    if (socket == peer_) ReadAvailable();
  });
  connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
    if (socket == peer_) OnPeerGone();
  });
  // Socket errors are never shown: a failed connection is an outcome.
  connect(socket, &QTcpSocket::errorOccurred, this, [this, socket] {
    if (socket != peer_) return;
    if (role_ == LanRole::Client && state_ == State::Connecting) return OnClientError();
    if (socket->state() == QAbstractSocket::UnconnectedState) OnPeerGone();
  });
}

// Lets the peer socket go after what we wrote to it has left.
void LanConnection::DropPeer() {
  ++session_;
  quiet_timer_.stop();
  QTcpSocket* socket = peer_;
  peer_ = nullptr;
  if (!socket) return;
  socket->disconnect(this);
  writer_->CloseWhenSent();
}

void LanConnection::ReadAvailable() {
  if (!peer_) return;
  reader_.Append(peer_->readAll().toStdString());
  Drain(false);
  if (reader_.HoldsPartial()) {
    quiet_timer_.start();
  } else {
    quiet_timer_.stop();
  }
}

void LanConnection::Drain(bool quiet) {
  const quint64 session = session_;
  while (session == session_) {
    const auto message = reader_.Next(quiet);
    ReportUnreadable();
    if (!message || session != session_) return;
    Dispatch(*message);
  }
}

void LanConnection::ReportUnreadable() {
  const std::size_t dropped = reader_.DroppedBytes();
  if (dropped == unreadable_reported_) return;
  const int count = static_cast<int>(dropped - unreadable_reported_);
  unreadable_reported_ = dropped;
  if (state_ == State::NamesExchanged || state_ == State::DealSent) Q_EMIT UnreadableBytesReceived(count);
}

void LanConnection::Dispatch(const WireMessage& message) {
  const bool handshake_done = state_ == State::NamesExchanged || state_ == State::DealSent;
  switch (message.kind) {
    case MessageKind::JoinRequest:  // the host hears hellos from newcomers only
      return;
    case MessageKind::JoinReply: {
      if (role_ != LanRole::Client || state_ != State::Connecting) return;
      const auto name = DecodeJoinReply(message.text);
      if (!name) return;
      state_ = State::NamesExchanged;
      opponent_name_ = FromWireText(*name);
      no_games_found_ = false;
      Q_EMIT Joined(opponent_name_);
      return;
    }
    case MessageKind::Chat:
      if (const auto text = DecodeChat(message.text); text && handshake_done) Q_EMIT ChatReceived(FromWireText(*text));
      return;
    case MessageKind::Game:
      if (handshake_done) Q_EMIT GameMessageReceived(QByteArray::fromStdString(message.text));
      return;
    case MessageKind::Deal:
      if (role_ != LanRole::Client || !handshake_done) return;
      waiting_for_deal_ = false;
      Q_EMIT DealReceived(QByteArray::fromStdString(message.text));
      return;
    case MessageKind::Abort:
      return;
  }
}

void LanConnection::OnPeerGone() {
  if (!peer_) return;
  // The last move may have arrived together with the close.
  reader_.Append(peer_->readAll().toStdString());
  Drain(true);
  if (!peer_) return;  // a handler closed the connection meanwhile
  const State state = state_;
  DropPeer();
  if (role_ == LanRole::Client) {
    if (state == State::Connecting) return OnClientError();
    state_ = State::Idle;
    Q_EMIT Disconnected();
    return;
  }
  state_ = server_.isListening() ? State::Connecting : State::Idle;
  if (state == State::NamesExchanged) Q_EMIT PeerLeftBeforeStart();
  if (state == State::DealSent) Q_EMIT Disconnected();
  QTimer::singleShot(0, this, &LanConnection::AcceptNewcomers);
}

void LanConnection::OnClientError() {
  DropPeer();
  no_games_found_ = true;
  Q_EMIT NoGamesFound();
}

void LanConnection::Write(const std::string& bytes, bool own_read) {
  if (PeerConnected()) writer_->Write(bytes, own_read);
}

void LanConnection::SendGameMessage(const std::string& message) {
  if (state_ == State::NamesExchanged || state_ == State::DealSent) Write(message);
}

void LanConnection::SendDeal(const std::string& deal_string) {
  if (role_ != LanRole::Host || (state_ != State::NamesExchanged && state_ != State::DealSent)) return;
  Write(deal_string, true);
  state_ = State::DealSent;
}

bool LanConnection::SendChat(const QString& text) {
  if (!PeerConnected() || (state_ != State::NamesExchanged && state_ != State::DealSent)) return false;
  const auto bytes = platform::Utf8ToCp1251(text.left(static_cast<int>(kChatTextLength)).toStdString());
  if (!bytes) return false;
  Write(EncodeChat(*bytes), true);
  return true;
}

void LanConnection::EndPeerConnection() {
  const bool host = role_ == LanRole::Host;
  DropPeer();
  if (host && server_.isListening()) {
    state_ = State::Connecting;
    QTimer::singleShot(0, this, &LanConnection::AcceptNewcomers);
  } else {
    state_ = State::Idle;
  }
}

void LanConnection::Close() {
  DropPeer();
  DropNewcomers();
  server_.close();
  ResetSession();
}

void LanConnection::ResetSession() {
  role_ = LanRole::Alone;
  state_ = State::Idle;
  waiting_for_deal_ = false;
  no_games_found_ = false;
  close_server_pending_ = false;
  opponent_name_.clear();
}

void LanConnection::OnMainLoopTick() {
  if (!close_server_pending_) return;
  close_server_pending_ = false;
  server_.close();
  DropNewcomers();
  if (role_ == LanRole::Host && !peer_) state_ = State::Idle;
}

}  // namespace brisknot::net
