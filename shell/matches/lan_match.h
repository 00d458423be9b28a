#pragma once

#include <QLineEdit>
#include <QObject>
#include <QPushButton>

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

// A match over the LAN: the moves travel on the link, the players talk on
// the chat line. The connection was made by the welcome dialog.
class LanMatch : public QObject, public Match {
  Q_OBJECT

 public:
  LanMatch(std::unique_ptr<engine::Game> game, SeatedMember seated, MatchClub club, net::LanConnection& lan,
           net::LanTableLink& link, ChatControls chat, table::TableScreen& table);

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

  net::LanConnection& lan_;
  net::LanTableLink& link_;
  ChatControls chat_;
  table::TableScreen& table_;
};

}  // namespace brisknot::shell
