// Two instances on one database, requests racing through both: whatever
// the storage, each guarantee holds as it does for one instance.
#include <algorithm>
#include <atomic>
#include <functional>
#include <latch>
#include <set>
#include <thread>

#include "club_fixture.h"
#include "relay_player.h"

namespace brisknot::server::testing {
namespace {

// ClientOf sends odd racers to the second instance, so four race through each.
constexpr int kRacers = 8;

class SharedStorageTest : public ClubTest {
 protected:
  // The first instance runs the relay; the second shares its storage.
  // The racers post more chat lines from one address than the flood cap lets through.
  static void SetUpTestSuite() {
    server_ = std::make_unique<ServerProcess>("chat_lines_per_minute = 0");
    ASSERT_TRUE(server_->Start());
    // The second instance reuses the first one's data folder and storage value, and runs no relay;
    // these lines follow the constructor's own defaults.
    second_ = std::make_unique<ServerProcess>("data_dir = " + server_->data_dir().string() +
                                              "\nstorage = " + server_->storage() +
                                              "\nrelay = no\nchat_lines_per_minute = 0");
    ASSERT_TRUE(second_->Start());
  }
  // second_ belongs to this class alone, so it is stopped here before ClubTest's teardown runs.
  static void TearDownTestSuite() {
    second_.reset();
    ClubTest::TearDownTestSuite();
  }

  static ClubClient ClientOf(int racer) { return ClubClient((racer % 2 ? second_ : server_)->http_port()); }

  // kRacers threads let go at once, alternating between the instances,
  // each sending `request(racer, client)` `times` times; all their replies.
  using Request = std::function<std::optional<std::string>(int racer, const ClubClient& client)>;
  static std::vector<std::string> Race(int times, const Request& request) {
    std::vector<std::vector<std::string>> replies(kRacers);
    // Each racer arrives only after building its client, so all begin sending together.
    std::latch start(kRacers);
    std::vector<std::thread> racers;
    for (int i = 0; i < kRacers; ++i) {
      racers.emplace_back([&, i] {
        const ClubClient client = ClientOf(i);
        start.arrive_and_wait();
        // A request that gets no reply counts as "<failed>", so every racer always leaves `times`
        // entries and the counts below still add up.
        for (int k = 0; k < times; ++k) replies[i].push_back(request(i, client).value_or("<failed>"));
      });
    }
    for (auto& racer : racers) racer.join();
    std::vector<std::string> all;
    // Replies are joined racer by racer, not in arrival order; the tests only count or collect
    // them.
    for (const auto& racer : replies) all.insert(all.end(), racer.begin(), racer.end());
    return all;
  }

  // The seat's fields carry the seat number as a suffix; the table goes in "num", always for gid
  // 90.
  static std::string TakeSeat(const ClubClient& client, const std::string& nick, int table, int seat) {
    const std::string s = std::to_string(seat);
    return client
        .Post("/tournament", DirectBody({{"clienton" + s, "0"}, {"gid", "90"}, {"num", std::to_string(table)},
                                         {"can", "1"}, {"nick" + s, nick}, {"pw" + s, "secret"}, {"score" + s, "0"},
                                         {"kon" + s, "0"}, {"rating" + s, "0"}, {"country" + s, "Russia"},
                                         {"city" + s, "Moscow"}, {"sex" + s, "M"}, {"ip" + s, "127.0.0.1"}}))
        .value_or("<failed>");
  }

  static long long Balance(const std::string& nick) {
    // Read through the second instance; -1 when no number can be read from the reply.
    return ReadNumber(ClientOf(1).Post("/account", ListBody({{"nick", nick}, {"pw", "secret"}, {"labelqelread", "0"}}))
                          .value_or(""))
        .value_or(-1);
  }

  // A completed cycle whose result has not been written yet.
  void CycleCompleted(const std::string& nick) {
    CreateAccount(nick, "secret");
    PlayRatedMatches(nick, "secret", 20);
  }

  static Fields ResultOf(const std::string& gid, const std::string& nick, const std::string& score) {
    return {{"gid", gid}, {"nick", nick}, {"city", "Omsk"}, {"country", "Russia"}, {"score", score},
            {"R7", "M"},  {"R8", "5.7f"}, {"R9", "#"},      {"R10", "#*"}};
  }

  static std::unique_ptr<ServerProcess> second_;
};

std::unique_ptr<ServerProcess> SharedStorageTest::second_;

TEST_F(SharedStorageTest, ASeatIsTakenOnceAndTheRelayKnowsItWhoeverTookIt) {
  for (int i = 0; i < kRacers; ++i) CreateAccount("Sitter" + std::to_string(i), "secret");
  const auto replies = Race(1, [](int racer, const ClubClient& client) {
    return TakeSeat(client, "Sitter" + std::to_string(racer), 7, 1);
  });
  // Eight racers want table 7 seat 1: exactly one "ok", the other seven "is".
  EXPECT_EQ(std::count(replies.begin(), replies.end(), "ok"), 1);
  EXPECT_EQ(std::count(replies.begin(), replies.end(), "is"), kRacers - 1);

  // Seat 2 taken through the instance without the relay: the relay deals.
  CreateAccount("Partner", "secret");
  // Booked through the instance that runs no relay, so the relay must find this booking in the
  // shared storage.
  ASSERT_EQ(TakeSeat(ClientOf(1), "Partner", 7, 2), "ok");
  RelayPlayer one(7, 1), two(7, 2);
  ASSERT_TRUE(one.Connect(server_->relay_port()));
  ASSERT_TRUE(two.Connect(server_->relay_port()));
  ASSERT_TRUE(PlayUntil({&one, &two}, [&] { return one.deals() > 0 && two.deals() > 0; }));
  // The relay frees both seats when the game ends; the other instance sees it.
  one.SendLeave();
  ASSERT_TRUE(PlayUntil({&one, &two}, [&] { return two.closed_by_relay(); }));
  const auto seat = ReadRecord(
      ClientOf(1).Post("/tournament", ListBody({{"readclient1", "0"}, {"gid", "90"}, {"num", "7"}})).value_or(""));
  ASSERT_FALSE(seat.empty());
  // The freed seat reads back as "X" through the instance without the relay.
  EXPECT_EQ(seat[0], "X");
}

TEST_F(SharedStorageTest, ATransferIsAtomic) {
  CycleCompleted("Payer");
  CreateAccount("Payee", "secret");
  ASSERT_EQ(WriteAccountResult("Payer", "secret", kCycleScore), 1);  // 25 Qels for place 1
  const auto replies = Race(5, [](int, const ClubClient& client) {
    return client.Post("/account", DirectBody({{"nick", "Payer"}, {"pw", "secret"}, {"labelqeltransfer", "0"},
                                               {"to", "Payee"}, {"R04", "1"}}));
  });
  // Each of the 40 attempts moves 1 Qel out of a balance of 25, so exactly 25 succeed and the
  // other 15 answer "is".
  EXPECT_EQ(std::count(replies.begin(), replies.end(), "ok"), 25);
  EXPECT_EQ(std::count(replies.begin(), replies.end(), "is"), kRacers * 5 - 25);
  EXPECT_EQ(Balance("Payer"), 0);
  EXPECT_EQ(Balance("Payee"), 25);
}

TEST_F(SharedStorageTest, ARewardIsPaidOnce) {
  CycleCompleted("Winner");
  const auto results = Race(1, [](int, const ClubClient& client) {
    return client.Post("/games", DirectBody({{"gid", "1110"}, {"nick", "Winner"}, {"pw", "secret"}, {"city", "Moscow"},
                                             {"country", "Russia"}, {"score", kCycleScore}, {"R7", "M"}, {"R8", "5.7f"},
                                             {"R9", "#"}, {"R10", "#*"}}));
  });
  // Eight racers post the same cycle result; one is accepted and the other seven answer "no".
  EXPECT_EQ(std::count(results.begin(), results.end(), "no"), kRacers - 1);
  const auto place = std::find_if(results.begin(), results.end(), [](const std::string& r) { return r != "no"; });
  ASSERT_NE(place, results.end());
  // A reply of 1 means place 1 and a reward of 25; any other place is given 10.
  const std::string reward = ReadNumber(*place) == 1 ? "25" : "10";
  const auto confirmations = Race(1, [&](int, const ClubClient& client) {
    return client.Post("/account", DirectBody({{"nick", "Winner"}, {"pw", "secret"}, {"labelqelsave", "0"},
                                               {"R04", reward}}));
  });
  // Eight racers claim the reward; only one "ok", and the balance holds the reward once.
  EXPECT_EQ(std::count(confirmations.begin(), confirmations.end(), "ok"), 1);
  EXPECT_EQ(Balance("Winner"), std::stoll(reward));
}

TEST_F(SharedStorageTest, ChatNumbersAreUniqueUnderConcurrentPosts) {
  CreateAccount("Talker", "secret");
  constexpr int kPosts = 5;
  const auto replies = Race(kPosts, [](int, const ClubClient& client) {
    return client.Post("/games", DirectBody({{"gid", "100"}, {"nick", "Talker"}, {"city", "Moscow"},
                                             {"country", "Russia"}, {"score", "0"}, {"R7", "M"}, {"R8", "5.7f"},
                                             {"R9", "#"}, {"R10", "hi*"}}));
  });
  std::set<long long> numbers;
  for (const std::string& reply : replies) numbers.insert(ReadNumber(reply).value_or(-1));
  // 40 distinct numbers whose smallest is 1 and largest 40 can only be 1 to 40 with no gap; an
  // unreadable reply would bring in -1.
  EXPECT_EQ(numbers.size(), static_cast<std::size_t>(kRacers * kPosts));
  EXPECT_EQ(*numbers.begin(), 1);
  EXPECT_EQ(*numbers.rbegin(), kRacers * kPosts);
}

// One player's results racing in through both instances: he keeps his best ten.
TEST_F(SharedStorageTest, APlayerKeepsHisBestResultsWhateverInstanceTheyReach) {
  // The shared counter gives each of the 40 posts its own score, 0 to 39.
  std::atomic<int> next_score = 0;
  const auto replies = Race(5, [&](int, const ClubClient& client) {
    return client.Post("/games", DirectBody(ResultOf("910", "Keeper", std::to_string(next_score++))));
  });
  // Every post, wherever it landed, is answered with a place of at least 1.
  for (const std::string& reply : replies) EXPECT_GE(ReadNumber(reply).value_or(0), 1) << reply;
  const auto own = ReadList(
      ClientOf(0).Post("/games", DirectBody({{"gid", "910"}, {"nick", "Keeper"}, {"city", "Omsk"}})).value_or(""));
  ASSERT_EQ(own.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(own[i][0], std::to_string(i + 1));
    // The ten kept are the ten highest: place 1 holds 39, place 10 holds 30.
    EXPECT_EQ(own[i][2], std::to_string(kRacers * 5 - 1 - i));
  }
  // Read through the other instance, the count of results for this gid is also 10.
  EXPECT_EQ(ReadNumber(ClientOf(1).Post("/games", "rgid=910").value_or("")), 10);
}

// What every player polls, read through one instance (which may keep a copy),
// changed through the other and read again: the change is there at once.
TEST_F(SharedStorageTest, AWriteThroughOneInstanceIsReadThroughTheOtherAtOnce) {
  CreateAccount("Lister", "secret");
  using Write = std::function<std::string()>;
  // Every write goes through the first instance and every read through the second.
  const auto post = [](const std::string& path, const std::string& body) -> Write {
    return [=] { return ClientOf(0).Post(path, body).value_or("<failed>"); };
  };
  // The same write is listed twice so the second one must also show, after the first read has
  // refreshed what the reading instance holds.
  const Write top_result = post("/games", DirectBody(ResultOf("810", "Topper", "999999")));
  const Write chat_line = post("/games", DirectBody(ResultOf("100", "Talker", "0")));
  struct Case {
    const char* what;
    std::string path, read;
    std::vector<Write> writes;  // each changes what is read
  };
  const Case cases[] = {
      {"top ten", "/games", ListBody({{"gid", "810"}}), {top_result, top_result}},
      {"chat", "/games", ListBody({{"gid", "100"}}), {chat_line, chat_line}},
      {"statistics", "/statistics", ListBody({{"gid", "910"}}),
       {post("/statistics", DirectBody({{"gid", "910"}, {"stat1", "1"}, {"stat2", "0"}})),
        post("/statistics", DirectBody({{"gid", "910"}, {"stat3", "1"}, {"stat4", "Liker"}}))}},
      {"table list", "/tournament", ListBody({{"readtable10", "90"}, {"gid", "90"}}),
       {[] { return TakeSeat(ClientOf(0), "Lister", 4, 1); },
        post("/tournament", DirectBody({{"clienton1", "0"}, {"gid", "90"}, {"num", "4"}, {"can", "0"}}))}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto seen = ClientOf(1).Post(c.path, c.read);
    ASSERT_TRUE(seen);
    for (const Write& write : c.writes) {
      const std::string reply = write();
      ASSERT_TRUE(reply != "no" && reply != "<failed>") << reply;
      const auto now = ClientOf(1).Post(c.path, c.read);
      ASSERT_TRUE(now);
      // Each write must change the second instance's answer at once; any copy it kept may not be
      // served again.
      EXPECT_NE(*now, *seen);
      seen = now;
    }
  }
}

// A database that cannot be reached stops the start instead of serving a
// club that loses every write.
TEST(StorageChoiceTest, AnUnreachableDatabaseStopsTheStart) {
  // The two-second connect timeout lets the refusal come inside Start's five-second wait.
  ServerProcess server("storage = host=/nonexistent-folder dbname=club connect_timeout=2");
  EXPECT_FALSE(server.Start());
}

}  // namespace
}  // namespace brisknot::server::testing
