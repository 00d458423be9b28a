#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/deal_table.h"

namespace brisknot::tools {

struct SelfPlayTotals {
  long matches = 0;
  long deals = 0;
  long knocks = 0;
  long gins = 0;
  long undercuts = 0;
  long dead = 0;
  long points_opponent = 0;  // seat 1
  long points_local = 0;     // seat 2

  std::string Summary() const;
};

// Plays whole matches through the engine's own operations, the computer's
// decisions playing both seats. The same seed gives the same matches; without
// one the decks are shuffled from the clock. Nothing when a deal failed to end.
std::optional<SelfPlayTotals> SelfPlay(long matches, engine::RulesVariant variant, std::optional<std::uint32_t> seed);

}  // namespace brisknot::tools
