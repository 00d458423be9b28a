#include "lan_connection.h"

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
  connect(&server_, &QTcpServer::newConnection, this, &LanConnection::AcceptNext);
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

// The host talks to one client at a time; later ones wait unanswered in the
// queue until it is free again.
void LanConnection::AcceptNext() {
  if (role_ != LanRole::Host || peer_ || state_ != State::Connecting) return;
  QTcpSocket* socket = server_.nextPendingConnection();
  if (!socket) return;
  socket->setParent(this);
  socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  Adopt(socket);
  ReadAvailable();
  if (socket->state() != QAbstractSocket::ConnectedState) OnPeerGone();
}

void LanConnection::Adopt(QTcpSocket* socket) {
  ++session_;
  peer_ = socket;
  reader_ = MessageReader{};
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
  socket->flush();
  if (socket->state() == QAbstractSocket::UnconnectedState) {
    socket->deleteLater();
    return;
  }
  connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  socket->disconnectFromHost();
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
    if (!message) return;
    Dispatch(*message);
  }
}

void LanConnection::Dispatch(const WireMessage& message) {
  const bool handshake_done = state_ == State::NamesExchanged || state_ == State::DealSent;
  switch (message.kind) {
    case MessageKind::JoinRequest: {
      if (role_ != LanRole::Host || state_ != State::Connecting) return;
      const auto name = DecodeJoinRequest(message.text);
      if (!name) return;  // another game or protocol version: the client keeps waiting
      state_ = State::NamesExchanged;
      opponent_name_ = FromWireText(*name);
      Write(EncodeJoinReply(ToWireText(own_name_)));
      Q_EMIT PeerJoined(opponent_name_);
      return;
    }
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
  QTimer::singleShot(0, this, &LanConnection::AcceptNext);
}

void LanConnection::OnClientError() {
  DropPeer();
  no_games_found_ = true;
  Q_EMIT NoGamesFound();
}

void LanConnection::Write(const std::string& bytes) {
  if (!PeerConnected()) return;
  // Every message leaves in a write of its own: a peer that reads each read
  // as one message must never find two handshake, chat or deal texts joined.
  peer_->write(bytes.data(), static_cast<qint64>(bytes.size()));
  peer_->flush();
}

void LanConnection::SendGameMessage(const std::string& message) {
  if (state_ == State::NamesExchanged || state_ == State::DealSent) Write(message);
}

void LanConnection::SendDeal(const std::string& deal_string) {
  if (role_ != LanRole::Host || (state_ != State::NamesExchanged && state_ != State::DealSent)) return;
  Write(deal_string);
  state_ = State::DealSent;
}

bool LanConnection::SendChat(const QString& text) {
  if (!PeerConnected() || (state_ != State::NamesExchanged && state_ != State::DealSent)) return false;
  const auto bytes = platform::Utf8ToCp1251(text.left(static_cast<int>(kChatTextLength)).toStdString());
  if (!bytes) return false;
  Write(EncodeChat(*bytes));
  return true;
}

void LanConnection::EndPeerConnection() {
  const bool host = role_ == LanRole::Host;
  DropPeer();
  if (host && server_.isListening()) {
    state_ = State::Connecting;
    QTimer::singleShot(0, this, &LanConnection::AcceptNext);
  } else {
    state_ = State::Idle;
  }
}

void LanConnection::Close() {
  DropPeer();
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
  if (role_ == LanRole::Host && !peer_) state_ = State::Idle;
}

}  // namespace brisknot::net
