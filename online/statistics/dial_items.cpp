#include "online/statistics/dial_items.h"

#include <cmath>

#include "online/club/account_requests.h"
#include "online/club/games_requests.h"
#include "online/club/statistics_requests.h"
#include "online/statistics/match_report.h"

namespace brisknot::statistics {
namespace {

constexpr int kModes = 7;

DialReading NumberReading(const std::optional<long long>& number) {
  DialReading reading;
  if (number) {
    reading.ok = true;
    reading.value = std::to_string(*number);
  }
  return reading;
}

DialReading TopTenReading(club::ClubLink& link, int gid) {
  const club::TopTenRead read = club::ReadTopTen(link, gid);
  DialReading reading;
  reading.ok = read.ok;
  if (!read.ok) return reading;
  reading.best = read.entries[0];
  reading.empty_list = reading.best.Nick == "#";
  if (!reading.empty_list) reading.value = std::to_string(reading.best.Score);
  return reading;
}

DialReading StatsReading(club::ClubLink& link, DialMode mode) {
  const club::StatsRead read = club::ReadStats(link, kStatisticsGid);
  if (!read.ok) return DialReading{};
  const auto& x = read.stat.StatX;
  return mode == DialMode::kDynamicIq ? NumberReading(DynamicIq(x[2], x[3])) : ShortenedCount(x[0]);
}

}  // namespace

DialMode DialModeAt(int minute, bool logged_in) {
  const auto mode = static_cast<DialMode>(minute % kModes + 1);
  return mode == DialMode::kBalance && !logged_in ? DialMode::kMembers : mode;
}

long long DynamicIq(long long won, long long lost) {
  if (won + lost == 0) return 0;
  return std::llround(100.0 * static_cast<double>(lost) / static_cast<double>(won + lost));
}

DialReading ShortenedCount(long long n) {
  struct Step {
    long long unit;
    const char* suffix;
  };
  constexpr Step kSteps[] = {{1'000'000'000, "G"}, {1'000'000, "M"}, {1'000, "K"}};
  DialReading reading = NumberReading(n);
  for (const Step& step : kSteps) {
    if (n >= step.unit) {
      reading.value = std::to_string(n / step.unit);
      reading.suffix = step.suffix;
      break;
    }
  }
  return reading;
}

DialReading ReadDialItem(club::ClubLink& link, DialMode mode, const DialAccount& account) {
  switch (mode) {
    case DialMode::kDynamicIq:
    case DialMode::kGamesWithPc:
      return StatsReading(link, mode);
    case DialMode::kBestWindows:
      return TopTenReading(link, club::kGidResults);
    case DialMode::kBestAndroid:
      return TopTenReading(link, club::kGidMobileResults);
    case DialMode::kBestAccount:
      return TopTenReading(link, club::kGidAccountResults);
    case DialMode::kBalance:
      return NumberReading(club::ReadBalance(link, account.nick, account.password));
    case DialMode::kMembers:
      return NumberReading(club::ReadMemberCount(link));
  }
  return DialReading{};
}

std::vector<int> DigitPositions(std::size_t length) {
  static const std::vector<int> kPositions[] = {
      {}, {50}, {38, 58}, {29, 49, 69}, {27, 42, 57, 72}, {28, 40, 52, 64, 76}, {15, 24, 33, 42, 51, 60}};
  return length < std::size(kPositions) ? kPositions[length] : std::vector<int>{};
}

}  // namespace brisknot::statistics
