#pragma once

#include "calendar/civil_date.h"

namespace brisknot::calendar {

// The sign of the zodiac of a day: 1 Aries .. 12 Pisces.
int ZodiacSign(const CivilDate& date);

// The animal of the Eastern calendar for a year: 0 rat, 1 ox, 2 tiger, 3 rabbit,
// 4 dragon, 5 snake, 6 horse, 7 goat, 8 monkey, 9 rooster, 10 dog, 11 pig.
int EasternAnimal(int year);

}  // namespace brisknot::calendar
