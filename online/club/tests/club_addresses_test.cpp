#include "online/club/club_addresses.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "online/club/cipher_keys.h"
#include "online/club/remote_config.h"

namespace brisknot::club {
namespace {

TEST(ClubAddressesTest, BuiltInClubIsTheServerDefaultsOnThisComputer) {
  const ClubAddresses a = BuiltInAddresses();
  EXPECT_EQ(a.account, "http://127.0.0.1:8090/account");
  EXPECT_EQ(a.games, "http://127.0.0.1:8090/games");
  EXPECT_EQ(a.statistics, "http://127.0.0.1:8090/statistics");
  EXPECT_EQ(a.tournament, "http://127.0.0.1:8090/tournament");
  EXPECT_EQ(a.config_page, "http://127.0.0.1:8090/config.html");
  EXPECT_EQ(a.news_page, "http://127.0.0.1:8090/news.html");
  EXPECT_EQ(a.photos, "http://127.0.0.1:8090/photos/");
  EXPECT_EQ(a.ftp_folder, "ftp://127.0.0.1:21/photos/");
  EXPECT_EQ(a.ftp_user, "anonymous");
  EXPECT_EQ(a.relay_host, "127.0.0.1");
  EXPECT_EQ(a.relay_port, 25670);
  EXPECT_EQ(HttpBase(a), "http://127.0.0.1:8090");
}

TEST(ClubAddressesTest, AnotherClubIsDerivedFromItsBase) {
  const auto a = AddressesOf("http://192.168.1.20:8090/ignored");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->account, "http://192.168.1.20:8090/account");
  EXPECT_EQ(a->photos, "http://192.168.1.20:8090/photos/");
  EXPECT_EQ(a->ftp_folder, "ftp://192.168.1.20:21/photos/");
  EXPECT_EQ(a->own_address, "http://192.168.1.20:8090/get_ip.php");
  EXPECT_EQ(a->relay_host, "192.168.1.20");
  EXPECT_EQ(HttpBase(*a), "http://192.168.1.20:8090");
  for (const char* bad : {"", "192.168.1.20:8090", "ftp://host/", "http://", "http://:80"}) {
    EXPECT_FALSE(AddressesOf(bad)) << bad;
  }
}

TEST(ClubAddressesTest, FileInTheFamilyFolderNamesTheClub) {
  const auto folder = std::filesystem::temp_directory_path() / ("club_address_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  EXPECT_EQ(ChooseClubAddresses(folder).account, BuiltInAddresses().account);
  std::ofstream(folder / kClubAddressFileName) << "# the LAN party's club\r\n\r\n  http://10.0.0.7:9000  \r\n";
  EXPECT_EQ(ChooseClubAddresses(folder).account, "http://10.0.0.7:9000/account");
  EXPECT_EQ(HttpBase(ChooseClubAddresses(folder)), "http://10.0.0.7:9000");
  std::ofstream(folder / kClubAddressFileName) << "not an address\n";
  EXPECT_EQ(ChooseClubAddresses(folder).account, BuiltInAddresses().account);
  std::filesystem::remove_all(folder);
}

TEST(ClubAddressesTest, TheSettingsFileNamesTheGamesAndStatisticsServices) {
  const ClubAddresses club = BuiltInAddresses();
  const ClubAddresses moved = WithStoredServices(club, online::EncipherText("http://10.0.0.9:80/games", kConfigKey),
                                                 online::EncipherText("https://stats.example/s", kConfigKey));
  EXPECT_EQ(moved.games, "http://10.0.0.9:80/games");
  EXPECT_EQ(moved.statistics, "https://stats.example/s");
  EXPECT_EQ(moved.account, club.account) << "only the two services the file keeps";
  for (const std::string& stored : {std::string(), std::string("%%%"), online::EncipherText("file:///etc/passwd", kConfigKey)}) {
    EXPECT_EQ(WithStoredServices(club, stored, stored).games, club.games) << stored;
  }
}

TEST(RemoteConfigTest, PageReplacesAddressesAndPauses) {
  const std::string games = online::EncipherText("http://other/games", kConfigKey);
  const std::string stats = online::EncipherText("http://other/statistics", kConfigKey);
  const std::string account = online::EncipherText("http://other/account", kAccountKey);
  struct Case {
    std::optional<std::string> page;
    std::string games, statistics, account;
    bool top_ten, chat;
  };
  const ClubAddresses built_in = BuiltInAddresses();
  const Case cases[] = {
      {"WTGamesPatt=" + games + "#StatPath=" + stats + "#", "http://other/games", "http://other/statistics",
       built_in.account, true, true},
      {"WTGamesPatt=" + games + "#AccPath=" + account + "#WTGamesPause#CTGamesPause#", built_in.games,
       built_in.statistics, "http://other/account", false, false},
      {std::nullopt, built_in.games, built_in.statistics, built_in.account, true, true},
      {"WTGamesPatt=%%%#", built_in.games, built_in.statistics, built_in.account, true, true},
  };
  for (const Case& c : cases) {
    ClubAddresses a = built_in;
    const RemoteConfig config = ReadRemoteConfig(c.page);
    ApplyRemoteConfig(config, a);
    EXPECT_EQ(a.games, c.games);
    EXPECT_EQ(a.statistics, c.statistics);
    EXPECT_EQ(a.account, c.account);
    EXPECT_EQ(config.top_ten_available, c.top_ten);
    EXPECT_EQ(config.chat_available, c.chat);
  }
}

}  // namespace
}  // namespace brisknot::club
