#include "server/radio/club_stations.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace brisknot::server::radio {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.find('\r')));
  return lines;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, '#');) fields.push_back(field);
  return fields;
}

TEST(ClubStations, TheListNamesEachStationAtThePlayersAddress) {
  const std::vector<std::string> lines = Lines(StationListText("club.example.org", 8091));
  ASSERT_EQ(lines.size(), ClubStations().size() + PublicStations().size() + 1);
  EXPECT_EQ(lines[0][0], '#');  // a comment the game skips
  std::set<std::string> ids;
  for (std::size_t i = 1; i <= ClubStations().size(); ++i) {
    const ClubStation& station = ClubStations()[i - 1];
    // Country code in characters 1 to 3, the identifier in 5 to 11.
    EXPECT_EQ(lines[i].substr(0, 3), "RUS");
    EXPECT_EQ(lines[i].substr(4, 7), station.id);
    const std::vector<std::string> fields = Fields(lines[i]);
    ASSERT_GE(fields.size(), 6u) << lines[i];
    EXPECT_EQ(fields[2], station.name);
    EXPECT_EQ(fields[3], "Russian Federation");
    EXPECT_EQ(fields[4], "http://club.example.org:8091" + station.path);
    EXPECT_EQ(fields[5], "RRADIO_LOGO_" + station.id);
    ids.insert(station.id);
  }
  // Then the public broadcasters, each under its own country.
  for (std::size_t i = 0; i < PublicStations().size(); ++i) {
    const PublicStation& station = PublicStations()[i];
    const std::string& line = lines[1 + ClubStations().size() + i];
    EXPECT_EQ(line.substr(0, 3), station.country_code);
    EXPECT_EQ(line.substr(4, 7), station.id);
    const std::vector<std::string> fields = Fields(line);
    ASSERT_GE(fields.size(), 6u) << line;
    EXPECT_EQ(fields[2], station.name);
    EXPECT_EQ(fields[3], station.country_name);
    EXPECT_EQ(fields[4], station.address);
    EXPECT_EQ(fields[5], "RRADIO_LOGO_" + station.id);
    ids.insert(station.id);
  }
  EXPECT_EQ(ids.size(), ClubStations().size() + PublicStations().size());
}

TEST(ClubStations, PublishingRewritesOurListButNeverTheOperators) {
  const fs::path folder = fs::temp_directory_path() / ("club_stations_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const auto read = [&] {
    std::ifstream in(folder / "QelRadio.rad");
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  PublishStationList(folder, StationListText("a", 1));
  PublishStationList(folder, StationListText("b", 2));
  EXPECT_EQ(read(), StationListText("b", 2));
  std::ofstream(folder / "QelRadio.rad") << "RUS#OWN0001#Own#Russian Federation#http://x/#L\r\n";
  PublishStationList(folder, StationListText("c", 3));
  EXPECT_EQ(read(), "RUS#OWN0001#Own#Russian Federation#http://x/#L\r\n");
  fs::remove_all(folder);
}

}  // namespace
}  // namespace brisknot::server::radio
