#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace brisknot::server::radio {

// One of the club's own radio stations: an endless stream of the club's
// tracks in its own order, under http://<host>:<radio port>/<path>.
struct ClubStation {
  std::string id;    // seven characters, unique in a station list
  std::string name;
  std::string path;  // "/lounge"
  bool reversed;     // plays the tracks from the last name to the first
};

const std::vector<ClubStation>& ClubStations();

// A public broadcaster's stream, listed beside the club's own stations for
// players who reach the internet.
struct PublicStation {
  std::string id;  // seven characters, unique in a station list
  std::string name;
  std::string country_code;  // one of the radio's country filter codes
  std::string country_name;
  std::string address;
};

const std::vector<PublicStation>& PublicStations();

// The station list the game downloads as QelRadio.rad: one line per club
// station, "RUS#<id>#<name>#Russian Federation#<address>#RRADIO_LOGO_<id>",
// then the public stations in the same form, under a first comment line that
// marks it as the server's own.
std::string StationListText(const std::string& host, int radio_port);

// Writes the list into the downloads folder unless the operator put a list
// of their own there (one without the server's first line).
void PublishStationList(const std::filesystem::path& download_dir, const std::string& text);

}  // namespace brisknot::server::radio
