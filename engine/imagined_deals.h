#pragma once

#include <vector>

#include "deal_playout.h"
#include "seat_sight.h"
#include "sight_dice.h"

namespace brisknot::engine {

// `count` deals as the seat of `sight` may imagine them: its own hand and
// the pile as they lie, the other seat holding the cards it was seen to take
// and ten in all, the stock dealt from the cards left, each at random.
std::vector<PlayoutDeal> ImagineDeals(const SeatSight& sight, int count, SightDice& dice);

}  // namespace brisknot::engine
