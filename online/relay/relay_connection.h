#pragma once

#include <QObject>
#include <QString>
#include <QTcpSocket>

#include <string>
#include <string_view>

#include "online/relay/record_stream.h"

namespace brisknot::relay {

// One seat's TCP connection to a tournament table on the relay: table n
// listens on the first port + n - 1. Once connected it says "connect" and
// its seat; then it sends framed payloads and hands on whole records.
class RelayConnection : public QObject {
  Q_OBJECT

 public:
  enum class State { None, Connecting, Connected };

  explicit RelayConnection(QObject* parent = nullptr);
  ~RelayConnection() override;

  void Open(const QString& address, int first_port, int table, int seat);
  // Frames the payload as a 50-byte record of this seat; nothing when not connected.
  void Send(std::string_view payload);
  // Leaving the table: "disA", then the connection closes.
  void Leave();
  // Closes without a word; what was written still goes out.
  void Close();

  State state() const { return state_; }
  int table() const { return table_; }
  int seat() const { return seat_; }

 Q_SIGNALS:
  void RecordReceived(const std::string& record);
  // The relay could not be reached at all.
  void ConnectFailed();
  // An open connection ended or failed: closed by the relay, or a read that went wrong.
  void Dropped();

 private:
  void OnConnected();
  void OnReadable();
  void OnSocketError();
  void OnDisconnected();
  void Lose();

  QTcpSocket socket_;
  RecordStream stream_;
  State state_ = State::None;
  int table_ = 0;
  int seat_ = 0;
};

}  // namespace brisknot::relay
