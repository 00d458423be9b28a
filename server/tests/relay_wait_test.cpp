// The relay in process, with a silence limit short enough to watch: a
// player waiting for his partner sends nothing and must stay seated.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "relay_player.h"
#include "server/relay/relay_server.h"
#include "server/storage/sqlite_storage.h"

namespace brisknot::server::testing {
namespace {

constexpr auto kSilenceLimit = std::chrono::milliseconds(200);

class RelayWaitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("relay-wait-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    storage_ = std::make_unique<SqliteStorage>(folder_ / "club.db", false);
    relay::RelayServer::Limits limits;
    limits.idle_timeout = kSilenceLimit;
    relay_ = std::make_unique<relay::RelayServer>(*storage_, limits);
    port_ = relay_->Bind("127.0.0.1", 0);
    ASSERT_GT(port_, 0);
    thread_ = std::thread([this] { relay_->Run(); });
  }

  void TearDown() override {
    relay_->Stop();
    thread_.join();
    relay_.reset();
    storage_.reset();
    std::filesystem::remove_all(folder_);
  }

  // Books the seat as the tournament service does for a player on loopback.
  void Book(int table, int seat, const std::string& nick) {
    SeatHolder holder;
    holder.nick = nick;
    holder.taker_address = "127.0.0.1";
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    ASSERT_EQ(storage_->TakeSeat(table, seat, holder, now.count()), Storage::SeatTaken::Ok);
  }

  std::filesystem::path folder_;
  std::unique_ptr<SqliteStorage> storage_;
  std::unique_ptr<relay::RelayServer> relay_;
  std::thread thread_;
  int port_ = 0;
};

TEST_F(RelayWaitTest, AWaitingPlayerStaysSeatedThroughLongSilence) {
  Book(2, 1, "Waiter");
  RelayPlayer waiter(2, 1);
  ASSERT_TRUE(waiter.Connect(port_));
  // Many silence limits pass without a byte from him.
  EXPECT_FALSE(PlayUntil({&waiter}, [&] { return waiter.closed_by_relay(); }, kSilenceLimit * 8));
  Book(2, 2, "Comer");
  RelayPlayer comer(2, 2);
  ASSERT_TRUE(comer.Connect(port_));
  EXPECT_TRUE(PlayUntil({&waiter, &comer}, [&] { return waiter.deals() == 1 && comer.deals() == 1; }));
}

TEST_F(RelayWaitTest, AWaitingPlayerWhoseSeatIsFreedLeavesTheTable) {
  Book(3, 1, "Leaver");
  RelayPlayer leaver(3, 1);
  ASSERT_TRUE(leaver.Connect(port_));
  ASSERT_FALSE(PlayUntil({&leaver}, [&] { return leaver.closed_by_relay(); }, kSilenceLimit * 2));
  storage_->FreeSeat(3, 1);  // logged off in the lobby, or released after an error
  EXPECT_TRUE(PlayUntil({&leaver}, [&] { return leaver.closed_by_relay(); }, std::chrono::milliseconds(5000)));
  EXPECT_FALSE(storage_->ReadSeat(3, 1));
}

}  // namespace
}  // namespace brisknot::server::testing
