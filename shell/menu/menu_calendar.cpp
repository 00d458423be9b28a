/*
 * Places the menu's tear-off calendar and, in large windows only, its digital clock and dial, and
 * keeps the clock in step with a replaceable time source. The constructor creates all three views
 * as children of the menu, hides both dials and gives the calendar a today-source that reads
 * through now_, so a clock set later by SetClock also moves the calendar's date. ShowCalendar
 * scales the two page corners. PlaceDials chooses visibility from the client size and scale, sets
 * each dial's position and backdrop, then ticks once so the clock shows the time at once.
 */
#include "shell/menu/menu_calendar.h"

#include <QFont>

namespace brisknot::shell {
namespace {

// The calendar pictures' top-left corners on the 760 x 500 layout.
constexpr QPoint kLeftPage{150, 95};
constexpr QPoint kRightPage{550, 95};
// The dials need a window of at least this client area and scale.
constexpr QSize kLargeClient{1290, 850};
constexpr double kLeastDialScale = 1.6;
// Against the side picture: 7 pixels further out, centred in the gap under it.
constexpr int kDialOutset = 7;
constexpr int kSidePictureHeight = 200;
constexpr int kDialLift = 36;

QPoint PagePlace(const layout::WindowScale& scale, QPoint base) {
  using layout::RoundHalfEven;
  // The corner is scaled and then pushed by a share that grows with the scale: at kx = 1.5, x =
  // 550 gives RoundHalfEven(825) + RoundHalfEven(15) = 840.
  return {RoundHalfEven(base.x() * scale.kx) + RoundHalfEven((scale.kx - 1) * 30),
          RoundHalfEven(base.y() * scale.ky) + RoundHalfEven((scale.ky - 1) * 50)};
}

QPoint DialPlace(const QRect& side, int buttonTop) {
  // The gap runs from the side picture's 200-pixel bottom to the button's top: side top 100 and
  // button top 400 give gap 100 and y = 100 + 200 + 50 - 36 = 314.
  const int gap = buttonTop - side.top() - kSidePictureHeight;
  return {side.left() - kDialOutset, side.top() + kSidePictureHeight + layout::RoundHalfEven(gap / 2.0) - kDialLift};
}

}  // namespace

MenuCalendar::MenuCalendar(QWidget* menu)
    : QObject(menu),
      now_([] { return QDateTime::currentDateTime(); }),
      tearOff_(new calendar_view::TearOffView(menu)),
      clock_(new calendar_view::DigitalClock(menu)),
      dial_(new calendar_view::ClockFace(menu)) {
  clock_->setObjectName("ImClock1");
  dial_->setObjectName("ImClock2");
  clock_->hide();
  dial_->hide();
  tearOff_->SetToday([this] { return now_().date(); });
}

void MenuCalendar::SetClock(Now now) { now_ = std::move(now); }

void MenuCalendar::SetLibraryFolders(std::vector<std::filesystem::path> folders) {
  tearOff_->SetLibraryFolders(std::move(folders));
}

bool MenuCalendar::ShowCalendar(const layout::WindowScale& scale) {
  return tearOff_->Show(PagePlace(scale, kLeftPage), PagePlace(scale, kRightPage), QFont("Comic Sans MS"));
}

void MenuCalendar::PlaceDials(const layout::WindowScale& scale, QSize client, const QRect& leftSide,
                              const QRect& rightSide, int leftButtonTop, int rightButtonTop,
                              const Backdrop& backdrop) {
  // Both sides of the client and the scale must reach their bounds; a 1290 x 850 client shows the
  // dials at scale 1.6 but hides them at 1.59.
  const bool large = client.width() >= kLargeClient.width() && client.height() >= kLargeClient.height() &&
                     scale.k >= kLeastDialScale;
  clock_->setVisible(large);
  dial_->setVisible(large);
  if (!large) return;
  clock_->move(DialPlace(leftSide, leftButtonTop));
  dial_->move(DialPlace(rightSide, rightButtonTop));
  // The cast gives the braced list a single pointer type, so one loop can give the clock and the
  // dial their backdrops.
  for (calendar_view::ClockFace* face : {static_cast<calendar_view::ClockFace*>(clock_), dial_}) {
    face->SetBackground(backdrop(face->geometry()));
  }
  Tick();
}

void MenuCalendar::Tick() {
  // Visibility is judged against the menu, so a clock that PlaceDials hid is not updated, whether
  // or not the menu itself shows.
  if (clock_->isVisibleTo(clock_->parentWidget())) clock_->ShowTime(now_().time());
}

}  // namespace brisknot::shell
