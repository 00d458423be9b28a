#include "online/relay/relay_connection.h"

#include "wire/protocol/relay_record.h"

namespace brisknot::relay {

RelayConnection::RelayConnection(QObject* parent) : QObject(parent) {
  connect(&socket_, &QTcpSocket::connected, this, &RelayConnection::OnConnected);
  connect(&socket_, &QTcpSocket::readyRead, this, &RelayConnection::OnReadable);
  connect(&socket_, &QTcpSocket::errorOccurred, this, &RelayConnection::OnSocketError);
  connect(&socket_, &QTcpSocket::disconnected, this, &RelayConnection::OnDisconnected);
}

// The socket goes after this object's own part: it tells nothing any more.
// What was written still leaves: a program that ends right after a match
// must not take its last records with it.
RelayConnection::~RelayConnection() {
  disconnect(&socket_, nullptr, this, nullptr);
  socket_.flush();
}

void RelayConnection::Open(const QString& address, int first_port, int table, int seat) {
  Close();
  table_ = table;
  seat_ = seat;
  state_ = State::Connecting;
  socket_.connectToHost(address, static_cast<quint16>(first_port + table - 1));
}

void RelayConnection::OnConnected() {
  state_ = State::Connected;
  // A move goes at once, not after the kernel's wait for more small writes.
  socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
  Send("connect" + std::to_string(seat_));
}

void RelayConnection::Send(std::string_view payload) {
  if (state_ != State::Connected || !socket_.isOpen()) return;
  const std::string record = protocol::relay::Frame(payload, seat_);
  socket_.write(record.data(), static_cast<qint64>(record.size()));
}

void RelayConnection::Leave() {
  // A connection the relay has closed already hears nothing more.
  if (state_ == State::Connected && socket_.state() == QAbstractSocket::ConnectedState) {
    const std::string record = protocol::relay::FrameLeave(seat_);
    socket_.write(record.data(), static_cast<qint64>(record.size()));
  }
  Close();
}

void RelayConnection::Close() {
  state_ = State::None;
  stream_.Clear();
  // Quietly: a connection closed here is no news for anyone. A connection
  // still being made is given up; an open one sends what was written first.
  const QSignalBlocker quiet(socket_);
  if (socket_.state() == QAbstractSocket::ConnectedState) {
    socket_.flush();
    socket_.disconnectFromHost();
  } else {
    socket_.abort();
  }
}

void RelayConnection::OnReadable() {
  if (socket_.isOpen()) stream_.Feed(socket_.readAll().toStdString());
  // A handler may close the connection in the middle of the records.
  while (state_ == State::Connected) {
    const auto record = stream_.Take();
    if (!record) return;
    Q_EMIT RecordReceived(*record);
  }
}

void RelayConnection::OnSocketError() {
  if (state_ == State::Connecting) {
    Close();
    Q_EMIT ConnectFailed();
    return;
  }
  Lose();
}

void RelayConnection::OnDisconnected() { Lose(); }

void RelayConnection::Lose() {
  if (state_ != State::Connected) return;
  // Whatever whole records came before the end are still heard.
  OnReadable();
  if (state_ != State::Connected) return;
  // After a failed read the relay may still hear that this seat is gone; a
  // connection the relay closed itself hears nothing more.
  if (socket_.error() == QAbstractSocket::RemoteHostClosedError) {
    Close();
  } else {
    Leave();
  }
  Q_EMIT Dropped();
}

}  // namespace brisknot::relay
