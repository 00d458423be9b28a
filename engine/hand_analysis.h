#pragma once

#include "deal_table.h"

namespace brisknot::engine {

// Finds the arrangement of the hand into melds (sets of three or four, runs of
// three to five) that leaves the least deadwood, and rewrites the hand in that
// arrangement: deadwood cards in rank order, then the melds in the order the
// search met them, then empty slots. Among arrangements of equal deadwood the
// first in the fixed search order wins, so two computers holding the same
// cards in the same slots always get the same slots back: the network games
// name cards by slot and rely on it.
// When the hand has a meld, `layoffs` is rewritten for its melds; otherwise it
// is left as it was.
void AnalyseHand(Hand& hand, LayoffLists& layoffs);

// Points of the non-empty slots not flagged as meld cards.
int Deadwood(const Hand& hand);

// The deadwood the hand would have without the card in `slot` (1..11). The
// hand is not changed; `layoffs` is rewritten as by any analysis.
int DeadwoodWithout(const Hand& hand, int slot, LayoffLists& layoffs);

// True when some slot holds `card`, melded or not.
bool HandHolds(const Hand& hand, CardCode card);

int MeldCardCount(const Hand& hand);

}  // namespace brisknot::engine
