#include <gtest/gtest.h>

#include "calendar/tear_off_calendar.h"

namespace brisknot::calendar {
namespace {

using words::Language;

TEST(TearOffCalendar, RightPageCyclesFromTheYearThroughTheHolidays) {
  TearOffCalendar calendar;
  const CivilDate day{2024, 9, 8};  // Borodino and the Nativity of the Mother of God
  calendar.Build(day, Language::English);
  ASSERT_EQ(calendar.Pages().pages.size(), 4u);
  EXPECT_EQ(calendar.LeftPage().caption, "Virgo");
  std::vector<std::string> shown{calendar.RightPage().caption};
  for (int tick = 0; tick < 4; ++tick) {
    EXPECT_EQ(calendar.OnPageTimer(day), TearOffCalendar::Tick::kTurned);
    shown.push_back(calendar.RightPage().caption);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Year Of The Dragon",
                                             "Borodino day (212-th anniversary, Russian Festival)",
                                             "Nativity of the Mother of God (Catholic feast)", "Year Of The Dragon",
                                             "Borodino day (212-th anniversary, Russian Festival)"}));
  EXPECT_EQ(calendar.LeftPage().caption, "Virgo");
}

TEST(TearOffCalendar, NewYearsDayAlternatesBetweenTheYearAndTheHoliday) {
  TearOffCalendar calendar;
  calendar.Build({2025, 1, 1}, Language::English);
  EXPECT_EQ(calendar.RightPage().caption, "Year Of The Snake");
  calendar.OnPageTimer({2025, 1, 1});
  EXPECT_EQ(calendar.RightPage().caption, "New Year");
  calendar.OnPageTimer({2025, 1, 1});
  EXPECT_EQ(calendar.RightPage().caption, "Year Of The Snake");
}

TEST(TearOffCalendar, FirstTickOfANewDayRebuildsThePages) {
  TearOffCalendar calendar;
  calendar.Build({2024, 12, 31}, Language::German);
  calendar.OnPageTimer({2024, 12, 31});
  EXPECT_EQ(calendar.OnPageTimer({2025, 1, 1}), TearOffCalendar::Tick::kRebuilt);
  EXPECT_EQ(calendar.Pages().day, 1);
  EXPECT_EQ(calendar.Pages().month, "Januar");
  EXPECT_EQ(calendar.RightPageIndex(), 1);
  EXPECT_EQ(calendar.RightPage().caption, "Jahr der Schlange");
}

}  // namespace
}  // namespace brisknot::calendar
