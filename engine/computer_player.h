#pragma once

#include "deal_table.h"

namespace brisknot::engine {

// The computer opponent: pure functions of its own hand, the top of the
// discard pile, the knock limit and the discard log. It never looks at the
// other hand or the stock, has no randomness, and knocks at the first chance.
// The analyses it runs rewrite `layoffs`, as every analysis does.

// Game::kFromPile when the pile card gives the ten-card hand more meld cards,
// else Game::kFromStock.
int ChooseSource(const Hand& hand, const DiscardPile& pile, LayoffLists& layoffs);

// The slot (1..11) of the eleven-card hand to give up.
int ChooseDiscard(const Hand& hand, const DiscardLog& log, LayoffLists& layoffs);

struct KnockDecision {
  bool knock;
  int slot;  // the card to lay on the knock place or the pile
};
KnockDecision ChooseKnock(const Hand& hand, int knock_limit, const DiscardLog& log, LayoffLists& layoffs);

}  // namespace brisknot::engine
