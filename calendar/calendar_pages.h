#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calendar/civil_date.h"
#include "settings/words/language.h"

namespace brisknot::calendar {

inline constexpr int kPageWidth = 60;
inline constexpr int kPageHeight = 100;
// The most holidays one day shows.
inline constexpr int kMostHolidayPages = 6;
// Every page is this picture with another drawn over it.
inline constexpr std::string_view kBlankPage = "R_BASE";

// One page of the tear-off calendar: the blank page with a picture over it,
// and the caption that is its hint.
struct CalendarPage {
  std::string picture;
  std::string caption;
};

// The pages of one day. The first is the date page (day, month and the sign of
// the zodiac); the second the year of the Eastern calendar; then the day's
// holidays in table order.
struct DayPages {
  CivilDate date;
  int day = 1;
  std::string_view month;  // as written after the day number
  bool sunday = false;     // the day number is red on Sundays
  std::vector<CalendarPage> pages;
};

DayPages BuildDayPages(const CivilDate& date, words::Language language);

// Where a page's picture sits on the blank page: the sign lower down, under
// the date; the others fill the page below its binding.
struct PicturePlace {
  int x;
  int y;
};
inline constexpr PicturePlace kSignPlace{17, 65};
inline constexpr PicturePlace kPicturePlace{3, 27};

// The picture of a sign, 1 Aries .. 12 Pisces: "R_01" .. "R_12".
std::string SignPicture(int sign);
// The picture of an Eastern year's animal, 0 rat .. 11 pig (zodiac.h).
std::string_view AnimalPicture(int animal);
// The holidays' pictures, each once, in table order.
std::vector<std::string> HolidayPictures();
// Every picture the pages may ask the calendar library for, each once.
std::vector<std::string> CalendarPictureNames();

}  // namespace brisknot::calendar
