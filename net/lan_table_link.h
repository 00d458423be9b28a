#pragma once

#include <QByteArray>
#include <QObject>

#include <deque>

#include "engine/game.h"
#include "engine/move_reports.h"
#include "net/game_messages.h"
#include "net/lan_connection.h"

namespace brisknot::net {

// Joins the engine and the connection in a LAN game: the moves made here go
// to the peer, the peer's moves come in as the opponent's, checked against the
// table before the engine sees them. Build the Game with it as the Game's
// move reports and Attach the Game.
class LanTableLink : public QObject, public engine::MoveReports {
  Q_OBJECT

 public:
  enum class Interruption {
    ConnectionLost,  // the peer went away in the middle of the match
    PeerMisbehaved,  // it named a card or slot the table does not have: the tables disagree
  };

  explicit LanTableLink(LanConnection& connection, QObject* parent = nullptr);

  void Attach(engine::Game& game) { game_ = &game; }

  // The table opens for a match once the handshake is done: the host deals
  // and sends the deal, the client waits for it.
  void StartMatch();

  // While held, the peer's moves wait in order: for a table that lets events
  // run while a card flies, since the engine ignores a move made meanwhile.
  void SetHoldIncoming(bool hold);

  void ReportDeal(std::string_view deal_string) override;
  void ReportMove(const engine::Move& move, engine::CardCode card) override;

  // Moves that may wait before the match starts or while held; a peer that
  // sends more is not playing.
  static constexpr std::size_t kMaxWaitingMessages = 64;

 Q_SIGNALS:
  // The peer's message has been played on the table.
  void PeerMoved();
  // The match cannot go on. The connection is closed; on the host its
  // listening socket closes at the main loop's next tick. The table shows
  // InterruptedGameText and returns to the menu.
  void MatchInterrupted(Interruption reason);

 private:
  struct Incoming {
    bool deal;
    QByteArray bytes;
  };
  void Receive(Incoming incoming);
  void Play(const Incoming& incoming);
  bool PlayGameMessage(const QByteArray& bytes);
  bool PlayDeal(const QByteArray& bytes);
  void Confirm(engine::Confirmation step);
  void OnDisconnected();
  void Interrupt(Interruption reason);
  bool MatchRunning() const;
  void Send(const GameMessage& message);

  LanConnection& connection_;
  engine::Game* game_ = nullptr;
  bool started_ = false;
  bool held_ = false;
  std::deque<Incoming> waiting_;
};

}  // namespace brisknot::net
