#pragma once

#include <optional>
#include <string_view>

#include "settings/words/language.h"

namespace brisknot::calendar {

// The month's name as written after a day number (Russian and Czech in the
// genitive): month 1..12.
std::string_view MonthName(int month, words::Language language);
// The sign's name: 1 Aries .. 12 Pisces.
std::string_view SignName(int sign, words::Language language);
// "Year Of The Rat" ...: animal 0 rat .. 11 pig (zodiac.h).
std::string_view YearName(int animal, words::Language language);
// The category's name for ENG RUS DEU FRA ISP USA PRA KAT; nothing for the
// others (ALL, RU-), which are not named.
std::optional<std::string_view> CategoryName(std::string_view category, words::Language language);
// What follows the number of years: "-th anniversary", "-я годовщина", ...
std::string_view AnniversaryEnding(words::Language language);

}  // namespace brisknot::calendar
