#pragma once

#include <QObject>
#include <QTcpSocket>

#include <chrono>
#include <deque>
#include <functional>
#include <string>

namespace brisknot::net {

// Writes one connection's messages in order. A peer may take a handshake
// reply, a deal or a chat line only at the start of a read and as the whole of
// it, so such a message waits until what went before has left and a pause has
// passed, and whatever follows it waits the same way. Game messages have a
// fixed length and follow each other at once.
class PacedWriter : public QObject {
 public:
  // Starts a pause and calls `passed` when it is over, unless `owner` is gone
  // by then. Tests step the pauses by hand.
  using PauseStarter = std::function<void(QObject& owner, std::function<void()> passed)>;

  static constexpr std::chrono::milliseconds kPause{150};
  static PauseStarter TimedPause(std::chrono::milliseconds pause = kPause);

  // Lives as long as `socket`, whose child it becomes.
  PacedWriter(QTcpSocket& socket, PauseStarter pause);

  // `own_read`: the message must reach the peer in a read of its own.
  void Write(std::string bytes, bool own_read);
  // Once everything queued has left, the connection closes and the socket is
  // deleted.
  void CloseWhenSent();

 private:
  struct Queued {
    std::string bytes;
    bool own_read;
  };
  enum class Stage { Ready, Leaving, Pausing };

  void Pump();
  void StartPause();
  void OnBytesWritten();
  void CloseSocket();

  QTcpSocket& socket_;
  PauseStarter pause_;
  std::deque<Queued> queue_;
  Stage stage_ = Stage::Ready;
  bool written_since_pause_ = false;
  bool closing_ = false;
};

}  // namespace brisknot::net
