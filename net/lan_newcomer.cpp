#include "lan_newcomer.h"

#include "net/variable_messages.h"

namespace brisknot::net {

LanNewcomer::LanNewcomer(QTcpSocket* socket, std::chrono::milliseconds deadline, QObject* parent)
    : QObject(parent), socket_(socket) {
  socket_->setParent(this);
  socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  quiet_timer_.setSingleShot(true);
  quiet_timer_.setInterval(kQuietMs);
  connect(&quiet_timer_, &QTimer::timeout, this, [this] { Read(true); });
  deadline_.setSingleShot(true);
  connect(&deadline_, &QTimer::timeout, this, &LanNewcomer::Close);
  connect(socket_, &QTcpSocket::readyRead, this, [this] { Read(false); });
  connect(socket_, &QTcpSocket::disconnected, this, &LanNewcomer::Close);
  connect(socket_, &QTcpSocket::errorOccurred, this, &LanNewcomer::Close);
  deadline_.start(deadline);
  // Bytes may have come with the connection itself.
  QTimer::singleShot(0, this, [this] { Read(false); });
}

QTcpSocket* LanNewcomer::TakeSocket(QObject* new_parent) {
  QTcpSocket* socket = socket_;
  socket_ = nullptr;
  quiet_timer_.stop();
  deadline_.stop();
  socket->disconnect(this);
  socket->setParent(new_parent);
  deleteLater();
  return socket;
}

// Before its hello a newcomer is no peer of ours: anything else it sends is
// read past and forgotten.
void LanNewcomer::Read(bool quiet) {
  if (!socket_) return;
  reader_.Append(socket_->readAll().toStdString());
  while (const auto message = reader_.Next(quiet)) {
    if (message->kind != MessageKind::JoinRequest) continue;
    if (const auto name = DecodeJoinRequest(message->text)) {
      Q_EMIT Greeted(*name);
      return;
    }
  }
  if (reader_.HoldsPartial()) {
    quiet_timer_.start();
  } else {
    quiet_timer_.stop();
  }
}

void LanNewcomer::Close() {
  if (!socket_) return;
  socket_->disconnect(this);
  socket_->abort();
  socket_ = nullptr;
  Q_EMIT Gone();
  deleteLater();
}

}  // namespace brisknot::net
