#include <gtest/gtest.h>

#include <set>
#include <string>

#include "calendar/date_code.h"
#include "calendar/holiday_table.h"

namespace brisknot::calendar {
namespace {

using words::Language;

TEST(HolidayTable, HoldsEveryEntryWithTenNames) {
  const auto holidays = Holidays();
  ASSERT_EQ(holidays.size(), 82u);
  const std::set<std::string_view> categories{"ENG", "RUS", "DEU", "FRA", "ISP", "USA", "PRA", "KAT", "ALL", "RU-"};
  for (const HolidayEntry& entry : holidays) {
    EXPECT_TRUE(categories.contains(entry.category)) << entry.dateCode;
    EXPECT_TRUE(entry.picture.starts_with("R_")) << entry.dateCode;
    for (std::string_view name : entry.names) EXPECT_FALSE(name.empty()) << entry.dateCode;
    // Every code names some day of a leap year, or is a weekday or Easter rule.
    bool falls = false;
    for (int month = 1; month <= 12 && !falls; ++month) {
      for (int day = 1; day <= 31 && !falls; ++day) falls = FallsOn(entry.dateCode, {2024, month, day});
    }
    EXPECT_TRUE(falls) << entry.dateCode;
  }
}

TEST(HolidayTable, NamesAreStoredRussianFirst) {
  const HolidayEntry& newYear = Holidays().front();
  EXPECT_EQ(newYear.dateCode, "01.01.0000");
  EXPECT_EQ(newYear.category, "ALL");
  EXPECT_EQ(newYear.picture, "R_NEWYEAR");
  EXPECT_EQ(HolidayName(newYear, Language::Russian), "Новый год");
  EXPECT_EQ(HolidayName(newYear, Language::English), "New Year");
  EXPECT_EQ(HolidayName(newYear, Language::German), "Neues Jahr");
  EXPECT_EQ(HolidayName(newYear, Language::Korean), "새해");
}

TEST(HolidayTable, AscensionInAllTenLanguages) {
  const auto holidays = Holidays();
  const auto ascension = std::find_if(holidays.begin(), holidays.end(),
                                      [](const HolidayEntry& e) { return e.names[1] == "Ascension Of Our Lord"; });
  ASSERT_NE(ascension, holidays.end());
  EXPECT_EQ(ascension->category, "PRA");
  EXPECT_EQ(ascension->picture, "R_PRAKRES");
  const std::array<std::string_view, 10> stored{"Вознесение Господне", "Ascension Of Our Lord",
                                                "Himmelfahrt unseres Herrn", "Ascension de notre Seigneur",
                                                "Ascensión del señor", "主的升天", "Ascensione del Signore",
                                                "Nanebevstoupení Páně", "主の昇天", "주님의 승천"};
  EXPECT_EQ(ascension->names, stored);
}

TEST(HolidayTable, EntryWithoutAllItsNamesIsRejected) {
  EXPECT_TRUE(ParseHolidayEntry("01.01.0000#ALL#R_NEWYEAR#a#b#c#d#e#f#g#h#i#j#"));
  EXPECT_FALSE(ParseHolidayEntry("01.01.0000#ALL#R_NEWYEAR#a#b#c#d#e#f#g#h#i#"));
  EXPECT_FALSE(ParseHolidayEntry("01.01.0000#ALL#R_NEW#a#b#c#d#e#f#g#h#i#j#"));
  EXPECT_FALSE(ParseHolidayEntry(""));
}

}  // namespace
}  // namespace brisknot::calendar
