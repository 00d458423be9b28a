#pragma once

#include <QObject>
#include <QTcpSocket>
#include <QTimer>

#include <chrono>
#include <string>

#include "net/message_reader.h"

namespace brisknot::net {

// A connection to the host that has not said hello yet. Each one is read on
// its own, so that a silent one holds up nobody; it closes itself when no
// hello for our game has come by its deadline.
class LanNewcomer : public QObject {
  Q_OBJECT

 public:
  // Takes `socket` over as its child.
  LanNewcomer(QTcpSocket* socket, std::chrono::milliseconds deadline, QObject* parent);

  // Hands the socket and the bytes that followed the hello to whoever plays
  // with this newcomer; the newcomer is empty afterwards and goes.
  QTcpSocket* TakeSocket(QObject* new_parent);
  MessageReader TakeReader() { return std::move(reader_); }
  // Closes the connection unanswered; the newcomer goes.
  void Close();

 Q_SIGNALS:
  // A hello for our game and protocol version; `name` in Windows-1251.
  void Greeted(const std::string& name);
  // It closed, or stayed silent too long; it deletes itself.
  void Gone();

 private:
  void Read(bool quiet);

  QTcpSocket* socket_;
  MessageReader reader_;
  QTimer quiet_timer_;
  QTimer deadline_;
};

}  // namespace brisknot::net
