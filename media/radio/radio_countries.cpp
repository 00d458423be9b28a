#include "media/radio/radio_countries.h"

namespace brisknot::radio {

const std::array<RadioCountry, kRadioCountryCount>& RadioCountries() {
  static constexpr std::array<RadioCountry, kRadioCountryCount> countries = {{
      {"RUS", "Russian Federation", 1, 1}, {"UA0", "Ukraine", 1, 46},        {"BEL", "Belarus", 1, 5},
      {"MOL", "Moldova", 1, 32},           {"EST", "Estonia", 1, 12},        {"LAT", "Latvia", 1, 26},
      {"LIT", "Lithuania", 1, 28},         {"ARM", "Armenia", 2, 2},         {"GEO", "Georgia", 2, 13},
      {"AZE", "Azerbaijan", 2, 3},         {"KZ0", "Kazakhstan", 2, 22},     {"UZ0", "Uzbekistan", 2, 49},
      {"USA", "USA", 3, 34},               {"CAN", "Canada", 3, 9},          {"UK0", "United Kingdom", 1, 48},
      {"AUS", "Australia", 5, 2},          {"DE0", "Deutschland", 1, 16},    {"FRA", "France", 1, 15},
      {"ITA", "Italy", 1, 24},             {"NED", "Netherlands", 1, 34},    {"SWE", "Sweden", 1, 44},
      {"CZ0", "Czech Republic", 1, 10},    {"ESP", "Spain", 1, 43},          {"BRA", "Brazil", 4, 3},
      {"IND", "India", 2, 15},             {"CHI", "China", 2, 10},          {"JAP", "Japan", 2, 20},
      {"SK0", "South Korea", 2, 40},
  }};
  return countries;
}

}  // namespace brisknot::radio
