#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "calendar/calendar_pages.h"

namespace brisknot::calendar {
namespace {

using words::Language;

std::vector<std::string> Captions(const DayPages& day) {
  std::vector<std::string> captions;
  for (const CalendarPage& page : day.pages) captions.push_back(page.caption);
  return captions;
}

bool Shows(const DayPages& day, const std::string& caption) {
  const auto captions = Captions(day);
  return std::find(captions.begin(), captions.end(), caption) != captions.end();
}

TEST(CalendarPages, VictoryDayWithAnniversaryAndCategory) {
  const DayPages day = BuildDayPages({2024, 5, 9}, Language::English);
  EXPECT_EQ(day.day, 9);
  EXPECT_EQ(day.month, "May");
  EXPECT_FALSE(day.sunday);
  EXPECT_EQ(Captions(day), (std::vector<std::string>{
                               "Taurus", "Year Of The Dragon",
                               "Victory day in Great Patriotic war (79-th anniversary, Russian Festival)"}));
  EXPECT_EQ(day.pages[0].picture, "R_02");
  EXPECT_EQ(day.pages[1].picture, "R_VOSDRAG");
  EXPECT_EQ(day.pages[2].picture, "R_RUSORDN");
}

TEST(CalendarPages, CaptionsInTheInterfaceLanguage) {
  const DayPages day = BuildDayPages({2024, 5, 9}, Language::Russian);
  EXPECT_EQ(day.month, "Мая");
  EXPECT_EQ(day.pages[1].caption, "Год Дракона");
  EXPECT_EQ(day.pages[2].caption, "День Победы в Великой Отечественной войне (79-я годовщина, Праздник России)");
}

struct ProgrammerCase {
  CivilDate date;
  bool shown;
};

TEST(CalendarPages, ProgrammersDayIsTheTwoHundredFiftySixthDay) {
  const ProgrammerCase cases[] = {
      {{2024, 9, 12}, true}, {{2024, 9, 13}, false}, {{2023, 9, 13}, true}, {{2023, 9, 12}, false}};
  for (const ProgrammerCase& c : cases) {
    EXPECT_EQ(Shows(BuildDayPages(c.date, Language::English), "Programmer`s day"), c.shown) << c.date.year;
  }
}

TEST(CalendarPages, AllAndRussianOnlyEntriesHaveNoCategory) {
  EXPECT_TRUE(Shows(BuildDayPages({2025, 1, 1}, Language::English), "New Year"));
  EXPECT_TRUE(Shows(BuildDayPages({2025, 6, 22}, Language::English), "Day of remembrance and mourning"));
  EXPECT_TRUE(Shows(BuildDayPages({2024, 11, 28}, Language::English), "Thanksgiving (Holiday United States)"));
  EXPECT_FALSE(Shows(BuildDayPages({2024, 11, 21}, Language::English), "Thanksgiving (Holiday United States)"));
}

TEST(CalendarPages, ChurchFeastsFollowEaster) {
  const DayPages ascension = BuildDayPages({2024, 6, 13}, Language::English);
  EXPECT_TRUE(Shows(ascension, "Ascension Of Our Lord (The Orthodox holiday)"));
  EXPECT_FALSE(Shows(BuildDayPages({2024, 6, 14}, Language::English), "Ascension Of Our Lord (The Orthodox holiday)"));
  EXPECT_TRUE(Shows(BuildDayPages({2024, 6, 23}, Language::English), "Trinity Sunday (The Orthodox holiday)"));
  EXPECT_TRUE(Shows(BuildDayPages({2024, 3, 31}, Language::English), "Easter (Catholic feast)"));
}

TEST(CalendarPages, SundayAndUnusedDays) {
  const DayPages sunday = BuildDayPages({2026, 12, 13}, Language::English);
  EXPECT_TRUE(sunday.sunday);
  EXPECT_EQ(sunday.pages.size(), 2u);  // an ordinary day: the date and the year
}

TEST(CalendarPages, EveryPictureIsNamedOnce) {
  const auto names = CalendarPictureNames();
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
  EXPECT_EQ(names.front(), "R_BASE");
  EXPECT_NE(std::find(names.begin(), names.end(), "R_12"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "R_VOSPIG0"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "R_KATKRES"), names.end());
}

}  // namespace
}  // namespace brisknot::calendar
