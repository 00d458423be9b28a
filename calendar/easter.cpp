#include "calendar/easter.h"

namespace brisknot::calendar {
namespace {

constexpr int kJulianToGregorianDays = 13;

// Day N of March, where N past 31 runs on into April.
CivilDate MarchDay(int year, int n) { return n > 31 ? CivilDate{year, 4, n - 31} : CivilDate{year, 3, n}; }

}  // namespace

CivilDate OrthodoxEaster(int year) {
  const int a = year % 19;
  const int d = (19 * a + 15) % 30;
  const int e = (2 * (year % 4) + 4 * (year % 7) + 6 * d + 6) % 7;
  return AddDays(MarchDay(year, 22 + d + e), kJulianToGregorianDays);
}

CivilDate WesternEaster(int year) {
  const int g = year % 19 + 1;
  const int c = year / 100 + 1;
  const int x = 3 * c / 4 - 12;
  const int z = (8 * c + 5) / 25 - 5;
  const int d = 5 * year / 4 - x - 10;
  int e = ((11 * g + 20 + z - x) % 30 + 30) % 30;
  if ((e == 25 && g > 11) || e == 24) ++e;
  int n = 44 - e;
  if (n < 21) n += 30;
  n = n + 7 - (d + n) % 7;
  return MarchDay(year, n);
}

}  // namespace brisknot::calendar
