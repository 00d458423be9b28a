#include <poll.h>

#include <chrono>

#include "tour_fixture.h"

namespace brisknot::server::testing {
namespace {

using TournamentTest = TourTest;

TEST_F(TournamentTest, SeatsAreBookedOnceAndShownInTheTables) {
  CreateAccount("Seater", "secret");
  CreateAccount("Other", "secret");
  EXPECT_EQ(TakeSeat("Seater", 4, 2), "no");  // seat 1 comes first
  EXPECT_EQ(TakeSeat("Ghost", 3, 1), "no");   // members only
  EXPECT_EQ(TakeSeat("Seater", 3, 1), "ok");
  EXPECT_EQ(TakeSeat("Other", 3, 1), "is");
  const auto tables = ReadList(Client().Post("/tournament", ListBody({{"readtable10", "90"}, {"gid", "90"}})).value_or(""));
  ASSERT_EQ(tables.size(), 10u);
  ASSERT_EQ(tables[7].size(), 22u);  // the eighth record is table 3
  EXPECT_EQ(tables[7][1], "127.0.0.1");
  EXPECT_EQ(tables[7][2], std::to_string(server_->relay_port() + 2));
  EXPECT_EQ(tables[7][6], "Seater");
  EXPECT_EQ(tables[7][14], "X");
  EXPECT_EQ(Seat(3, 1)[0], "Seater");
  const auto state = ReadRecord(Client().Post("/tournament", ListBody({{"serverinforead", "0"}, {"gid", "90"}})).value_or(""));
  EXPECT_EQ(state, (std::vector<std::string>{"Y", "Welcome_to_the_tournament"}));
}

TEST_F(TournamentTest, ASeatNeverConnectedIsFreed) {
  CreateAccount("Idler", "secret");
  ASSERT_EQ(TakeSeat("Idler", 9, 1), "ok");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (Seat(9, 1)[0] != "X" && std::chrono::steady_clock::now() < deadline) {
    pollfd none{};
    ::poll(&none, 0, 20);
  }
  EXPECT_EQ(Seat(9, 1)[0], "X");
}

TEST_F(TournamentTest, TwoEnginesPlayAWholeGameThroughTheRelay) {
  RelayPlayer one(1, 1), two(1, 2);
  SitDown(1, "Alpha", "Bravo", one, two);
  ASSERT_TRUE(PlayUntil({&one, &two}, [&] { return one.match_closed() && two.match_closed(); }));
  EXPECT_EQ(one.deals(), two.deals());
  EXPECT_GE(one.deals(), 1);
  EXPECT_EQ(one.state().match_totals[1], two.state().match_totals[0]);  // each sees the other's totals
  ASSERT_TRUE(PlayUntil({&one, &two}, [&] { return one.closed_by_relay() && two.closed_by_relay(); }));
  const auto alpha = Standing("Alpha"), bravo = Standing("Bravo");
  EXPECT_EQ(alpha[1], "1");
  EXPECT_EQ(bravo[1], "1");
  EXPECT_EQ(std::stoll(alpha[0]), one.state().match_difference);
  EXPECT_EQ(std::stoll(alpha[0]) + std::stoll(bravo[0]), 0);
  EXPECT_EQ(Seat(1, 1)[0], "X");
  EXPECT_EQ(Seat(1, 2)[0], "X");
}

TEST_F(TournamentTest, APlayerWhoDropsLosesAndTheOtherHearsA) {
  RelayPlayer one(5, 1), two(5, 2);
  SitDown(5, "Charly", "Delta", one, two);
  ASSERT_TRUE(PlayUntil({&one, &two}, [&] { return two.state().begun == engine::Begun::Running; }));
  two.Close();
  ASSERT_TRUE(PlayUntil({&one}, [&] { return one.closed_by_relay(); }));
  EXPECT_EQ(one.notices(), "a");
  EXPECT_EQ(Standing("Delta")[0], "-100");
  EXPECT_EQ(Seat(5, 1)[0], "X");
}

TEST_F(TournamentTest, TimeOutGivesTheOtherSeatT) {
  RelayPlayer one(8, 1), two(8, 2);
  SitDown(8, "Echo", "Foxtrot", one, two);
  ASSERT_TRUE(PlayUntil({&one, &two}, [&] { return one.deals() == 1 && two.deals() == 1; }));
  one.played_on = two.played_on = false;
  one.SendRecord("TOut");
  ASSERT_TRUE(PlayUntil({&one, &two}, [&] { return two.closed_by_relay(); }));
  EXPECT_EQ(two.notices(), "T");
  EXPECT_EQ(Standing("Echo")[0], "-100");
  EXPECT_EQ(Standing("Foxtrot")[0], "100");
}

TEST_F(TournamentTest, StrangersAndJunkAreShownTheDoor) {
  RelayPlayer stranger(6, 1);
  ASSERT_TRUE(stranger.Connect(server_->relay_port()));  // seat 1 of table 6 is not booked
  ASSERT_TRUE(PlayUntil({&stranger}, [&] { return stranger.closed_by_relay(); }, std::chrono::milliseconds(3000)));

  CreateAccount("Golf", "secret");
  ASSERT_EQ(TakeSeat("Golf", 6, 1), "ok");
  RelayPlayer noisy(6, 1);
  ASSERT_TRUE(noisy.Connect(server_->relay_port()));
  const std::string junk(50 * 20, 'z');
  ::send(noisy.fd(), junk.data(), junk.size(), MSG_NOSIGNAL);
  ASSERT_TRUE(PlayUntil({&noisy}, [&] { return noisy.closed_by_relay(); }, std::chrono::milliseconds(3000)));
  EXPECT_EQ(Seat(6, 1)[0], "X");
}

TEST_F(TournamentTest, TenTablesPlayAtOnce) {
  std::vector<std::unique_ptr<RelayPlayer>> players;
  std::vector<RelayPlayer*> all;
  for (int table = 1; table <= 10; ++table) {
    players.push_back(std::make_unique<RelayPlayer>(table, 1));
    players.push_back(std::make_unique<RelayPlayer>(table, 2));
    const std::string suffix = std::to_string(table);
    SitDown(table, "Ten1x" + suffix, "Ten2x" + suffix, *players[players.size() - 2], *players.back());
  }
  for (auto& player : players) all.push_back(player.get());
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(PlayUntil(all, [&] {
    return std::all_of(all.begin(), all.end(), [](RelayPlayer* p) { return p->match_closed(); });
  }));
  for (RelayPlayer* p : all) {
    if (!p->match_closed()) {
      std::printf("stuck: phase %d begun %d deals %d closed %d notices %s\n", static_cast<int>(p->state().phase),
                  static_cast<int>(p->state().begun), p->deals(), p->closed_by_relay(), p->notices().c_str());
    }
  }
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  int deals = 0;
  for (RelayPlayer* player : all) deals += player->deals();
  std::printf("ten tables: %d deals in %lld ms\n", deals / 2, static_cast<long long>(elapsed.count()));
  // The relay records a game before it closes the table's connections.
  EXPECT_TRUE(PlayUntil(all, [&] {
    return std::all_of(all.begin(), all.end(), [](RelayPlayer* p) { return p->closed_by_relay(); });
  }));
  for (int table = 1; table <= 10; ++table) EXPECT_EQ(Standing("Ten1x" + std::to_string(table))[1], "1");
}

}  // namespace
}  // namespace brisknot::server::testing
