#pragma once

#include <QString>

#include <optional>

namespace brisknot::online {

inline constexpr int kContinentCount = 6;  // 1 Europe, 2 Asia, 3 North and 4 South America, 5 Oceania, 6 Africa

// A country as the club stores it: "c-nnn", the continent digit and the
// country's number on that continent (0 is "Unknown").
struct CountryCode {
  int continent = 1;
  int index = 1;

  bool operator==(const CountryCode&) const = default;
};

inline constexpr CountryCode kDefaultCountry{1, 1};  // Russia

int CountryCount(int continent);
// The name in the country list, and the short one (no spaces) the server keeps.
QString CountryDisplayName(CountryCode code);
QString CountryShortName(CountryCode code);

QString CountryCodeText(CountryCode code);
// Nothing for a text that is not a code of an existing country.
std::optional<CountryCode> ParseCountryCode(const QString& text);

}  // namespace brisknot::online
