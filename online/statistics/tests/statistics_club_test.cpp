#include <gtest/gtest.h>

#include "online/club/statistics_requests.h"
#include "online/club/tests/club_fixture.h"
#include "online/statistics/dial_items.h"
#include "online/statistics/like_report.h"
#include "online/statistics/match_report.h"
#include "online/statistics/start_report.h"
#include "platform/codepage.h"
#include "addons/tests/misbehaving_peer.h"

namespace brisknot::statistics {
namespace {

using club::testing::ClubServerTest;

class StatisticsClubTest : public ClubServerTest {
 protected:
  club::TQelStat Stats() {
    const club::StatsRead read = club::ReadStats(*Link(), kStatisticsGid);
    EXPECT_TRUE(read.ok);
    return read.stat;
  }
  std::unique_ptr<club::ClubLink> DeadLink() {
    return std::make_unique<club::ClubLink>(club::testing::LoopbackClub(addons::testing::ClosedPort()));
  }

  settings::SettingsStore store_;
  int writes_ = 0;
  std::function<void()> write_ = [this] { ++writes_; };
};

TEST_F(StatisticsClubTest, TheInstallationIsCountedOnceAcknowledged) {
  ASSERT_FALSE(store_.Get().uniqueStartReported);  // a fresh installation
  ReportStart(*DeadLink(), false, store_, write_);
  EXPECT_FALSE(store_.Get().uniqueStartReported);
  ReportStart(*Link(), false, store_, write_);
  EXPECT_TRUE(store_.Get().uniqueStartReported);
  club::TQelStat stat = Stats();
  EXPECT_EQ(stat.Stat1, 1);
  EXPECT_EQ(stat.Stat2, 1);
  ReportStart(*Link(), false, store_, write_);
  ReportStart(*Link(), true, store_, write_);  // "idd": not counted
  stat = Stats();
  EXPECT_EQ(stat.Stat1, 2);
  EXPECT_EQ(stat.Stat2, 1);
  EXPECT_EQ(writes_, 4);
}

TEST_F(StatisticsClubTest, EveryKindOfMatchAddsItsCounters) {
  auto link = Link();
  ReportMatch(*link, {MatchKind::kComputer, -37, 40, 0, 1});
  ReportMatch(*link, {MatchKind::kComputer, 25, 41, 0, 1});
  ReportMatch(*link, {MatchKind::kLanHost, 10, 0, 5, 1});
  ReportMatch(*link, {MatchKind::kLanClient, 10, 0, 5, 1});
  ReportMatch(*link, {MatchKind::kTournament, 3, 0, 0, 1});
  ReportMatch(*link, {MatchKind::kTournament, -3, 0, 0, 2});
  const club::TQelStat stat = Stats();
  EXPECT_EQ((std::array<long long, 6>{stat.StatX[0], stat.StatX[1], stat.StatX[2], stat.StatX[3], stat.StatX[4],
                                      stat.StatX[5]}),
            (std::array<long long, 6>{2, 1, 25, 37, 5, 1}));
  const DialReading iq = ReadDialItem(*link, DialMode::kDynamicIq, {});
  EXPECT_TRUE(iq.ok);
  EXPECT_EQ(iq.value, "60");
}

TEST_F(StatisticsClubTest, TheLikeCarriesTheNickAndIsSentOnce) {
  EXPECT_TRUE(NeedsNickForLike(store_.Get()));
  store_.Change([](settings::Settings& s) { s.nick = "Катя"; });
  EXPECT_FALSE(NeedsNickForLike(store_.Get()));
  EXPECT_FALSE(SendTheLike(*DeadLink(), store_));
  EXPECT_FALSE(store_.Get().likeSent);
  ASSERT_TRUE(SendTheLike(*Link(), store_));
  EXPECT_TRUE(store_.Get().likeSent);
  const club::TQelStat stat = Stats();
  EXPECT_EQ(stat.Stat3, 1);
  EXPECT_EQ(platform::Cp1251ToUtf8(stat.Stat4), "Катя");
}

TEST_F(StatisticsClubTest, DialItemsFromTheClubAndWithoutIt) {
  const DialReading members = ReadDialItem(*Link(), DialMode::kMembers, {});
  EXPECT_TRUE(members.ok);
  EXPECT_EQ(members.value, "0");
  const DialReading best = ReadDialItem(*Link(), DialMode::kBestAndroid, {});
  EXPECT_TRUE(best.ok);
  EXPECT_TRUE(best.empty_list);
  EXPECT_EQ(best.value, "00");
  for (DialMode mode : {DialMode::kDynamicIq, DialMode::kBestWindows, DialMode::kBalance, DialMode::kMembers}) {
    const DialReading dead = ReadDialItem(*DeadLink(), mode, {true, "Ann", "secret"});
    EXPECT_FALSE(dead.ok);
    EXPECT_EQ(dead.value, "00");
  }
}

}  // namespace
}  // namespace brisknot::statistics
