#pragma once

#include <QDateTime>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

#include "online/club/club_link.h"
#include "online/statistics/dial_items.h"
#include "shell/menu/dial_pictures.h"

namespace brisknot::shell {

// The statistics dial of the large menus, drawn over the second clock face
// ("ImClock2"): each minute one item, chosen by the minute, read from the
// club once, when the menu is built and in the minute's second 01. A face
// that does not show asks the club nothing, and its seconds do not run.
class StatisticsDial : public QWidget {
 public:
  using Now = std::function<QDateTime()>;
  using Account = std::function<statistics::DialAccount()>;

  StatisticsDial(QWidget& face, club::ClubLink& link, Account account);

  // Where the time comes from (tests, screenshots).
  void SetClock(Now now) { now_ = std::move(now); }
  // The menu was built: this minute's item, when the face shows.
  void MenuBuilt();
  // A second of the clock: the item of a new minute in its second 01.
  void Tick();
  // Reads and draws one item.
  void Show(statistics::DialMode mode);

  std::optional<statistics::DialMode> mode() const { return mode_; }
  bool secondsRunning() const { return seconds_.isActive(); }
  const statistics::DialReading& reading() const { return reading_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QString Hint() const;

  club::ClubLink& link_;
  Account account_;
  Now now_;
  QTimer seconds_;
  std::optional<statistics::DialMode> mode_;
  statistics::DialReading reading_;
  DialPictures pictures_;
  int shownMinute_ = -1;
};

}  // namespace brisknot::shell
