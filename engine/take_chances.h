#pragma once

#include <array>

#include "card_set.h"
#include "seat_sight.h"
#include "sight_dice.h"

namespace brisknot::engine {

// By card bit, how likely the other seat is to take each of `cards` from the
// pile: the share of guessed hands of the other seat that the card would give
// more meld cards. A guess holds what the other seat was seen to take and is
// dealt the rest from the cards the seat of `sight` has not seen; it counts
// for less where the other seat, holding it, would have taken a pile card
// it drew over, or gave up a meld card while it held deadwood.
std::array<double, 64> TakeChances(const SeatSight& sight, CardSet cards, SightDice& dice);

}  // namespace brisknot::engine
