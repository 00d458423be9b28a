#pragma once

#include <QDialog>
#include <QTimer>

#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "online/club/club_link.h"
#include "online/club/records.h"
#include "online/club/tournament_requests.h"
#include "online/relay/relay_connection.h"
#include "online/relay/relay_table_link.h"
#include "online/tour_lobby/lobby_rules.h"
#include "ui/window_design/window_design.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace brisknot::online {

// What the lobby works with, handed in by whoever opens it.
struct TourLobbyHost {
  ui::DesignHost design;
  club::ClubLink& club;
  club::TQelUser user;  // the logged-in account: nick, password, country, city, sex
  relay::RelayConnection& relay;
  relay::RelayTableLink& table_link;
  std::function<void(std::string_view)> sound;
  std::function<void(const QString&)> notify;
  // The world top ten's tournament view over `over`: "Top 10" opens it in
  // the decorated look, the tournament's own top ten in the others.
  std::function<void(QWidget* over)> world_top_ten;
  std::chrono::milliseconds refresh_interval{10000};
};

// The tournament's lobby: the server's state and welcome, the ten tables
// with their two seats, the own standing. Taking a seat connects to the
// table's relay; the lobby closes (accepted) when the first deal arrives.
class TFTour : public QDialog {
  Q_OBJECT

 public:
  explicit TFTour(TourLobbyHost host, QWidget* parent = nullptr);
  ~TFTour() override;

  QPushButton* SeatButton(int table, int seat) const { return seats_[table - 1][seat - 1]; }
  QPushButton* RefreshButton() const { return refresh_; }
  QPushButton* TopTenButton() const { return top_ten_; }
  QPushButton* CloseButton() const { return close_; }
  const HeldSeat& held() const { return held_; }
  // The nick across the table when the game began, Windows-1251.
  const std::string& opponent() const { return opponent_; }
  char opponent_sex() const { return opponent_sex_; }
  // The own tournament standing as the lobby read it.
  const club::TQelClient& own() const { return own_; }

  // The tournament operator may send players to another relay address.
  static constexpr std::string_view kOperatorNick = "Operator";

 public Q_SLOTS:
  void reject() override;

 private:
  void BuildOwnIdentity();
  void DrawOwnPanel();
  void Refresh();
  void DrawTables();
  void ClickSeat(int table, int seat);
  void TakeSeat(int table, int seat);
  void FreeHeldSeat();
  // The tournament's top ten over the lobby, with the own place.
  void OpenTopTen();
  void ReleaseOnServer(int table, int seat, club::SeatAction action, char sex);
  void CheckConnectionError();
  void OnTableEnded(relay::Ending ending);
  void OnFirstDeal();
  bool HoldingWhileServerOn() const;

  TourLobbyHost host_;
  club::TQelClient own_;
  club::TablesRead tables_;
  bool server_on_ = false;
  std::string relay_address_;
  int first_port_ = 0;
  HeldSeat held_;
  bool connection_error_ = false;
  std::string opponent_;
  char opponent_sex_ = 'M';

  QLabel* server_icon_;
  QLabel* welcome_;
  std::array<QPushButton*, kTourTables> labels_{};
  std::array<std::array<QPushButton*, 2>, kTourTables> seats_{};
  QLabel* own_panel_;
  QLabel* waiting_;  // the tables where a player waits for an opponent
  QLineEdit* operator_address_ = nullptr;
  QPushButton* refresh_;
  QPushButton* top_ten_;
  QPushButton* close_;
  QTimer refresh_timer_;
  QTimer error_timer_;
};

}  // namespace brisknot::online
