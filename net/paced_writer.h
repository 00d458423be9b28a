#pragma once

#include <QObject>
#include <QTcpSocket>

#include <chrono>
#include <deque>
#include <functional>
#include <string>

namespace brisknot::net {

// Writes one connection's messages in order. A peer may take a handshake
// reply, a deal or a chat line only at the start of a read, so whatever
// follows such a message waits until it has left and a pause has passed: then
// no read joins it to the next one. Game messages have a fixed length and
// follow each other at once.
class PacedWriter : public QObject {
 public:
  // Starts a pause and calls `passed` when it is over, unless `owner` is gone
  // by then. Tests step the pauses by hand.
  using PauseStarter = std::function<void(QObject& owner, std::function<void()> passed)>;

  static constexpr std::chrono::milliseconds kPause{150};
  static PauseStarter TimedPause(std::chrono::milliseconds pause = kPause);

  // Lives as long as `socket`, whose child it becomes.
  PacedWriter(QTcpSocket& socket, PauseStarter pause);

  void Write(std::string bytes, bool pause_after);
  // Once everything queued has left, the connection closes and the socket is
  // deleted.
  void CloseWhenSent();

 private:
  struct Queued {
    std::string bytes;
    bool pause_after;
  };
  enum class Stage { Ready, Leaving, Pausing };

  void Pump();
  void OnBytesWritten();
  void CloseSocket();

  QTcpSocket& socket_;
  PauseStarter pause_;
  std::deque<Queued> queue_;
  Stage stage_ = Stage::Ready;
  bool closing_ = false;
};

}  // namespace brisknot::net
