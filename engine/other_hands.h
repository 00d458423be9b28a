#pragma once

#include <vector>

#include "card_set.h"
#include "seat_sight.h"
#include "sight_dice.h"

namespace brisknot::engine {

// `count` guesses at the ten cards the other seat holds, each followed
// through the deal as the standard player would have played it: dealt and
// drawn from the cards this seat has not seen, holding what it took and
// giving up what it gave up. Guesses under which that player would have
// taken a card it drew over, passed one it took, given up another card or
// gone out come up far less often; against a player of another style they
// fall back towards plain chance.
std::vector<CardSet> GuessOtherHands(const SeatSight& sight, int count, SightDice& dice);

}  // namespace brisknot::engine
