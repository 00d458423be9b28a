#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "settings/words/language.h"

namespace brisknot::calendar {

// One holiday of the built-in table. Its text is
// "<date code>#<category>#<picture>#" and then ten names, each ended by "#",
// Russian first: RUS ENG DEU FRA SPA CHI ITA CZE JAP KOR.
struct HolidayEntry {
  std::string_view dateCode;  // see date_code.h
  std::string_view category;  // ENG RUS DEU FRA ISP USA PRA KAT ALL RU-
  std::string_view picture;   // nine characters, a picture of the calendar library
  std::array<std::string_view, words::kLanguageCount> names;  // Russian first
};

// Nothing when the text lacks a field.
std::optional<HolidayEntry> ParseHolidayEntry(std::string_view text);

// The table, in order; parsed once.
std::span<const HolidayEntry> Holidays();

// The entry's name in an interface language.
std::string_view HolidayName(const HolidayEntry& entry, words::Language language);

}  // namespace brisknot::calendar
