#pragma once

#include "calendar/civil_date.h"

namespace brisknot::calendar {

// Easter Sunday of the Orthodox church (Julian computus, given as a Gregorian
// date; right for 1900 to 2099, where the calendars are 13 days apart).
CivilDate OrthodoxEaster(int year);
// Easter Sunday of the Western church (Gregorian computus).
CivilDate WesternEaster(int year);

}  // namespace brisknot::calendar
