#pragma once

namespace brisknot::calendar {

// A day of the Gregorian calendar.
struct CivilDate {
  int year = 1;
  int month = 1;  // 1..12
  int day = 1;    // 1..31

  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
// 1 = Sunday .. 7 = Saturday.
int Weekday(const CivilDate& date);
// The date so many days later (earlier when negative).
CivilDate AddDays(const CivilDate& date, int days);

}  // namespace brisknot::calendar
