#include "server/radio/club_stations.h"

#include "platform/atomic_file.h"

namespace brisknot::server::radio {
namespace {

// The default country of the game's radio dialog, so the club's stations
// are the first it lists.
constexpr const char* kCountryCode = "RUS";
constexpr const char* kCountryName = "Russian Federation";
constexpr const char* kOwnListMark = "# Radio stations of this Brisknot club";
constexpr const char* kListFile = "QelRadio.rad";

std::string StationLine(const std::string& code, const std::string& id, const std::string& name,
                        const std::string& country, const std::string& address) {
  return code + "#" + id + "#" + name + "#" + country + "#" + address + "#RRADIO_LOGO_" + id + "\r\n";
}

}  // namespace

const std::vector<ClubStation>& ClubStations() {
  static const std::vector<ClubStation> stations = {
      {"BRK0001", "Brisknot Lounge", "/lounge", false},
      {"BRK0002", "Brisknot Night Shuffle", "/night", true},
  };
  return stations;
}

// Radio France's and Radio Nova's streams as Debian's goodvibes player
// lists them among its default stations.
const std::vector<PublicStation>& PublicStations() {
  static const std::vector<PublicStation> stations = {
      {"FRA0001", "FIP", "FRA", "France", "https://stream.radiofrance.fr/fip/fip_hifi.m3u8"},
      {"FRA0002", "FIP Jazz", "FRA", "France", "https://stream.radiofrance.fr/fipjazz/fipjazz_hifi.m3u8"},
      {"FRA0003", "Radio Nova la Nuit", "FRA", "France", "http://nova-ln.ice.infomaniak.ch/nova-ln-128.mp3"},
  };
  return stations;
}

std::string StationListText(const std::string& host, int radio_port) {
  std::string text = std::string(kOwnListMark) + "\r\n";
  for (const ClubStation& station : ClubStations()) {
    text += StationLine(kCountryCode, station.id, station.name, kCountryName,
                        "http://" + host + ":" + std::to_string(radio_port) + station.path);
  }
  for (const PublicStation& station : PublicStations()) {
    text += StationLine(station.country_code, station.id, station.name, station.country_name, station.address);
  }
  return text;
}

void PublishStationList(const std::filesystem::path& download_dir, const std::string& text) {
  const std::filesystem::path file = download_dir / kListFile;
  const auto present = platform::ReadWholeFile(file);
  if (present && !present->starts_with(kOwnListMark)) return;
  if (present != text) platform::WriteFileAtomically(file, text);
}

}  // namespace brisknot::server::radio
