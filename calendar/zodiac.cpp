#include "calendar/zodiac.h"

namespace brisknot::calendar {
namespace {

struct SignEnd {
  int lastDay;  // the sign ending in this month ends on this day
  int sign;
};
// By month: Capricorn ends on 20 January, Aquarius on 20 February, ...
constexpr SignEnd kSignEnds[12] = {{20, 10}, {20, 11}, {20, 12}, {20, 1}, {20, 2},  {21, 3},
                                   {22, 4},  {23, 5},  {23, 6},  {23, 7}, {22, 8}, {21, 9}};
constexpr int kSigns = 12;
// 2020 was a year of the rat.
constexpr int kRatYear = 2020;

}  // namespace

int ZodiacSign(const CivilDate& date) {
  const SignEnd& end = kSignEnds[date.month - 1];
  return date.day <= end.lastDay ? end.sign : end.sign % kSigns + 1;
}

int EasternAnimal(int year) { return ((year - kRatYear) % kSigns + kSigns) % kSigns; }

}  // namespace brisknot::calendar
