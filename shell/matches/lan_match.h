#pragma once

#include <QLineEdit>
#include <QObject>
#include <QPushButton>

#include <functional>
#include <string_view>

#include "net/lan_connection.h"
#include "net/lan_table_link.h"
#include "table/game_table/table_screen.h"
#include "shell/matches/match.h"

namespace brisknot::shell {

// The chat line under the table's memo and its send button.
struct ChatControls {
  QLineEdit* line = nullptr;
  QPushButton* send = nullptr;
};

// The connection the welcome dialog made, and the link the game reports the
// moves made here through.
struct LanSeat {
  explicit LanSeat(std::unique_ptr<net::LanConnection> made) : connection(std::move(made)), link(*connection) {}
  std::unique_ptr<net::LanConnection> connection;
  net::LanTableLink link;
};

// A match over the LAN: the moves travel on the link, the players talk on
// the chat line. The match owns the seat from the welcome dialog on.
class LanMatch : public QObject, public Match {
  Q_OBJECT

 public:
  // `game` reports its moves through `seat`'s link; `sound` plays the
  // effect a line from the peer arrives with.
  LanMatch(std::unique_ptr<engine::Game> game, SeatedMember seated, MatchClub club, std::unique_ptr<LanSeat> seat,
           ChatControls chat, table::TableScreen& table, std::function<void(std::string_view)> sound);

  const net::LanConnection& connection() const { return lan_; }

  void Begin() override;
  int LongestName() const override;
  void Close() override;

 protected:
  // The peer's moves come as messages, not on the tick.
  void Tick() override {}

 Q_SIGNALS:
  // The connection was lost: the match is over without a result.
  void Interrupted();

 private:
  void SetChatEnabled(bool enabled);
  void Send();
  void ShowReceived(const QString& text);
  void LeaveConnection();

  std::unique_ptr<LanSeat> seat_;
  net::LanConnection& lan_;
  net::LanTableLink& link_;
  ChatControls chat_;
  table::TableScreen& table_;
  std::function<void(std::string_view)> sound_;
};

}  // namespace brisknot::shell
