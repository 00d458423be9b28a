// The menu's calendar and dials: where they sit in small and large windows,
// the side pictures making room for the pages, the clock following the time.
#include <QApplication>

#include <gtest/gtest.h>

#include "resources/runtime/library_search.h"
#include "ui/layout/window_scale.h"
#include "shell/menu/menu_screen.h"

namespace brisknot::shell {
namespace {

class MenuCalendarTest : public ::testing::Test {
 protected:
  void Build(int size) {
    const layout::ClientSize client = *layout::FixedClientSize(size);
    MenuLook look;
    look.scale = layout::ScaleForWindowSize(size, client);
    look.client = QSize(client.width, client.height);
    look.languageSuffix = "Eng";
    menu_.Calendar().SetClock([this] { return now_; });
    menu_.Build(look);
  }
  QWidget* Child(const char* name) const { return menu_.findChild<QWidget*>(name); }

  MenuScreen menu_;
  QDateTime now_{QDate(2024, 9, 8), QTime(9, 5, 0, 700)};
};

TEST_F(MenuCalendarTest, SmallWindowShowsThePagesBesideTheSidePicturesAndNoDials) {
  Build(1);
  ASSERT_TRUE(menu_.Calendar().CalendarShown());
  EXPECT_EQ(Child("ImCalL")->pos(), QPoint(150, 95));
  EXPECT_EQ(Child("ImCalR")->pos(), QPoint(550, 95));
  EXPECT_FALSE(Child("ImClock1")->isVisibleTo(&menu_));
  EXPECT_FALSE(Child("ImClock2")->isVisibleTo(&menu_));
  EXPECT_EQ(Child("ImCalL")->toolTip(), "Virgo");
  EXPECT_EQ(Child("ImCalR")->toolTip(), "Year Of The Dragon");
}

TEST_F(MenuCalendarTest, LargeWindowPlacesTheDialsUnderTheSidePictures) {
  Build(5);  // 1520 x 1000, scale 2
  EXPECT_EQ(Child("ImCalL")->pos(), QPoint(300 + 30, 190 + 50));
  // The left side picture stands at 2 x (60 - 20) + 50 = 130, top 2 x 30 + 100 = 160;
  // the buttons under it at 2 x 225 = 450: the gap is 90.
  EXPECT_EQ(Child("ImClock1")->geometry(), QRect(130 - 7, 160 + 200 + 45 - 36, 115, 64));
  EXPECT_EQ(Child("ImClock2")->geometry(), QRect(2 * 620 + 50 - 7, 160 + 200 + 45 - 36, 115, 64));
  EXPECT_TRUE(Child("ImClock1")->isVisibleTo(&menu_));
}

TEST_F(MenuCalendarTest, MenuStepsMoveTheClockOn) {
  Build(5);
  const calendar_view::DigitalClock& clock = menu_.Calendar().Clock();
  EXPECT_EQ(clock.Digits(), (std::array<int, 4>{-1, 9, 0, 5}));
  EXPECT_TRUE(clock.ColonShown());
  now_ = QDateTime(QDate(2024, 9, 8), QTime(23, 59, 1, 100));
  menu_.MenuTick(20);
  EXPECT_EQ(clock.Digits(), (std::array<int, 4>{2, 3, 5, 9}));
  EXPECT_FALSE(clock.ColonShown());
}

}  // namespace
}  // namespace brisknot::shell
