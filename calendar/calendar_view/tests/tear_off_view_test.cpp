#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include "calendar/calendar_view/page_picture.h"
#include "calendar/calendar_view/tear_off_view.h"
#include "settings/words/relabel.h"
#include "settings/words/words.h"

namespace brisknot::calendar_view {
namespace {

using words::Language;

class TearOffViewTest : public testing::Test {
 protected:
  void SetUp() override {
    words::SetCurrentLanguage(Language::English);
    view_.SetLibraryFolders({LIBRARY_DIR});
    view_.SetToday([this] { return today_; });
  }
  void TearDown() override { words::SetCurrentLanguage(Language::English); }
  bool Show() { return view_.Show({150, 95}, {550, 95}, QFont("Comic Sans MS")); }
  QString LeftHint() const { return view_.LeftPicture()->toolTip(); }
  QString RightHint() const { return view_.RightPicture()->toolTip(); }

  QWidget menu_;
  TearOffView view_{&menu_};
  QDate today_{2025, 1, 1};
};

TEST_F(TearOffViewTest, NewYearsDayTurnsBetweenTheYearAndTheHoliday) {
  ASSERT_TRUE(Show());
  EXPECT_TRUE(view_.LeftPicture()->isVisibleTo(&menu_));
  EXPECT_EQ(view_.LeftPicture()->pos(), QPoint(150, 95));
  EXPECT_EQ(view_.RightPicture()->pos(), QPoint(550, 95));
  EXPECT_EQ(LeftHint(), "Capricorn");
  EXPECT_TRUE(view_.PageTimerRunning());
  QStringList hints{RightHint()};
  for (int tick = 0; tick < 3; ++tick) {
    view_.TurnPage();
    hints << RightHint();
  }
  EXPECT_EQ(hints, QStringList({"Year Of The Snake", "New Year", "Year Of The Snake", "New Year"}));
  EXPECT_EQ(LeftHint(), "Capricorn");
}

TEST_F(TearOffViewTest, ThePagesTurnOnlyWhileTheirWindowShowsThem) {
  menu_.show();
  ASSERT_TRUE(Show());
  EXPECT_TRUE(view_.PageTimerRunning());
  menu_.hide();
  EXPECT_FALSE(view_.PageTimerRunning());
  menu_.show();
  EXPECT_TRUE(view_.PageTimerRunning());
}

TEST_F(TearOffViewTest, DayWithSeveralHolidaysShowsEachInTurn) {
  today_ = QDate(2024, 9, 8);
  ASSERT_TRUE(Show());
  QStringList hints{RightHint()};
  const QImage yearPage = view_.RightPicture()->pixmap().toImage();
  for (int tick = 0; tick < 3; ++tick) {
    view_.TurnPage();
    hints << RightHint();
  }
  EXPECT_EQ(hints, QStringList({"Year Of The Dragon", "Borodino day (212-th anniversary, Russian Festival)",
                                "Nativity of the Mother of God (Catholic feast)", "Year Of The Dragon"}));
  EXPECT_EQ(view_.RightPicture()->pixmap().toImage(), yearPage);
}

TEST_F(TearOffViewTest, FirstTurnAfterMidnightShowsTheNewDay) {
  words::SetCurrentLanguage(Language::Russian);
  today_ = QDate(2024, 12, 31);
  ASSERT_TRUE(Show());
  const QImage oldDate = view_.LeftPicture()->pixmap().toImage();
  view_.TurnPage();
  today_ = QDate(2025, 1, 1);
  view_.TurnPage();
  EXPECT_EQ(view_.Calendar().Pages().day, 1);
  EXPECT_EQ(LeftHint(), "Козерог");
  EXPECT_EQ(RightHint(), "Год Змеи");
  EXPECT_NE(view_.LeftPicture()->pixmap().toImage(), oldDate);
  view_.TurnPage();
  EXPECT_EQ(RightHint(), "Новый год");
}

TEST_F(TearOffViewTest, WithoutTheLibraryNothingShowsAndTheTimerStops) {
  ASSERT_TRUE(Show());
  QTemporaryDir empty;
  view_.SetLibraryFolders({empty.path().toStdString()});
  EXPECT_FALSE(Show());
  EXPECT_FALSE(view_.IsShown());
  EXPECT_FALSE(view_.LeftPicture()->isVisibleTo(&menu_));
  EXPECT_FALSE(view_.RightPicture()->isVisibleTo(&menu_));
  EXPECT_FALSE(view_.PageTimerRunning());
}

TEST_F(TearOffViewTest, ChangingTheLanguageRedrawsThePagesInIt) {
  ASSERT_TRUE(Show());
  view_.TurnPage();
  const QImage englishDate = view_.LeftPicture()->pixmap().toImage();
  words::ChangeLanguage(Language::German);
  EXPECT_EQ(LeftHint(), "Steinbock");
  EXPECT_EQ(RightHint(), "Jahr der Schlange");
  EXPECT_NE(view_.LeftPicture()->pixmap().toImage(), englishDate);  // "Januar" under the day
  view_.TurnPage();
  EXPECT_EQ(RightHint(), "Neues Jahr");
}

TEST_F(TearOffViewTest, NewDayWithoutTheLibraryHidesTheCalendar) {
  QTemporaryDir folder;
  const QString copy = folder.filePath("QelCalendar01.dll");
  ASSERT_TRUE(QFile::copy(LIBRARY_DIR "/QelCalendar01.dll", copy));
  view_.SetLibraryFolders({folder.path().toStdString()});
  ASSERT_TRUE(Show());
  view_.TurnPage();
  EXPECT_TRUE(view_.IsShown());
  ASSERT_TRUE(QFile::remove(copy));
  today_ = today_.addDays(1);
  view_.TurnPage();
  EXPECT_FALSE(view_.IsShown());
  EXPECT_FALSE(view_.RightPicture()->isVisibleTo(&menu_));
  EXPECT_FALSE(view_.PageTimerRunning());
}

// Pixels of the day number's red on the page.
int RedPixels(const QImage& page) {
  int red = 0;
  for (int y = 20; y < 42; ++y) {
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      red += c.red() > 180 && c.green() < 90 && c.blue() < 90;
    }
  }
  return red;
}

TEST_F(TearOffViewTest, SundayNumberIsRed) {
  today_ = QDate(2026, 12, 13);  // a Sunday
  ASSERT_TRUE(Show());
  EXPECT_GT(RedPixels(view_.LeftPicture()->pixmap().toImage()), 10);
  today_ = QDate(2026, 12, 14);
  ASSERT_TRUE(Show());
  EXPECT_EQ(RedPixels(view_.LeftPicture()->pixmap().toImage()), 0);
}

// On a dense screen the date page is made at the screen's pixels: its day
// and month are drawn there, not the plain page's pixels doubled.
TEST(DatePage, ADenseScreenGetsThePageAtItsOwnPixels) {
  const calendar::DayPages day = calendar::BuildDayPages({2026, 12, 13}, Language::English);
  const QImage plain = DrawDatePage(day, {}, QFont("Comic Sans MS"));
  const QImage dense = DrawDatePage(day, {}, QFont("Comic Sans MS"), 2.0);
  ASSERT_EQ(dense.size(), plain.size() * 2);
  EXPECT_EQ(dense.devicePixelRatio(), 2.0);
  const QImage doubled = plain.scaled(dense.size());
  int differing = 0;
  for (int y = 0; y < dense.height(); ++y)
    for (int x = 0; x < dense.width(); ++x) differing += dense.pixel(x, y) != doubled.pixel(x, y);
  EXPECT_GT(differing, 100) << "the page is the plain one enlarged";
}

}  // namespace
}  // namespace brisknot::calendar_view
