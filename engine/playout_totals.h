#pragma once

#include <vector>

#include "deal_playout.h"

namespace brisknot::engine {

// What a move of seat 0, holding eleven cards, scores summed over imagined
// deals, each played to its end as the standard player plays.
long KnockTotal(const std::vector<PlayoutDeal>& deals, CardSet kept);
long DiscardTotal(const std::vector<PlayoutDeal>& deals, int bit);

}  // namespace brisknot::engine
