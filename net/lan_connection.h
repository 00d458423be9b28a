#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <chrono>
#include <deque>
#include <string>

#include "engine/deal_state.h"
#include "net/message_reader.h"
#include "net/paced_writer.h"

namespace brisknot::net {

class LanNewcomer;

// One side of a LAN game on the wire: the host's listening socket or the
// client's connection, the handshake, and the messages that follow it. Runs on
// the thread of the window; every outcome is a signal, nothing is shown here.
class LanConnection : public QObject {
  Q_OBJECT

 public:
  enum class State {
    Idle = 0,            // nothing running, or cancelled
    Connecting = 1,      // the host listens, the client connects and says hello
    NamesExchanged = 2,  // the handshake is done
    DealSent = 3,        // the host has sent its first deal
  };

  explicit LanConnection(QObject* parent = nullptr);
  ~LanConnection() override;

  // The name we introduce ourselves with; it travels in Windows-1251.
  void SetOwnName(const QString& name) { own_name_ = name; }
  // The pause around a handshake reply, a deal or a chat line (see PacedWriter);
  // for connections made from now on.
  void SetPause(PacedWriter::PauseStarter pause) { pause_ = std::move(pause); }
  // How long the host waits for a newcomer's hello before it closes that
  // connection; for connections accepted from now on.
  void SetHandshakeDeadline(std::chrono::milliseconds deadline) { handshake_deadline_ = deadline; }

  // Listens on `port` (0: any free port). False when the port cannot be opened.
  bool Host(quint16 port);
  quint16 ListeningPort() const { return server_.serverPort(); }
  void Join(const QString& address, quint16 port);

  engine::LanRole role() const { return role_; }
  State state() const { return state_; }
  // What the waiting dialog polls: a client that has no host to play with.
  bool no_games_found() const { return no_games_found_; }
  // A client whose first deal has not arrived yet.
  bool waiting_for_deal() const { return waiting_for_deal_; }
  const QString& opponent_name() const { return opponent_name_; }
  bool PeerConnected() const;

  void SendGameMessage(const std::string& message);
  void SendDeal(const std::string& deal_string);
  // False when there is nobody to send to or the text has characters the
  // code page cannot carry. At most 15 characters travel.
  bool SendChat(const QString& text);

  // The match is over or the player leaves it: what we wrote still reaches
  // the peer, then its connection closes. A host listens on for the next one.
  void EndPeerConnection();
  // Cancel: every socket closes and the state returns to idle.
  void Close();

  // After an interrupted match the host's listening socket closes on the main
  // loop's next tick, not inside the socket's own event.
  void CloseServerAtNextTick() { close_server_pending_ = true; }
  bool close_server_pending() const { return close_server_pending_; }
  void OnMainLoopTick();

  static constexpr std::chrono::milliseconds kHandshakeDeadline{10000};
  // The host waits for this many hellos at once; a newcomer beyond them
  // closes the one that has waited longest.
  static constexpr std::size_t kMaxNewcomers = 32;

 Q_SIGNALS:
  // Host: a client said hello for our game; the waiting dialog enables "Ok".
  void PeerJoined(const QString& name);
  // Host: that client left before the match started; waiting again.
  void PeerLeftBeforeStart();
  // Client: the host answered; the table starts and waits for the deal.
  void Joined(const QString& host_name);
  // Client: no host answered, or the connection failed before the handshake.
  void NoGamesFound();
  void GameMessageReceived(const QByteArray& message);
  void DealReceived(const QByteArray& deal_string);
  void ChatReceived(const QString& text);
  // After the handshake the peer sent bytes that are no message of ours; they
  // were dropped. The table plays on; a bot may stop.
  void UnreadableBytesReceived(int count);
  // The peer is gone after the handshake. The chat line closes; whether the
  // match was interrupted is for the table to say.
  void Disconnected();

 private:
  void AcceptNewcomers();
  void Welcome(LanNewcomer* newcomer, const std::string& name);
  void DropNewcomers();
  void Adopt(QTcpSocket* socket, MessageReader reader = {});
  void DropPeer();
  void ReadAvailable();
  void Drain(bool quiet);
  void ReportUnreadable();
  void Dispatch(const WireMessage& message);
  void OnPeerGone();
  void OnClientError();
  void Write(const std::string& bytes, bool own_read = false);
  void ResetSession();

  QTcpServer server_;
  QPointer<QTcpSocket> peer_;
  QPointer<PacedWriter> writer_;
  PacedWriter::PauseStarter pause_ = PacedWriter::TimedPause();
  MessageReader reader_;
  std::size_t unreadable_reported_ = 0;
  QTimer quiet_timer_;
  std::chrono::milliseconds handshake_deadline_ = kHandshakeDeadline;
  // Oldest first.
  std::deque<LanNewcomer*> newcomers_;
  engine::LanRole role_ = engine::LanRole::Alone;
  State state_ = State::Idle;
  bool no_games_found_ = false;
  bool waiting_for_deal_ = false;
  bool close_server_pending_ = false;
  QString own_name_;
  QString opponent_name_;
  // Changes whenever the peer connection is replaced, so that a drain stops
  // when a handler closed the connection under it.
  quint64 session_ = 0;
};

}  // namespace brisknot::net
