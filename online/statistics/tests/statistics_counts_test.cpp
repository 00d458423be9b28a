#include <gtest/gtest.h>

#include "online/statistics/dial_items.h"
#include "online/statistics/match_report.h"

namespace brisknot::statistics {
namespace {

using Counters = std::array<long long, 12>;

struct MatchCase {
  const char* name;
  FinishedMatch match;
  Counters counters;
};

class MatchCountersTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MatchCountersTest, Counts) { EXPECT_EQ(MatchCounters(GetParam().match), GetParam().counters); }

INSTANTIATE_TEST_SUITE_P(
    Kinds, MatchCountersTest,
    ::testing::Values(
        MatchCase{"LostFortieth", {MatchKind::kComputer, -37, 40, 0, 1}, {1, 1, 0, 37}},
        MatchCase{"WonThirdOfCycle", {MatchKind::kComputer, 112, 23, 0, 1}, {1, 0, 112, 0}},
        MatchCase{"DrawnSixtieth", {MatchKind::kComputer, 0, 60, 0, 1}, {1, 1, 0, 0}},
        MatchCase{"LanHost", {MatchKind::kLanHost, 55, 20, 7, 1}, {0, 0, 0, 0, 7}},
        MatchCase{"LanClient", {MatchKind::kLanClient, -55, 20, 7, 1}, {}},
        MatchCase{"TournamentSeatOne", {MatchKind::kTournament, 40, 20, 0, 1}, {0, 0, 0, 0, 0, 1}},
        MatchCase{"TournamentSeatTwo", {MatchKind::kTournament, -40, 20, 0, 2}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ModeCase {
  int minute;
  bool logged_in;
  DialMode mode;
};

class DialModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(DialModeTest, ByTheMinute) {
  EXPECT_EQ(DialModeAt(GetParam().minute, GetParam().logged_in), GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(Minutes, DialModeTest,
                         ::testing::Values(ModeCase{0, false, DialMode::kDynamicIq},
                                           ModeCase{1, false, DialMode::kGamesWithPc},
                                           ModeCase{2, true, DialMode::kBestWindows},
                                           ModeCase{4, true, DialMode::kBestAccount},
                                           ModeCase{5, true, DialMode::kBalance},
                                           ModeCase{5, false, DialMode::kMembers},
                                           ModeCase{13, true, DialMode::kMembers},
                                           ModeCase{55, false, DialMode::kMembers},
                                           ModeCase{59, true, DialMode::kBestAndroid},
                                           ModeCase{12, true, DialMode::kBalance}));

struct CountCase {
  long long n;
  const char* value;
  const char* suffix;
};

class ShortenedCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(ShortenedCountTest, Shortens) {
  const DialReading reading = ShortenedCount(GetParam().n);
  EXPECT_EQ(reading.value, GetParam().value);
  EXPECT_EQ(reading.suffix, GetParam().suffix);
}

INSTANTIATE_TEST_SUITE_P(Counts, ShortenedCountTest,
                         ::testing::Values(CountCase{0, "0", ""}, CountCase{999, "999", ""},
                                           CountCase{1000, "1", "K"}, CountCase{12345, "12", "K"},
                                           CountCase{999'999, "999", "K"}, CountCase{1'234'567, "1", "M"},
                                           CountCase{2'000'000'000, "2", "G"}));

TEST(DialTest, DynamicIqIsTheShareOfPointsLost) {
  EXPECT_EQ(DynamicIq(300, 100), 25);
  EXPECT_EQ(DynamicIq(0, 0), 0);
  EXPECT_EQ(DynamicIq(1, 2), 67);
}

TEST(DialTest, DigitPositionsByLength) {
  EXPECT_EQ(DigitPositions(2), (std::vector<int>{38, 58}));
  EXPECT_EQ(DigitPositions(6), (std::vector<int>{15, 24, 33, 42, 51, 60}));
  EXPECT_TRUE(DigitPositions(7).empty());
}

}  // namespace
}  // namespace brisknot::statistics
