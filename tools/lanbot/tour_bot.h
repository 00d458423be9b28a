#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/game.h"
#include "online/club/club_link.h"
#include "online/club/records.h"
#include "online/relay/relay_connection.h"
#include "online/relay/relay_table_link.h"
#include "tools/lanbot/lan_bot.h"

namespace brisknot::lanbot {

// Plays tournament matches at the club's tables with the computer's
// decisions: logs in, takes a seat through the tournament service (waiting
// for a free one), plays through the relay as the game does, and frees a seat
// it holds when it stops before its game began.
class TourBot : public QObject {
  Q_OBJECT

 public:
  struct Settings {
    std::string base_url;  // the club's HTTP side, e.g. http://127.0.0.1:8090
    std::string nick;
    std::string password;
    int table = 0;  // 0: any
    int seat = 0;   // 0: any
    int matches = 1;
    int tick_ms = 100;
    std::chrono::milliseconds seat_retry{1000};
  };

  explicit TourBot(Settings settings, QObject* parent = nullptr);
  ~TourBot() override;

  // Tests: the table is reached at this port instead (a proxy's).
  void SetRelayTablePort(int port) { relay_table_port_ = port; }
  void SetTickInterval(std::chrono::milliseconds interval) { ticker_.setInterval(interval); }

  // Logs in and looks for a seat; Finished tells when it cannot log in.
  void Start();
  // Stops at once: a seat held before its game is freed, a game running is left.
  void Stop();

  const std::vector<MatchResult>& results() const { return results_; }
  const std::vector<relay::Ending>& endings() const { return endings_; }
  relay::RelayTableLink& link() { return link_; }
  relay::RelayConnection& connection() { return connection_; }
  int table() const { return table_; }
  int seat() const { return seat_; }

 Q_SIGNALS:
  void Seated(int table, int seat);
  void MatchFinished(const brisknot::lanbot::MatchResult& result);
  // A match that ended before its result: the opponent left or timed out, the
  // own clock ran out, or the relay went away.
  void MatchBrokenOff(brisknot::relay::Ending ending);
  // 0 after the last match; otherwise why it cannot go on.
  void Finished(int exit_code, const QString& reason);

 private:
  void LookForSeat();
  std::optional<std::pair<int, int>> ChooseSeat(const std::array<club::TQelTable, 10>& tables) const;
  void Tick();
  void TakeOneAction();
  void OnEnded(relay::Ending ending);
  void MatchDone();
  void FreeSeat();
  void Finish(int exit_code, const QString& reason);

  Settings settings_;
  club::ClubLink club_;
  club::TQelClient identity_;
  engine::TableView view_;  // a bot shows nothing
  relay::RelayConnection connection_;
  relay::RelayTableLink link_;
  engine::Game game_;
  QTimer ticker_;
  QTimer seat_timer_;
  int relay_table_port_ = 0;
  int table_ = 0;
  int seat_ = 0;
  bool seat_held_ = false;  // booked and not yet in play
  bool done_ = false;
  int played_ = 0;
  std::vector<MatchResult> results_;
  std::vector<relay::Ending> endings_;
};

// "opponent-left", "opponent-timed-out", ...
QString EndingName(relay::Ending ending);

}  // namespace brisknot::lanbot
