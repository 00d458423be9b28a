#pragma once

#include <optional>
#include <string_view>

#include "calendar/civil_date.h"

namespace brisknot::calendar {

// The ten-character date codes of the holiday table:
//   "DD.MM.0000"  every year on that day;
//   "DD.MM.YYYY"  every year on that day, an anniversary of the year YYYY;
//   "****W.D.MM"  the W-th weekday D (1 = Sunday .. 7 = Saturday) of month MM;
//   "pasha.p+NN"  NN days from Orthodox Easter ("p000" is Easter, "p-07" a week before);
//   "pasha.k+NN"  the same from Western Easter.
// Whether the code names the date; a malformed code names no date.
bool FallsOn(std::string_view code, const CivilDate& date);

// The year of the event a "DD.MM.YYYY" code remembers; nothing for yearly days and rules.
std::optional<int> EventYear(std::string_view code);

}  // namespace brisknot::calendar
