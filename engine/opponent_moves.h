#pragma once

#include "card.h"
#include "game.h"

namespace brisknot::engine {

// The far side's moves (a LAN peer, the relayed opponent), checked against
// this table before the game plays them. A move that merely comes outside
// its phase is ignored, as the game ignores every such action; false means
// it names a card or slot this table does not have: the tables disagree.
bool PlayOpponentTake(Game& game, int source);
bool PlayOpponentDiscard(Game& game, CardCode card);
bool PlayOpponentKnock(Game& game, int slot);

}  // namespace brisknot::engine
