#include "settings/inifile/country_code.h"

#include <algorithm>
#include <array>

namespace brisknot::settings {
namespace {

// The highest country number of continents 1 to 6; numbering starts at 0.
constexpr std::array<int, 6> kHighestCountryOfContinent = {48, 51, 35, 14, 23, 54};

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

}  // namespace

bool IsValidCountryCode(std::string_view code) {
  if (code.size() != 5 || code[1] != '-') return false;
  const std::string_view number = code.substr(2);
  if (!std::all_of(number.begin(), number.end(), IsDigit)) return false;
  const int continent = code[0] - '0';
  if (continent < 1 || continent > static_cast<int>(kHighestCountryOfContinent.size())) return false;
  const int country = (number[0] - '0') * 100 + (number[1] - '0') * 10 + (number[2] - '0');
  return country <= kHighestCountryOfContinent[continent - 1];
}

}  // namespace brisknot::settings
