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

}  // namespace

const std::vector<ClubStation>& ClubStations() {
  static const std::vector<ClubStation> stations = {
      {"BRK0001", "Brisknot Lounge", "/lounge", false},
      {"BRK0002", "Brisknot Night Shuffle", "/night", true},
  };
  return stations;
}

std::string StationListText(const std::string& host, int radio_port) {
  std::string text = std::string(kOwnListMark) + "\r\n";
  for (const ClubStation& station : ClubStations()) {
    text += std::string(kCountryCode) + "#" + station.id + "#" + station.name + "#" + kCountryName + "#http://" + host +
            ":" + std::to_string(radio_port) + station.path + "#RRADIO_LOGO_" + station.id + "\r\n";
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
