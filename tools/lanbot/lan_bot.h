#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <vector>

#include "engine/game.h"
#include "net/lan_connection.h"
#include "net/lan_table_link.h"

namespace brisknot::lanbot {

struct MatchResult {
  int match = 0;           // 1, 2, ...
  int total_opponent = 0;  // seat 1
  int total_local = 0;     // seat 2
  int difference = 0;      // local minus opponent
  int deals = 0;

  // "match=K total1=A total2=B difference=D"
  QString Line() const;
};

// Plays LAN matches with the computer opponent's decisions through the same
// connection and link as the game's window. Like a player it acts at most once
// per tick of its own timer. Each match has a connection of its own: the host
// listens on for the next client, the client joins again.
class LanBot : public QObject {
  Q_OBJECT

 public:
  struct Settings {
    QString name = "LanBot";
    int matches = 1;
    engine::RulesVariant variant = engine::RulesVariant::Classic;
    int tick_ms = 100;
    QString greeting = "Good luck!";  // said once at the start of every match
    // Around a handshake reply, a deal or a chat line (see net::PacedWriter).
    std::chrono::milliseconds pause = net::PacedWriter::kPause;
    std::chrono::milliseconds handshake_deadline = net::LanConnection::kHandshakeDeadline;
  };

  explicit LanBot(Settings settings, QObject* parent = nullptr);

  // False when the port cannot be opened.
  bool Host(quint16 port);
  quint16 ListeningPort() const { return connection_.ListeningPort(); }
  void Join(const QString& address, quint16 port);

  const std::vector<MatchResult>& results() const { return results_; }
  const QStringList& chat_heard() const { return chat_heard_; }

 Q_SIGNALS:
  void MatchFinished(const brisknot::lanbot::MatchResult& result);
  // 0 after the last match; otherwise a protocol failure or a lost peer, with
  // a one-line reason.
  void Finished(int exit_code, const QString& reason);

 private:
  void Tick();
  bool TakeOneAction();
  void StartMatch();
  void FinishMatch();
  void Fail(const QString& reason);

  Settings settings_;
  engine::TableView view_;  // a bot shows nothing
  engine::Game game_;
  net::LanConnection connection_;
  net::LanTableLink link_;
  QTimer ticker_;
  QString join_address_;
  quint16 join_port_ = 0;
  bool in_match_ = false;
  bool greeted_ = false;
  bool done_ = false;
  std::vector<MatchResult> results_;
  QStringList chat_heard_;
};

}  // namespace brisknot::lanbot
