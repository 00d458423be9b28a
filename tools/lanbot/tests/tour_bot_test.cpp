#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "net/tests/wait_until.h"
#include "tools/lanbot/tests/move_times.h"
#include "tools/lanbot/tests/splitting_proxy.h"
#include "tools/lanbot/tests/tour_club.h"

namespace brisknot::lanbot::testing {
namespace {

using net::testing::WaitUntil;
using relay::Ending;

constexpr int kMatchDeadlineMs = 120000;

class TourBotTest : public ::testing::Test {
 public:
  struct Pair {
    std::string first_nick, second_nick;
    std::unique_ptr<TourBot> first, second;
  };

 protected:
  static void SetUpTestSuite() { club_ = new TourClub; }
  static void TearDownTestSuite() {
    delete club_;
    club_ = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(club_->Started()); }
  Pair SitDown(int table, int matches = 1) {
    Pair pair;
    pair.first_nick = club_->NewMember("First");
    pair.second_nick = club_->NewMember("Second");
    pair.first = club_->Bot(pair.first_nick, table, 1, matches);
    pair.second = club_->Bot(pair.second_nick, table, 2, matches);
    return pair;
  }
  static bool Finished(TourBot& bot, int matches = 1) {
    return static_cast<int>(bot.results().size() + bot.endings().size()) >= matches;
  }

  // The club records a game once the relay has read its last record, a
  // moment after the bots have seen its end.
  static bool ScoreBecomes(const std::string& nick, long long expected) {
    return WaitUntil([&] { return club_->TourScore(nick) == expected; }, 5000);
  }

  static TourClub* club_;
};
TourClub* TourBotTest::club_ = nullptr;

// Both seats see one match from opposite sides, and the club's standings
// take the first seat's result and its negation.
void ExpectMirrored(const MatchResult& first, const MatchResult& second) {
  EXPECT_EQ(first.total_local, second.total_opponent);
  EXPECT_EQ(first.total_opponent, second.total_local);
  EXPECT_EQ(first.difference, -second.difference);
  EXPECT_EQ(first.deals, second.deals);
  EXPECT_TRUE(first.total_local >= 100 || first.total_opponent >= 100);
}

// Every match the same from both seats; the first seat's total result.
long long ExpectMirroredMatches(const TourBotTest::Pair& pair, int matches) {
  EXPECT_EQ(pair.first->results().size(), std::size_t(matches));
  EXPECT_EQ(pair.second->results().size(), std::size_t(matches));
  long long first_score = 0;
  for (std::size_t match = 0; match < pair.first->results().size() && match < pair.second->results().size(); ++match) {
    ExpectMirrored(pair.first->results()[match], pair.second->results()[match]);
    first_score += pair.first->results()[match].difference;
  }
  return first_score;
}

TEST_F(TourBotTest, TwoBotsPlayWholeMatchesInEveryVariantAndTheStandingsAgree) {
  constexpr int kMatches = 2;
  for (int table : {1, 6, 9}) {  // classic, Oklahoma, straight
    Pair pair = SitDown(table, kMatches);
    pair.first->Start();
    pair.second->Start();
    ASSERT_TRUE(WaitUntil([&] { return Finished(*pair.first, kMatches) && Finished(*pair.second, kMatches); },
                          kMatchDeadlineMs))
        << "table " << table;
    const long long first_score = ExpectMirroredMatches(pair, kMatches);
    EXPECT_TRUE(ScoreBecomes(pair.first_nick, first_score)) << "table " << table;
    EXPECT_TRUE(ScoreBecomes(pair.second_nick, -first_score)) << "table " << table;
  }
}

// The bot program ends as soon as its last match is done: what it wrote
// last still reaches the relay, and the match counts as played on both sides.
TEST_F(TourBotTest, ABotThatQuitsRightAfterItsLastMatchKeepsItsResult) {
  Pair pair = SitDown(4);
  QEventLoop first_running;
  QObject::connect(pair.first.get(), &TourBot::Finished, &first_running, &QEventLoop::quit);
  QTimer::singleShot(kMatchDeadlineMs, &first_running, &QEventLoop::quit);
  pair.first->Start();
  pair.second->Start();
  first_running.exec();
  ASSERT_TRUE(Finished(*pair.first));
  const MatchResult first = pair.first->results().at(0);
  pair.first.reset();  // as the program ends, without another turn of its loop
  ASSERT_TRUE(WaitUntil([&] { return Finished(*pair.second); }, kMatchDeadlineMs));
  EXPECT_TRUE(pair.second->endings().empty()) << "the second seat saw the match end, not its partner leave";
  ASSERT_EQ(pair.second->results().size(), 1u);
  ExpectMirrored(first, pair.second->results()[0]);
  EXPECT_TRUE(ScoreBecomes(pair.first_nick, first.difference));
  EXPECT_TRUE(ScoreBecomes(pair.second_nick, -first.difference));
}

TEST_F(TourBotTest, ARelayThatSplitsAndJoinsRecordsChangesNothing) {
  constexpr int kTable = 2;
  SplittingProxy proxy(static_cast<quint16>(club_->RelayPort(kTable)), 17);
  constexpr int kMatches = 2;  // records enough for the proxy to join some
  Pair pair = SitDown(kTable, kMatches);
  for (TourBot* bot : {pair.first.get(), pair.second.get()}) {
    bot->SetRelayTablePort(proxy.port());
    bot->SetTickInterval(std::chrono::milliseconds(0));  // moves close enough to join
  }
  pair.first->Start();
  pair.second->Start();
  ASSERT_TRUE(WaitUntil([&] { return Finished(*pair.first, kMatches) && Finished(*pair.second, kMatches); },
                        kMatchDeadlineMs));
  const long long first_score = ExpectMirroredMatches(pair, kMatches);
  EXPECT_GT(proxy.splits(), 0);
  EXPECT_GT(proxy.joins(), 0);
  EXPECT_TRUE(ScoreBecomes(pair.first_nick, first_score));
}

TEST_F(TourBotTest, ADroppedOrSilentPlayerLosesTheMatch) {
  struct Case {
    const char* name;
    int table;
    Ending first_sees, second_sees;
  } cases[] = {
      {"the second seat's connection drops", 3, Ending::OpponentLeft, Ending::ConnectionLost},
      {"the second seat's clock runs out", 4, Ending::OpponentTimedOut, Ending::OwnTimeOut},
  };
  for (const Case& c : cases) {
    Pair pair = SitDown(c.table);
    const bool drop = c.second_sees == Ending::ConnectionLost;
    if (!drop) {
      // The second seat sits still; its own clock runs fast.
      pair.second->SetTickInterval(std::chrono::hours(1));
      pair.second->link().SetClockTick(std::chrono::milliseconds(5));
    }
    pair.first->Start();
    pair.second->Start();
    if (drop) {
      ASSERT_TRUE(WaitUntil([&] { return pair.second->link().dealt(); }, kMatchDeadlineMs)) << c.name;
      pair.second->connection().Close();
      pair.second->Stop();
    }
    ASSERT_TRUE(WaitUntil([&] { return Finished(*pair.first); }, kMatchDeadlineMs)) << c.name;
    ASSERT_EQ(pair.first->endings(), std::vector<Ending>{c.first_sees}) << c.name;
    if (!drop) {
      EXPECT_EQ(pair.second->endings(), std::vector<Ending>{c.second_sees}) << c.name;
    }
    EXPECT_TRUE(WaitUntil([&] { return club_->TourScore(pair.first_nick) > 0; }, 5000)) << c.name;
    EXPECT_LT(club_->TourScore(pair.second_nick), 0) << c.name;
  }
}

TEST_F(TourBotTest, TenTablesPlayAtOnceAndEveryMatchCompletes) {
  constexpr int kTables = 10;
  MoveTimes moves;
  std::vector<Pair> pairs;
  for (int table = 1; table <= kTables; ++table) {
    pairs.push_back(SitDown(table));
    moves.Follow(*pairs.back().first, *pairs.back().second);
    moves.Follow(*pairs.back().second, *pairs.back().first);
  }
  for (Pair& pair : pairs) {
    pair.first->Start();
    pair.second->Start();
  }
  ASSERT_TRUE(WaitUntil(
      [&] {
        return std::all_of(pairs.begin(), pairs.end(),
                           [](const Pair& p) { return Finished(*p.first) && Finished(*p.second); });
      },
      4 * kMatchDeadlineMs));
  for (int table = 1; table <= kTables; ++table) {
    const Pair& pair = pairs[table - 1];
    ASSERT_EQ(pair.first->results().size(), 1u) << "table " << table;
    ASSERT_EQ(pair.second->results().size(), 1u) << "table " << table;
    ExpectMirrored(pair.first->results()[0], pair.second->results()[0]);
  }
  EXPECT_TRUE(moves.EveryMoveArrivedOnce());
  EXPECT_FALSE(moves.DelaysMs().empty());
}

}  // namespace
}  // namespace brisknot::lanbot::testing
