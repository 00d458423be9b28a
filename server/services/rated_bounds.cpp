#include "server/services/rated_bounds.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace brisknot::server {
namespace {

constexpr long long kDayMs = 24LL * 60 * 60 * 1000;
// Ratings travel with 15 significant digits; a match difference is whole.
constexpr double kSumTolerance = 0.01;

// The sum of the match differences a rating stands for (R = S / n + n / 20).
double DifferenceSum(const GameRecord& r) {
  return static_cast<double>(r.kon) * (r.rating - static_cast<double>(r.kon) / kCycleLength);
}

// The whole match difference between two records' sums, if it is one.
std::optional<long long> WholeDifference(double difference) {
  const double whole = std::round(difference);
  if (!std::isfinite(difference) || std::fabs(difference - whole) > kSumTolerance) return std::nullopt;
  return static_cast<long long>(whole);
}

void StartDay(RatedPace& pace, long long now_ms) {
  const long long today = now_ms / kDayMs;
  if (pace.day == today) return;
  pace.day = today;
  pace.cycles_on_day = 0;
}

bool RegistrationIsReal(const GameRecord& old, const GameRecord& fresh, RatedPace& pace, const RatedLimits& limits,
                        long long now_ms) {
  StartDay(pace, now_ms);
  const auto charge = WholeDifference(DifferenceSum(fresh) - DifferenceSum(old));
  if (pace.cycles_on_day >= limits.cycles_per_day || charge != -kAdvanceCharge || fresh.score != 0 ||
      fresh.best != old.best) {
    return false;
  }
  pace.charged_at_ms = now_ms;
  pace.score_before_charge = old.score;
  return true;
}

bool SettlementIsReal(const GameRecord& old, const GameRecord& fresh, RatedPace& pace, const RatedLimits& limits,
                      long long now_ms) {
  const auto difference = WholeDifference(DifferenceSum(fresh) - DifferenceSum(old) - kAdvanceCharge);
  if (now_ms - pace.charged_at_ms < limits.shortest_match_ms || !difference ||
      std::llabs(*difference) > kMaxMatchDifference) {
    return false;
  }
  const long long general = pace.score_before_charge + *difference;
  if (fresh.sessions == old.sessions) return fresh.score == general && fresh.best == old.best;
  if (fresh.score != 0 || fresh.best != std::max(old.best, general)) return false;
  StartDay(pace, now_ms);
  ++pace.cycles_on_day;
  pace.cycle_score = general;
  return true;
}

}  // namespace

bool FollowsRealPlay(const GameRecord& old, const GameRecord& fresh, RatedPace& pace, const RatedLimits& limits,
                     long long now_ms) {
  if (fresh.kon == old.kon + 1) return RegistrationIsReal(old, fresh, pace, limits, now_ms);
  if (old.charged) return SettlementIsReal(old, fresh, pace, limits, now_ms);
  return WholeDifference(DifferenceSum(fresh) - DifferenceSum(old)) == 0 && fresh.score == old.score &&
         fresh.best == old.best;
}

}  // namespace brisknot::server
