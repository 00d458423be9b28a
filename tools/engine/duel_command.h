#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "duel_seat.h"
#include "engine/deal_table.h"

namespace brisknot::tools {

struct DuelTotals {
  long matches = 0;
  std::array<long, 2> wins{};    // player A, player B
  std::array<long, 2> points{};  // match points summed over all matches
  std::array<long, 2> failures{};  // matches lost by a failure to answer

  // A's win rate and its 95 % (Wilson) confidence interval, as fractions.
  struct Interval {
    double rate, low, high;
  };
  Interval RateOfA() const;
};

struct DuelSetup {
  std::array<std::string, 2> names;  // for the report
  std::array<DuelSeat*, 2> players{};
  long matches = 0;
  engine::RulesVariant variant = engine::RulesVariant::Classic;
  std::uint32_t seed = 0;
};

// Plays whole matches between players A and B. A takes seat 1 in even
// matches and seat 2 in odd ones; each pair of matches is dealt the same
// decks, so both players hold each hand once. A failed answer loses that
// match; what went wrong goes to `errors`.
DuelTotals RunDuel(const DuelSetup& setup, std::ostream& errors);

// The report: wins, points, A's win rate with its interval.
std::string DuelReport(const DuelSetup& setup, const DuelTotals& totals);

}  // namespace brisknot::tools
