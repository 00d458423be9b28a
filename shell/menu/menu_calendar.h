#pragma once

#include <QDateTime>
#include <QObject>
#include <QPixmap>
#include <QSize>

#include <filesystem>
#include <functional>
#include <vector>

#include "calendar/calendar_view/clock_face.h"
#include "calendar/calendar_view/tear_off_view.h"
#include "ui/layout/window_scale.h"

namespace brisknot::shell {

// The menu's calendar pictures and, in large windows, its two dials: the
// digital clock beside the left side picture and the statistics dial beside
// the right one.
class MenuCalendar : public QObject {
 public:
  using Now = std::function<QDateTime()>;

  explicit MenuCalendar(QWidget* menu);

  // Where the time and the calendar library come from (tests, screenshots).
  void SetClock(Now now);
  void SetLibraryFolders(std::vector<std::filesystem::path> folders);

  // Shows today's calendar placed for the scale; true when it shows.
  bool ShowCalendar(const layout::WindowScale& scale);
  bool CalendarShown() const { return tearOff_->IsShown(); }
  // The piece of the menu's background under an area.
  using Backdrop = std::function<QPixmap(const QRect&)>;

  // Places the dials beside the side pictures, above the buttons under them,
  // in large windows only, over the menu's background.
  void PlaceDials(const layout::WindowScale& scale, QSize client, const QRect& leftSide, const QRect& rightSide,
                  int leftButtonTop, int rightButtonTop, const Backdrop& backdrop);
  // One step of the menu: the clock follows the time.
  void Tick();

  const calendar_view::TearOffView& TearOff() const { return *tearOff_; }
  calendar_view::TearOffView& TearOff() { return *tearOff_; }
  const calendar_view::DigitalClock& Clock() const { return *clock_; }
  const calendar_view::ClockFace& Dial() const { return *dial_; }

 private:
  Now now_;
  calendar_view::TearOffView* tearOff_;
  calendar_view::DigitalClock* clock_;
  calendar_view::ClockFace* dial_;
};

}  // namespace brisknot::shell
