#pragma once

#include <QTcpServer>
#include <QTcpSocket>

#include <random>

namespace brisknot::lanbot::testing {

// Stands between a client and a host and passes the bytes on unchanged but
// cut differently: it holds what arrives for a moment, so that consecutive
// writes join, and passes it on in random pieces, each in an event loop turn
// of its own, so that messages split.
class SplittingProxy : public QObject {
 public:
  // Listens at `address` (on a port of its own unless one is named) and
  // passes on to the host's port on this machine.
  SplittingProxy(quint16 host_port, unsigned seed, const QHostAddress& address = QHostAddress::LocalHost,
                 quint16 port = 0);
  quint16 port() const { return server_.serverPort(); }
  // How often it passed on part of what it held, and how often bytes of two
  // reads went on in one write.
  int splits() const { return splits_; }
  int joins() const { return joins_; }

 private:
  struct Direction {
    QTcpSocket* from;
    QTcpSocket* to;
    QByteArray held;
    bool sending = false;
    qsizetype read_boundary = 0;  // where the latest read began in `held`, if it still does
  };
  void Accept();
  void Hold(Direction& direction);
  void SendPiece(Direction& direction);

  quint16 host_port_;
  std::mt19937 random_;
  QTcpServer server_;
  std::vector<std::unique_ptr<Direction>> directions_;
  int splits_ = 0;
  int joins_ = 0;
};

}  // namespace brisknot::lanbot::testing
