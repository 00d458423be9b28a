#pragma once

#include <array>

#include "deal_table.h"

namespace brisknot::engine {

// Blanks repeated entries within each list, then every entry of the second
// list that stands in the first: each card can be laid off in one way only.
void CleanLayoffLists(LayoffLists& layoffs);

// The defender's deadwood cards that go onto the knocker's melds, described by
// `layoffs` (cleaned). A card that extends a run by two goes only when the
// defender also holds the card in between, melded or not.
struct Layoff {
  int points = 0;
  std::array<bool, kHandSlots> laid_off{};  // by slot - 1
};
Layoff LayOff(const Hand& defender, const LayoffLists& layoffs);

// Deal scores of the two sides from the knocker's deadwood and the defender's
// deadwood after the layoff: the lower deadwood wins the difference, gin adds
// 25, and a knocker who is not strictly lower is undercut (25 more to the
// defender).
struct KnockScore {
  int knocker = 0;
  int defender = 0;
  bool undercut = false;
  bool gin_bonus = false;
};
KnockScore ScoreKnock(int knocker_deadwood, int defender_deadwood, bool double_deal);

}  // namespace brisknot::engine
