#pragma once

#include "card_set.h"

namespace brisknot::engine {

// The standard computer player's choices redone on card sets, fast enough to
// play thousands of imagined deals per move. Ties may fall otherwise than in
// its own analysis of slots.

// Whether the pile card gives the ten cards more meld cards.
bool StandardTakesPile(CardSet ten, CardSet top);

// The card it gives up from eleven, given the cards discarded so far: the
// highest deadwood card with the fewest live cards still to draw to it.
int StandardDiscard(CardSet eleven, CardSet discarded);
// The same on the eleven cards' arrangement, found already.
int StandardDiscard(CardSet eleven, const Arrangement& arrangement, CardSet discarded);

}  // namespace brisknot::engine
