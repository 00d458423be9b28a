#pragma once

#include <array>
#include <string_view>

namespace brisknot::radio {

// One entry of the radio's country filter: the code that begins a station
// line, the name shown, and the flag as the club's country list numbers it
// (continent 1 Europe, 2 Asia, 3 North America, 4 South America, 5 Oceania).
struct RadioCountry {
  std::string_view code;
  std::string_view name;
  int flagContinent;
  int flagIndex;
};

inline constexpr int kRadioCountryCount = 28;

// In the filter's order; the filter value is the position from 0.
const std::array<RadioCountry, kRadioCountryCount>& RadioCountries();

}  // namespace brisknot::radio
