#pragma once

#include <QString>

#include <optional>
#include <string_view>
#include <vector>

namespace brisknot::radio {

// A station list ("QelRadio.rad" on disk, "QelRadio.ser" from the server):
// Windows-1251 text, one station a line, "#" starting a comment line.
// Characters 1 to 3 are the country code, 5 to 11 the station's identifier;
// divided at "#", the third field is the station's name, the fourth its
// country, the fifth its stream address, the sixth its logo's resource name.

struct ListedStation {
  QString id;
  QString name;
};

struct StationDetails {
  QString name;
  QString country;
  QString address;
  QString logo;
};

// The stations of one country, in the list's order.
std::vector<ListedStation> StationsOfCountry(std::string_view list, std::string_view countryCode);

// The first station line with this identifier, or nothing.
std::optional<StationDetails> FindStation(std::string_view list, const QString& id);

}  // namespace brisknot::radio
