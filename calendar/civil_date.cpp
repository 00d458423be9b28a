#include "calendar/civil_date.h"

namespace brisknot::calendar {
namespace {

// Days since 1 March of year 0 in the proleptic Gregorian calendar, and back;
// counting from March puts the leap day at the end of the counted year.
long DayNumber(const CivilDate& date) {
  const int y = date.year - (date.month <= 2 ? 1 : 0);
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yearOfEra = y - era * 400;
  const int monthFromMarch = (date.month + 9) % 12;
  const int dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return long(era) * 146097 + dayOfEra;
}

CivilDate FromDayNumber(long number) {
  const long era = (number >= 0 ? number : number - 146096) / 146097;
  const int dayOfEra = int(number - era * 146097);
  const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int monthFromMarch = (5 * dayOfYear + 2) / 153;
  const int day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
  const int month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
  const int year = int(yearOfEra + era * 400) + (month <= 2 ? 1 : 0);
  return {year, month, day};
}

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int Weekday(const CivilDate& date) {
  // Day number 0 (1 March of year 0) was a Wednesday.
  const long fromSunday = (DayNumber(date) + 3) % 7;
  return int(fromSunday < 0 ? fromSunday + 7 : fromSunday) + 1;
}

CivilDate AddDays(const CivilDate& date, int days) { return FromDayNumber(DayNumber(date) + days); }

}  // namespace brisknot::calendar
