#pragma once

#include "server/storage/rated_pace.h"
#include "server/storage/records.h"

// What no real rated match produces. The club cannot see a match played at
// the player's computer, but the rules bound what one can send.
namespace brisknot::server {

// A match ends when a total reaches 100.
inline constexpr long long kMatchTarget = 100;
// Gin (25) against ten cards that meld nothing, worth at most 98 (two each of
// king, queen, jack, ten and nine), doubled by an Oklahoma spade upcard.
inline constexpr long long kMaxDealScore = 2 * (25 + 98);
// The winner stood at 99 at most before his last deal; no total goes below 0.
inline constexpr long long kMaxMatchDifference = kMatchTarget - 1 + kMaxDealScore;
// A cycle is twenty matches.
inline constexpr long long kCycleLength = 20;
inline constexpr long long kMaxCycleScore = kCycleLength * kMaxMatchDifference;
// A registered match is charged as lost by this much until it is settled.
inline constexpr long long kAdvanceCharge = 100;

struct RatedLimits {
  long long shortest_match_ms = 0;  // from the charge to the settlement
  long long cycles_per_day = 0;     // completed by one account per day (UTC)
};

// Whether `fresh`, which follows `old` in its counters (a registration, a
// settlement or the counters kept), is what real play sends at `now_ms`:
// a registration charges exactly the advance, a settlement comes no sooner
// than the shortest match and counts one whole match difference within
// bounds in the rating and the cycle's score, and kept counters keep the
// rest too. `pace` is brought up to date when it is.
bool FollowsRealPlay(const GameRecord& old, const GameRecord& fresh, RatedPace& pace, const RatedLimits& limits,
                     long long now_ms);

}  // namespace brisknot::server
