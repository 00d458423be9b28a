#pragma once

#include <vector>

#include "deal_playout.h"
#include "seat_sight.h"
#include "sight_dice.h"

namespace brisknot::engine {

// `count` deals as the seat of `sight` may imagine them: its own hand and
// the pile as they lie, the other seat holding ten cards that fit what it was
// seen to do, the stock dealt at random from the cards left.
std::vector<PlayoutDeal> ImagineDeals(const SeatSight& sight, int count, SightDice& dice);

}  // namespace brisknot::engine
