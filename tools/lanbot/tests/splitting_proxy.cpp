#include "splitting_proxy.h"

#include <QTimer>

namespace brisknot::lanbot::testing {

SplittingProxy::SplittingProxy(quint16 host_port, unsigned seed, const QHostAddress& address, quint16 port)
    : host_port_(host_port), random_(seed) {
  server_.listen(address, port);
  connect(&server_, &QTcpServer::newConnection, this, &SplittingProxy::Accept);
}

void SplittingProxy::Accept() {
  while (QTcpSocket* client = server_.nextPendingConnection()) {
    client->setParent(this);
    auto* host = new QTcpSocket(this);
    host->connectToHost(QHostAddress::LocalHost, host_port_);
    // The cuts are ours to make, not the kernel's small-write delay.
    client->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    host->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    auto& up = *directions_.emplace_back(std::make_unique<Direction>(Direction{client, host, {}}));
    auto& down = *directions_.emplace_back(std::make_unique<Direction>(Direction{host, client, {}}));
    connect(client, &QTcpSocket::readyRead, this, [this, &up] { Hold(up); });
    connect(host, &QTcpSocket::readyRead, this, [this, &down] { Hold(down); });
    connect(host, &QTcpSocket::connected, this, [this, &up] { Hold(up); });
    // A close travels on once everything before it has.
    connect(client, &QTcpSocket::disconnected, this, [this, &up] { Hold(up); });
    connect(host, &QTcpSocket::disconnected, this, [this, &down] { Hold(down); });
  }
}

void SplittingProxy::Hold(Direction& direction) {
  const QByteArray arrived = direction.from->readAll();
  if (!arrived.isEmpty() && !direction.held.isEmpty()) direction.read_boundary = direction.held.size();
  direction.held += arrived;
  if (direction.sending) return;
  direction.sending = true;
  // Now and then a millisecond: long enough for the next write to join.
  const int hold_ms = random_() % 4 == 0 ? 1 : 0;
  QTimer::singleShot(hold_ms, this, [this, &direction] { SendPiece(direction); });
}

void SplittingProxy::SendPiece(Direction& direction) {
  if (direction.to->state() == QAbstractSocket::UnconnectedState) {
    direction.held.clear();  // nobody left to tell
    direction.sending = false;
    return;
  }
  if (direction.to->state() != QAbstractSocket::ConnectedState) {
    // The far side is still connecting; try again shortly.
    QTimer::singleShot(1, this, [this, &direction] { SendPiece(direction); });
    return;
  }
  Hold(direction);
  if (direction.held.isEmpty()) {
    direction.sending = false;
    if (direction.from->state() == QAbstractSocket::UnconnectedState) direction.to->disconnectFromHost();
    return;
  }
  const qsizetype longest = std::min<qsizetype>(direction.held.size(), 50);
  const qsizetype piece = std::uniform_int_distribution<qsizetype>(1, longest)(random_);
  direction.to->write(direction.held.left(piece));
  direction.to->flush();
  if (piece < direction.held.size()) ++splits_;
  if (direction.read_boundary > 0 && piece > direction.read_boundary) ++joins_;
  direction.held.remove(0, piece);
  direction.read_boundary = std::max<qsizetype>(0, direction.read_boundary - piece);
  QTimer::singleShot(0, this, [this, &direction] { SendPiece(direction); });
}

}  // namespace brisknot::lanbot::testing
