#pragma once

#include <QWidget>

#include <array>
#include <optional>
#include <vector>

#include "online/account_window/account_window_host.h"

class QLabel;
class QPushButton;

namespace brisknot::online {

class StandingsList;

// "My results": the own game record for the global rating, or "No Connect"
// while logged out or when it could not be read.
class MyResultsTab : public QWidget {
 public:
  static constexpr int kRows = 9;

  MyResultsTab(AccountWindowHost& host, QWidget* parent);

  // Reads the game record and its place afresh (nothing while logged out).
  void Reload();
  void Refresh();

  // The values' texts in the order of the rows, "Game" first.
  QStringList values() const;

 private:
  AccountWindowHost& host_;
  std::optional<GameStanding> standing_;
  std::array<QLabel*, kRows> values_{};
  QPushButton* refresh_;
};

// "Top 10": the ten best rated players.
class RatingTopTab : public QWidget {
 public:
  RatingTopTab(AccountWindowHost& host, QWidget* parent);

  // The list as read, or "No Connect".
  void Show(const std::optional<std::vector<RatedPlayer>>& list);

 private:
  AccountWindowHost& host_;
  StandingsList* list_;
};

}  // namespace brisknot::online
