#include "calendar/calendar_pages.h"

#include <algorithm>
#include <array>

#include "calendar/calendar_words.h"
#include "calendar/date_code.h"
#include "calendar/holiday_table.h"
#include "calendar/zodiac.h"

namespace brisknot::calendar {
namespace {

using words::Language;

constexpr std::array<std::string_view, 12> kAnimalPictures{"R_VOSKRIS", "R_VOSBULL", "R_VOSTIGR", "R_VOSRABB",
                                                           "R_VOSDRAG", "R_VOSSNAK", "R_VOSHORS", "R_VOSKOZA",
                                                           "R_VOSMONK", "R_VOSPETU", "R_VOSDOG0", "R_VOSPIG0"};
constexpr int kSigns = 12;
constexpr int kSunday = 1;
// The programmer's day is the 256th day of the year: 12 September in a leap year.
constexpr std::string_view kProgrammersDayPicture = "R_ALLPROG";
constexpr int kProgrammersDayOfYear = 256;

int DayOfYear(const CivilDate& date) {
  int day = date.day;
  for (int month = 1; month < date.month; ++month) day += DaysInMonth(date.year, month);
  return day;
}

bool HolidayFallsOn(const HolidayEntry& entry, const CivilDate& date) {
  if (entry.picture == kProgrammersDayPicture) return DayOfYear(date) == kProgrammersDayOfYear;
  return FallsOn(entry.dateCode, date);
}

// The name, then in brackets the anniversary and the category, where they apply.
std::string HolidayCaption(const HolidayEntry& entry, int year, Language language) {
  std::vector<std::string> parts;
  if (const auto eventYear = EventYear(entry.dateCode)) {
    parts.push_back(std::to_string(year - *eventYear) + std::string(AnniversaryEnding(language)));
  }
  if (const auto category = CategoryName(entry.category, language)) parts.emplace_back(*category);
  std::string caption(HolidayName(entry, language));
  for (std::size_t i = 0; i < parts.size(); ++i) caption += (i == 0 ? " (" : ", ") + parts[i];
  if (!parts.empty()) caption += ")";
  return caption;
}

}  // namespace

DayPages BuildDayPages(const CivilDate& date, Language language) {
  DayPages day{date, date.day, MonthName(date.month, language), Weekday(date) == kSunday, {}};
  const int sign = ZodiacSign(date);
  day.pages.push_back({SignPicture(sign), std::string(SignName(sign, language))});
  const int animal = EasternAnimal(date.year);
  day.pages.push_back({std::string(AnimalPicture(animal)), std::string(YearName(animal, language))});
  for (const HolidayEntry& entry : Holidays()) {
    if (day.pages.size() == 2 + kMostHolidayPages) break;
    if (HolidayFallsOn(entry, date)) {
      day.pages.push_back({std::string(entry.picture), HolidayCaption(entry, date.year, language)});
    }
  }
  return day;
}

std::string SignPicture(int sign) { return std::string("R_") + char('0' + sign / 10) + char('0' + sign % 10); }

std::string_view AnimalPicture(int animal) { return kAnimalPictures.at(std::size_t(animal)); }

std::vector<std::string> HolidayPictures() {
  std::vector<std::string> names;
  for (const HolidayEntry& entry : Holidays()) {
    if (std::find(names.begin(), names.end(), entry.picture) == names.end()) names.emplace_back(entry.picture);
  }
  return names;
}

std::vector<std::string> CalendarPictureNames() {
  std::vector<std::string> names{std::string(kBlankPage)};
  for (int sign = 1; sign <= kSigns; ++sign) names.push_back(SignPicture(sign));
  for (std::string_view animal : kAnimalPictures) names.emplace_back(animal);
  for (std::string& holiday : HolidayPictures()) names.push_back(std::move(holiday));
  return names;
}

}  // namespace brisknot::calendar
