#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <deque>
#include <string>

#include "engine/game.h"
#include "engine/move_reports.h"
#include "online/relay/relay_connection.h"
#include "online/relay/turn_clock.h"

namespace brisknot::relay {

// How a relayed match ends before its result.
enum class Ending {
  PartnerLeft,       // "a" before the first deal: no game was played
  OpponentLeft,      // "a" in the game: this side wins
  OpponentTimedOut,  // "T": this side wins
  OwnTimeOut,        // the local clock ran out: this side loses
  ConnectionLost,    // the relay could not be reached, or went away before the end
};

// Joins the engine and a seat's relay connection: the moves made here go to
// the relay framed as records, the other seat's records come in as the
// opponent's moves, checked against the table. It runs the turn clock.
// Records that come before a game is attached wait for it; the first deal
// is announced at once (the lobby closes on it).
class RelayTableLink : public QObject, public engine::MoveReports {
  Q_OBJECT

 public:
  explicit RelayTableLink(RelayConnection& connection, QObject* parent = nullptr);

  // One second of the turn clock; tests take it shorter.
  void SetClockTick(std::chrono::milliseconds tick) { ticker_.setInterval(tick); }

  // A fresh seat: forgets the last match. Call before the connection opens.
  void Reset();
  // The table waits for the relay's deals from here on; waiting records are played.
  void StartMatch(engine::Game& game);
  // The clock follows the table: call after anything that may have moved.
  void FollowTurn();
  // The player leaves the table: a game still running is left (the relay
  // tells the other seat), a finished one is the relay's to close.
  void Leave();
  bool dealt() const { return dealt_; }
  bool over() const { return over_; }
  const TurnClock& clock() const { return clock_; }

  // A chat line of at most 15 characters, Windows-1251, without "#".
  void SendChat(const std::string& text);

  void ReportMove(const engine::Move& move, engine::CardCode card) override;

  static constexpr std::size_t kMaxWaitingRecords = 64;

 Q_SIGNALS:
  void FirstDealArrived();
  // A take, discard or knock of this seat went out; the other seat's was played here.
  void MoveSent();
  void OpponentMoved();
  // The other seat's move does not fit this table: it was not played.
  void MoveRefused();
  // `seat` 1 or 2: the colour of the line. Windows-1251 text.
  void ChatReceived(int seat, const std::string& text);
  void Ended(brisknot::relay::Ending ending);
  // The match was summed up; the relay records it and closes both seats.
  void MatchSummedUp();
  // Seconds -1: that side's clock is cleared.
  void ClockShown(engine::Seat side, int seconds);
  void ClockSound(const QString& name);

 private:
  void Receive(const std::string& record);
  void PlayWaiting();
  void Play(const std::string& record);
  bool PlayMove(std::string_view payload);
  void Confirm(engine::Confirmation step);
  void ReportConfirmation(engine::Confirmation step);
  void End(Ending ending);
  void OnDropped();
  void OnTick();
  void ShowClock();
  void SendMove(std::string_view payload, bool move = false);

  RelayConnection& connection_;
  engine::Game* game_ = nullptr;
  QTimer ticker_;
  TurnClock clock_;
  std::deque<std::string> waiting_;
  bool dealt_ = false;
  bool over_ = false;
  bool next_deal_asked_ = false;
};

}  // namespace brisknot::relay
