#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <optional>

#include "online/club/club_link.h"
#include "online/club/records.h"
#include "online/club/statistics_requests.h"
#include "ui/window_design/window_design.h"

class QLabel;

namespace brisknot::button {
class TQelCardsButton;
}

namespace brisknot::statistics {

// What the statistics window needs of the program.
struct StatWindowHost {
  ui::DesignHost design;
  club::ClubLink& link;
  // The nick to send a like under, asked with the current name; nothing on Cancel.
  std::function<std::optional<QString>(QWidget* over, const QString& current)> askNick;
  // Stores the settings file at once (the like-sent flag, a new Passport name).
  std::function<void()> writeSettings;
};

// The ten names and values the window shows, in its order.
using StatRows = std::array<std::pair<QString, QString>, 10>;
StatRows StatisticsRows(const club::StatsRead& read);

// "Statistics": the world counters of this game as the club reads them when
// the window opens, and "I like this game!", which a player sends once.
// Escape or "Ok" closes.
class TFStat : public QDialog {
 public:
  explicit TFStat(StatWindowHost host, QWidget* parent = nullptr);

  const StatRows& rows() const { return rows_; }

 private:
  void PlaceControls(int top, bool decorated);
  void ShowRows();
  void SendLike();

  StatWindowHost host_;
  club::StatsRead read_;
  StatRows rows_;
  bool decorated_ = false;
  QLabel* grid_;
  button::TQelCardsButton* like_;
};

}  // namespace brisknot::statistics
