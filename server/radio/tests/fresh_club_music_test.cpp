// A freshly started server with a new data folder: the playlist, the tracks
// with their length and ranges, the station list, and its own streams.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "server/club_server.h"
#include "server/radio/club_stations.h"
#include "server/radio/tests/plain_http.h"

namespace brisknot::server::radio {
namespace {

using testing::PlainGet;

// The club in this process, as `brisknot-server` runs it: it finds the
// shipped tracks beside the test program's bin/ folder as the server does
// beside its own.
class FreshClubTest : public ::testing::Test {
 protected:
  static ServerConfig FreshConfig() {
    ServerConfig config;
    config.data_dir = std::filesystem::temp_directory_path() / ("fresh_club_" + std::to_string(::getpid()));
    std::filesystem::remove_all(config.data_dir);
    config.http_port = 0;
    config.relay_port = 0;
    return config;
  }
  void SetUp() override { ASSERT_TRUE(server_.Start()); }
  void TearDown() override {
    server_.Stop();
    std::filesystem::remove_all(config_.data_dir);
  }
  const ServerConfig config_ = FreshConfig();
  ClubServer server_{config_};
};

TEST_F(FreshClubTest, ServesItsOwnTracksAndPlaylist) {
  const auto playlist = PlainGet(server_.http_port(), "/musik/_playlist.html", SIZE_MAX, std::chrono::seconds(5));
  std::istringstream lines(playlist.body);
  std::vector<std::string> tracks;
  for (std::string line; std::getline(lines, line);) tracks.push_back(line.substr(0, line.find('\r')));
  ASSERT_GE(tracks.size(), 5u) << playlist.head;  // the game shows its music buttons from five on
  const auto track = PlainGet(server_.http_port(), "/musik/" + tracks[0], SIZE_MAX, std::chrono::seconds(5));
  EXPECT_NE(track.head.find("Content-Length: " + std::to_string(track.body.size())), std::string::npos) << track.head;
  EXPECT_GT(track.body.size(), 10000u);
}

TEST_F(FreshClubTest, ItsStationListNamesStreamsThatPlayAtTheMusicsPace) {
  const auto list = PlainGet(server_.http_port(), "/downloads/progr/cards/QelRadio.rad", SIZE_MAX, std::chrono::seconds(5));
  std::smatch address;
  ASSERT_TRUE(std::regex_search(list.body, address, std::regex("#http://127\\.0\\.0\\.1:(\\d+)(/\\w+)#"))) << list.body;
  const int port = std::stoi(address[1]);

  // The first seconds come at once so a player starts quickly; then the
  // stream runs at the music's 8000 bytes a second (64 kbit/s): 40000 bytes
  // take three seconds at least, however fast the machine.
  const auto start = std::chrono::steady_clock::now();
  const auto stream = PlainGet(port, address[2], 40000, std::chrono::seconds(20));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_TRUE(stream.head.starts_with("HTTP/1.0 200")) << stream.head;
  EXPECT_NE(stream.head.find("Content-Type: audio/mpeg"), std::string::npos);
  EXPECT_NE(stream.head.find("icy-name: " + ClubStations()[0].name), std::string::npos);
  EXPECT_EQ(stream.head.find("Content-Length"), std::string::npos);
  EXPECT_EQ(stream.body.size(), 40000u);

  EXPECT_TRUE(PlainGet(port, "/nowhere", 0, std::chrono::seconds(5)).head.starts_with("HTTP/1.0 404"));
}

}  // namespace
}  // namespace brisknot::server::radio
