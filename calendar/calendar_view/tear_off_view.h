#pragma once

#include <QDate>
#include <QFont>
#include <QLabel>
#include <QObject>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <vector>

#include "calendar/calendar_view/calendar_library.h"
#include "calendar/tear_off_calendar.h"
#include "settings/words/relabel.h"

namespace brisknot::calendar_view {

// The menu's tear-off calendar: the date page on the left, and on the right
// the year page and the day's holidays in turn, every 10 s, each with its
// caption as hint. A page turn repaints only the right picture. The first turn
// on a new day shows the new day's pages. The calendar library is opened only
// to copy out the pictures of a day's pages. Without the calendar library
// neither picture shows and the page timer stops; it also stands while the
// pictures' window does not show them. A change of language redraws the pages
// in the new one.
class TearOffView : public QObject {
  Q_OBJECT

 public:
  static constexpr int kPageTurnMs = 10'000;
  using Today = std::function<QDate()>;

  explicit TearOffView(QWidget* parent);

  // Where today comes from and where the library is looked for (tests).
  void SetToday(Today today) { today_ = std::move(today); }
  void SetLibraryFolders(std::vector<std::filesystem::path> folders) { folders_ = std::move(folders); }

  // Builds today's pages in the current language and shows them with their
  // top-left corners at the two points; false (and nothing shown) without
  // the library.
  bool Show(QPoint left, QPoint right, const QFont& font);
  void Hide();
  bool IsShown() const { return shown_; }
  // A tick of the page timer.
  void TurnPage();

  const QLabel* LeftPicture() const { return left_; }
  const QLabel* RightPicture() const { return right_; }
  const calendar::TearOffCalendar& Calendar() const { return calendar_; }
  bool PageTimerRunning() const { return timer_.isActive(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool LoadPictures();
  void ShowPages();
  void ShowLeftPage();
  void ShowRightPage();
  calendar::CivilDate TodaysDate() const;

  QLabel* left_;
  QLabel* right_;
  QTimer timer_;
  Today today_;
  std::vector<std::filesystem::path> folders_;
  QFont font_;
  calendar::TearOffCalendar calendar_;
  CalendarPictures pictures_;
  bool shown_ = false;
  words::RelabelSubscription relabel_;
};

}  // namespace brisknot::calendar_view
