#include "calendar/date_code.h"

#include <charconv>

#include "calendar/easter.h"

namespace brisknot::calendar {
namespace {

constexpr std::size_t kCodeLength = 10;
constexpr std::string_view kWeekdayRule = "****";
constexpr std::string_view kOrthodoxEaster = "pasha.p";
constexpr std::string_view kWesternEaster = "pasha.k";

// Digits only, no sign, no blanks.
std::optional<int> Digits(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty() || text[0] == '-') return std::nullopt;
  return value;
}

// "000", "+40", "-07".
std::optional<int> EasterOffset(std::string_view text) {
  if (text == "000") return 0;
  const auto magnitude = Digits(text.substr(1));
  if (!magnitude || (text[0] != '+' && text[0] != '-')) return std::nullopt;
  return text[0] == '-' ? -*magnitude : *magnitude;
}

bool EasterRuleFallsOn(std::string_view code, const CivilDate& date) {
  const auto offset = EasterOffset(code.substr(kOrthodoxEaster.size()));
  if (!offset) return false;
  const CivilDate easter = code.starts_with(kOrthodoxEaster) ? OrthodoxEaster(date.year) : WesternEaster(date.year);
  return AddDays(easter, *offset) == date;
}

// "****W.D.MM": the day's week of the month is W and its weekday is D.
bool WeekdayRuleFallsOn(std::string_view code, const CivilDate& date) {
  const auto week = Digits(code.substr(4, 1));
  const auto weekday = Digits(code.substr(6, 1));
  const auto month = Digits(code.substr(8, 2));
  if (!week || !weekday || !month || code[5] != '.' || code[7] != '.') return false;
  return date.month == *month && (date.day - 1) / 7 + 1 == *week && Weekday(date) == *weekday;
}

bool DayFallsOn(std::string_view code, const CivilDate& date) {
  const auto day = Digits(code.substr(0, 2));
  const auto month = Digits(code.substr(3, 2));
  return day && month && code[2] == '.' && code[5] == '.' && Digits(code.substr(6, 4)) && date.day == *day &&
         date.month == *month;
}

}  // namespace

bool FallsOn(std::string_view code, const CivilDate& date) {
  if (code.size() != kCodeLength) return false;
  if (code.starts_with(kOrthodoxEaster) || code.starts_with(kWesternEaster)) return EasterRuleFallsOn(code, date);
  if (code.starts_with(kWeekdayRule)) return WeekdayRuleFallsOn(code, date);
  return DayFallsOn(code, date);
}

std::optional<int> EventYear(std::string_view code) {
  if (code.size() != kCodeLength || code.starts_with(kWeekdayRule) || code.starts_with("pasha.")) return std::nullopt;
  const auto year = Digits(code.substr(6, 4));
  if (!year || *year == 0) return std::nullopt;
  return year;
}

}  // namespace brisknot::calendar
