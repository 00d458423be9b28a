#include <filesystem>
#include <fstream>
#include <set>

#include "club_fixture.h"
#include "wire/cipher/text_cipher.h"
#include "test_jpeg.h"

namespace brisknot::server::testing {
namespace {

using GamesTest = ClubTest;

Fields Result(const std::string& gid, const std::string& nick, const std::string& city, const std::string& score,
              const std::string& r10 = "#") {
  return {{"gid", gid}, {"nick", nick},  {"city", city}, {"country", "1-001"}, {"score", score},
          {"R7", "W"},  {"R8", "5.7f"},  {"R9", "12:00_01.01.2024_Brisknot"}, {"R10", r10 + "*"}};
}

TEST_F(GamesTest, ResultsAreRankedPerGidWithOwnResults) {
  const ClubClient client = Client();
  const auto write = [&](const Fields& fields) { return ReadNumber(client.Post("/games", DirectBody(fields)).value_or("")); };
  EXPECT_EQ(write(Result("910", "Ivan", "Omsk", "300")), 1);
  EXPECT_EQ(write(Result("910", "Olga", "Kazan", "500")), 1);
  EXPECT_EQ(write(Result("910", "Ivan", "Omsk", "400")), 2);
  EXPECT_EQ(write(Result("910", "Pit", "Riga", "-20")), 4);
  EXPECT_EQ(write(Result("810", "Ivan", "Omsk", "1")), 1);  // another table
  EXPECT_EQ(client.Post("/games", DirectBody(Result("910", "I", "Omsk", "1"))), "no");
  EXPECT_EQ(client.Post("/games", DirectBody(Result("555", "Ivan", "Omsk", "1"))), "no");

  const auto top = ReadList(client.Post("/games", ListBody({{"gid", "910"}})).value_or(""));
  ASSERT_EQ(top.size(), 4u);
  EXPECT_EQ(top[0][0], "1");
  EXPECT_EQ(top[0][2], "500");
  EXPECT_EQ(top[0][3], "Olga");
  EXPECT_EQ(top[3][3], "Pit");
  EXPECT_EQ(top[3][9], "#");
  const auto own = ReadList(client.Post("/games", DirectBody({{"gid", "910"}, {"nick", "Ivan"}, {"city", "Omsk"}}))
                                .value_or(""));
  ASSERT_EQ(own.size(), 2u);
  EXPECT_EQ(own[0][0], "2");
  EXPECT_EQ(own[0][2], "400");
  EXPECT_EQ(own[1][0], "3");
  EXPECT_EQ(ReadNumber(client.Post("/games", "rgid=910").value_or("")), 4);
}

TEST_F(GamesTest, ChatNumbersMessagesItself) {
  const ClubClient client = Client();
  const auto send = [&](const std::string& proposed, const std::string& text) {
    return ReadNumber(client.Post("/games", DirectBody(Result("100", "Masha", "Tver", proposed, text))).value_or(""));
  };
  EXPECT_EQ(send("1", "Hello_world!"), 1);
  EXPECT_EQ(send("1", "again"), 2);  // the proposal is ignored
  EXPECT_EQ(send("77", "Dollar $ star * and tilde ~ go"), 3);
  const auto messages = ReadList(client.Post("/games", ListBody({{"gid", "100"}})).value_or(""));
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0][2], "3");  // newest first
  EXPECT_EQ(messages[0][9], "Dollar__star__and_tilde__go");
  EXPECT_EQ(messages[2][9], "Hello_world!");
}

TEST_F(GamesTest, StatisticsAddUp) {
  const ClubClient client = Client();
  EXPECT_EQ(client.Post("/statistics", DirectBody({{"gid", "810"}, {"stat1", "1"}, {"stat2", "1"}})), "ok");
  EXPECT_EQ(client.Post("/statistics", DirectBody({{"gid", "810"}, {"stat1", "1"}, {"stat2", "0"}})), "ok");
  EXPECT_EQ(client.Post("/statistics", DirectBody({{"gid", "810"}, {"stat3", "1"}, {"stat4", "Liker"}})), "ok");
  Fields match = {{"gid", "810"}};
  const char* values[] = {"1", "1", "0", "37", "0", "0", "0", "0", "0", "0", "0", "0"};
  for (int i = 0; i < 12; ++i) match.push_back({std::string(1, 'R') + std::to_string(i + 1), values[i]});
  EXPECT_EQ(client.Post("/statistics", DirectBody(match)), "ok");
  EXPECT_EQ(client.Post("/statistics", DirectBody({{"gid", "810"}, {"stat1", "5"}, {"stat2", "0"}})), "no");
  const auto stats = ReadList(client.Post("/statistics", ListBody({{"gid", "810"}})).value_or(""));
  ASSERT_EQ(stats.size(), 1u);
  ASSERT_EQ(stats[0].size(), 18u);
  EXPECT_EQ((std::vector<std::string>(stats[0].begin(), stats[0].begin() + 8)),
            (std::vector<std::string>{"2", "1", "1", "Liker", "1", "1", "0", "37"}));
}

TEST_F(GamesTest, ConfigurationPageDeciphersToTheServices) {
  const auto page = Client().Get("/config.html");
  ASSERT_TRUE(page);
  const auto value = [&](const std::string& key) {
    const auto at = page->find(key + "=") + key.size() + 1;
    return page->substr(at, page->find('#', at) - at);
  };
  const std::string base = "http://127.0.0.1:" + std::to_string(server_->http_port());
  EXPECT_EQ(online::DecipherText(value("WTGamesPatt"), 0x3A5C), base + "/games");
  EXPECT_EQ(online::DecipherText(value("StatPath"), 0x3A5C), base + "/statistics");
  EXPECT_EQ(online::DecipherText(value("AccPath"), 0x51E7), base + "/account");
  EXPECT_EQ(page->find("Pause"), std::string::npos);
}

TEST_F(GamesTest, ServesPagesFilesAndOnlyValidPhotos) {
  const ClubClient client = Client();
  EXPECT_NE(client.Get("/news.html").value_or("").find("QelNews00001"), std::string::npos);
  EXPECT_EQ(client.Get("/get_ip.php"), "127.0.0.1");
  EXPECT_TRUE(client.Get("/help/"));
  EXPECT_TRUE(client.Get("/pay/100"));

  const auto data = server_->data_dir();
  std::ofstream(data / "downloads" / "QelRadio.rad") << "RUS ABC1234#x#Radio One#Russia#http://s#L\r\n";
  std::ofstream(data / "musik" / "Some_Artist~Some_Song.mp3") << "0123456789";
  std::ofstream(data / "musik" / "bad name.mp3") << "x";
  EXPECT_EQ(client.Get("/downloads/progr/cards/QelRadio.rad").value_or("").substr(0, 4), "RUS ");
  EXPECT_FALSE(client.Get("/downloads/progr/cards/..%2Fclub.db"));
  EXPECT_FALSE(client.Get("/downloads/progr/cards/.hidden"));
  // The club's own tracks are there from its first start; the new one joins them and the badly named one does not.
  std::set<std::string> servable;
  for (const auto& entry : std::filesystem::directory_iterator(data / "musik")) {
    if (entry.path().filename() != "bad name.mp3") servable.insert(entry.path().filename().string());
  }
  ASSERT_TRUE(servable.count("Some_Artist~Some_Song.mp3"));
  std::string playlist;
  for (const std::string& name : servable) playlist += name + "\r\n";
  EXPECT_EQ(client.Get("/musik/_playlist.html"), playlist);

  httplib::Client raw("127.0.0.1", server_->http_port());
  const auto range = raw.Get("/musik/Some_Artist~Some_Song.mp3", {{"Range", "bytes=2-5"}});
  ASSERT_TRUE(range);
  EXPECT_EQ(range->status, 206);
  EXPECT_EQ(range->body, "2345");

  std::ofstream(data / "photos" / "Fake.jpg") << "not a picture";
  EXPECT_FALSE(client.Get("/photos/Fake.jpg"));
  EXPECT_FALSE(client.Get("/photos/Nobody.jpg"));
  const std::string photo = MakeJpeg(200, 250);
  std::ofstream(data / "photos" / "Anna.jpg", std::ios::binary) << photo;
  EXPECT_EQ(client.Get("/photos/Anna.jpg"), photo);
  std::ofstream(data / "photos" / "Cut.jpg", std::ios::binary) << photo.substr(0, photo.size() / 2);
  EXPECT_FALSE(client.Get("/photos/Cut.jpg"));
}

}  // namespace
}  // namespace brisknot::server::testing
