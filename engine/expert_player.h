#pragma once

#include "decision_maker.h"

namespace brisknot::engine {

// Looks one draw ahead over every card it has not seen, and at the other
// seat's likely hand. It takes the pile card when holding it beats what a
// draw from the stock is worth on average; it gives up the card whose loss
// leaves the best average after the next draw, counting a knock as worth
// more than its deadwood, and holding back a card the other seat would
// likely take; it knocks at the first chance. The other seat's hand is
// guessed with a generator seeded by the sight, so the same sight always gets
// the same move.
class ExpertPlayer : public DecisionMaker {
 public:
  Decision Decide(const SeatSight& sight) override;
};

}  // namespace brisknot::engine
