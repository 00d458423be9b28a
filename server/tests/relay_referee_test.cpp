// The relay plays every game on the engine: what a seat does against the
// rules costs that seat, and the result recorded is the one the cards gave.
#include <sys/socket.h>

#include <functional>
#include <string>
#include <vector>

#include "wire/protocol/relay_record.h"
#include "raw_connection.h"
#include "tour_fixture.h"

namespace brisknot::server::testing {
namespace {

class RelayRefereeTest : public TourTest {
 protected:
  long long Score(const std::string& nick) { return std::stoll(Standing(nick).at(0)); }
  int Games(const std::string& nick) { return std::stoi(Standing(nick).at(1)); }

  // A match played to its end at `table`, left by the first seat as
  // `first_seat_leaves` sets it up; both standings must show what was played.
  void ExpectPlayedResult(int table, const std::string& tag, const std::function<void(RelayPlayer&)>& leaving) {
    const std::string first = "Won" + tag, second = "Lost" + tag;
    RelayPlayer one(table, 1), two(table, 2);
    leaving(one);
    SitDown(table, first, second, one, two);
    ASSERT_TRUE(PlayUntil({&one, &two}, [&] { return one.state().phase == engine::Phase::MatchDecided ||
                                                     one.match_closed(); }));
    if (!one.sums_up) one.Close();
    ASSERT_TRUE(PlayUntil({&one, &two}, [&] { return two.closed_by_relay(); }));
    EXPECT_TRUE(two.match_closed()) << "the second seat's table saw the match summed up";
    EXPECT_EQ(two.notices(), "") << "nobody left a running game";
    EXPECT_EQ(Score(first), one.state().match_difference);
    EXPECT_EQ(Score(second), -one.state().match_difference);
    EXPECT_EQ(Games(first), 1);
    EXPECT_EQ(Games(second), 1);
  }
};

struct Foul {
  const char* what;
  int cheat_seat;
  std::string record;  // framed, as it goes on the wire
};

std::string Record(const std::string& payload, int seat) { return protocol::relay::Frame(payload, seat); }

TEST_F(RelayRefereeTest, ASeatThatBreaksTheRulesForfeitsAndItsPartnerWins) {
  const std::vector<Foul> fouls = {
      {"a result record right after the deal", 1, Record("o99999-9999", 1)},
      {"a take from a pile that does not exist", 2, Record("htake9", 2)},
      {"a take out of turn", 2, Record("htake1", 2)},
      {"a knock before the game began", 1, Record("hputsstol01", 1)},
      {"a next deal in the middle of one", 1, Record("bnext", 1)},
      {"a match end out of turn", 1, Record("hendko", 1)},
      {"junk", 2, Record("zzz", 2)},
      {"a record signed with the other seat", 1, Record("htake2", 2)},
  };
  int round = 0;
  for (const Foul& foul : fouls) {
    SCOPED_TRACE(foul.what);
    const int table = 1 + round % 10;
    const std::string cheat = "Cheat" + std::to_string(round), victim = "Victim" + std::to_string(round);
    ++round;
    RelayPlayer one(table, 1), two(table, 2);
    RelayPlayer& cheating = foul.cheat_seat == 1 ? one : two;
    RelayPlayer& honest = foul.cheat_seat == 1 ? two : one;
    cheating.played_on = false;
    honest.played_on = false;
    SitDown(table, foul.cheat_seat == 1 ? cheat : victim, foul.cheat_seat == 1 ? victim : cheat, one, two);
    ASSERT_TRUE(PlayUntil({&one, &two}, [&] { return one.deals() == 1 && two.deals() == 1; }));
    ::send(cheating.fd(), foul.record.data(), foul.record.size(), MSG_NOSIGNAL);
    ASSERT_TRUE(PlayUntil({&honest}, [&] { return honest.closed_by_relay(); }));
    EXPECT_EQ(honest.notices(), "a");
    EXPECT_EQ(honest.moves_heard(), 0) << "the move never reached the partner";
    EXPECT_EQ(Score(cheat), -100);
    EXPECT_EQ(Score(victim), 100);
  }
}

TEST_F(RelayRefereeTest, AChatFloodIsCutAndCostsTheFlooderTheGame) {
  RelayPlayer one(2, 1), two(2, 2);
  one.played_on = two.played_on = false;
  SitDown(2, "Chatty", "Reader", one, two);
  ASSERT_TRUE(PlayUntil({&one, &two}, [&] { return one.deals() == 1 && two.deals() == 1; }));
  std::string flood;
  for (int line = 0; line < 200; ++line) flood += Record("shello", 1);
  ::send(one.fd(), flood.data(), flood.size(), MSG_NOSIGNAL);
  ASSERT_TRUE(PlayUntil({&two}, [&] { return two.closed_by_relay(); }));
  EXPECT_GT(two.chat_lines(), 0);
  EXPECT_LE(two.chat_lines(), 30);
  EXPECT_EQ(two.notices(), "a");
  EXPECT_EQ(Score("Chatty"), -100);
  EXPECT_EQ(Score("Reader"), 100);
}

// However the first seat leaves a match the cards have decided, it counts
// as played, for every rules variant.
TEST_F(RelayRefereeTest, AFinishedMatchLeftAtOnceKeepsItsResult) {
  ExpectPlayedResult(1, "Closed", [](RelayPlayer& one) { one.closes_after_summing_up = true; });
  ExpectPlayedResult(5, "NoResult", [](RelayPlayer& one) {
    one.sends_result = false;
    one.closes_after_summing_up = true;
  });
  ExpectPlayedResult(8, "Unsummed", [](RelayPlayer& one) { one.sums_up = false; });
}

TEST_F(RelayRefereeTest, OneAddressCannotHoldTheRelaysDescriptors) {
  constexpr int kTried = 40, kPerAddress = 24;
  std::vector<RawConnection> silent;
  for (int i = 0; i < kTried; ++i) silent.emplace_back(server_->relay_port() + 3, "127.0.0.9");
  const auto closed = [&] {
    int count = 0;
    for (RawConnection& connection : silent) count += connection.ClosedWithin(std::chrono::milliseconds(0));
    return count;
  };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (closed() < kTried - kPerAddress && std::chrono::steady_clock::now() < deadline) {
    silent.back().ClosedWithin(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(closed(), kTried - kPerAddress);
  EXPECT_TRUE(Client().Get("/get_ip.php"));
}

}  // namespace
}  // namespace brisknot::server::testing
