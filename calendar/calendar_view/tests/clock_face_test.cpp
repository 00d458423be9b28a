#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintEvent>
#include <QWidget>

#include "calendar/calendar_view/clock_face.h"
#include "resources/runtime/builtin_set.h"
#include "resources/runtime/resource_sources.h"

namespace brisknot::calendar_view {
namespace {

struct TimeCase {
  QTime time;
  std::array<int, 4> digits;
  bool colon;
};

TEST(DigitalClock, ShowsHoursAndMinutesWithTheColonInTheSecondHalfOfASecond) {
  QWidget menu;
  DigitalClock clock(&menu);
  const TimeCase cases[] = {{QTime(9, 5, 0, 700), {-1, 9, 0, 5}, true},
                            {QTime(9, 5, 0, 200), {-1, 9, 0, 5}, false},
                            {QTime(9, 5, 0, 500), {-1, 9, 0, 5}, false},
                            {QTime(23, 59, 30, 900), {2, 3, 5, 9}, true},
                            {QTime(0, 0, 0, 0), {-1, 0, 0, 0}, false},
                            {QTime(10, 7, 1, 501), {1, 0, 0, 7}, true}};
  for (const TimeCase& c : cases) {
    clock.ShowTime(c.time);
    EXPECT_EQ(clock.Digits(), c.digits) << c.time.toString("hh:mm:ss.zzz").toStdString();
    EXPECT_EQ(clock.ColonShown(), c.colon) << c.time.toString("hh:mm:ss.zzz").toStdString();
  }
}

// Counts the repaints of the clock and the places they cover.
class PaintSpy : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = painted.united(static_cast<QPaintEvent*>(event)->region());
    return false;
  }
  QRegion painted;
};

TEST(DigitalClock, BlinkingRepaintsOnlyTheColonAndATickWithoutChangeNothing) {
  QWidget menu;
  menu.resize(300, 200);
  DigitalClock clock(&menu);
  clock.ShowTime(QTime(12, 30, 0, 100));
  menu.show();
  QApplication::processEvents();
  PaintSpy spy;
  clock.installEventFilter(&spy);

  clock.ShowTime(QTime(12, 30, 0, 120));  // nothing changes within a half second
  QApplication::processEvents();
  EXPECT_TRUE(spy.painted.isEmpty());

  clock.ShowTime(QTime(12, 30, 0, 600));
  QApplication::processEvents();
  EXPECT_EQ(spy.painted, QRegion(DigitalClock::ColonArea()));

  spy.painted = {};
  clock.ShowTime(QTime(12, 31, 0, 600));  // a new minute redraws the digits
  QApplication::processEvents();
  EXPECT_EQ(spy.painted, QRegion(clock.rect()));
}

TEST(DigitalClock, ColonPictureFitsTheAreaItsBlinkRepaints) {
  const QImage colon = resources::DecodePicture(resources::BuiltInSet(), "GBClockP");
  ASSERT_FALSE(colon.isNull());
  EXPECT_TRUE(DigitalClock::ColonArea().contains(QRect(DigitalClock::ColonArea().topLeft(), colon.size())));
  EXPECT_TRUE(QRect(QPoint(), ClockFace::kSize).contains(DigitalClock::ColonArea()));
}

}  // namespace
}  // namespace brisknot::calendar_view
