#pragma once

#include "card.h"
#include "deal_state.h"

namespace brisknot::engine {

// What the rules allow a seat to do with the table as it lies, asked before
// a move from the far side of the table is played.

// The slot of `hand` that holds `card`, or 0.
int SlotHolding(const Hand& hand, CardCode card);
// `seat` may give up the card in `slot` and knock: its deadwood without it
// is within the knock limit.
bool IsLegalKnock(const DealTable& table, Seat seat, int slot);
// `seat` is to act in `phase` of a running deal.
bool MayAct(const DealState& state, Phase phase);

}  // namespace brisknot::engine
