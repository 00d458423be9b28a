#pragma once

#include <QString>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "online/club/records.h"
#include "online/countries/country_table.h"

// The rows of the club's standings lists: results tables, the rating list,
// the tournament's standings and the local clubs' top tens.
namespace brisknot::online {

// "3.", the flag and the sex picture when the list knows them, the nick,
// where the player lives, and the score or rating at the right.
struct StandingRow {
  long long place = 0;
  std::optional<CountryCode> country;
  std::optional<char> sex;  // 'W' a woman, else a man
  QString nick, home, value;

  bool operator==(const StandingRow&) const = default;
};

// How a results table names a player's home.
enum class HomeShown {
  kCity,            // the country is a code, shown as the flag
  kCityAndCountry,  // the country is a name: "city, country"
};

// The records that hold a player; a record still at its pre-set nick "#"
// is an empty place.
std::vector<StandingRow> RowsOfResults(const club::TopTen& records, HomeShown home);

// The rating list in its order; the ratings with three decimals.
std::vector<StandingRow> RowsOfRatingList(const std::array<club::TQelTop10, 10>& list);

// A local club's top ten from its club file's lines: the name in
// characters 1 to 20, the score in 21 to 26.
std::vector<StandingRow> RowsOfClubTopTen(const std::array<std::string, 10>& lines);

// A rating rounded to three decimals (halves to even) with a decimal comma:
// 12.5 is "12,500", 3.27727 is "3,277"; "?" for what is no number.
QString RatingText(double rating);

}  // namespace brisknot::online
