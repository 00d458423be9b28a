#pragma once

#include "decision_maker.h"

namespace brisknot::engine {

// Looks ahead over every card it has not seen, and at the other seat's
// likely hand. It takes the pile card when holding it beats what a draw from
// the stock is worth on average; it gives up the card whose loss leaves the
// best average over the next draw (the most promising ones over the next two
// draws), counting a knock as worth more than its deadwood, and holding back
// a card the other seat would likely take. It goes gin at once; a knock it
// weighs against going on by playing both out over deals it imagines from
// what it has seen. Where only gin or a low knock ends the deal it races to
// the end instead, weighing hands by how soon they gin or knock and what they
// pay should the other seat end the deal first. Its guesses come from a
// generator seeded by the sight, so the same sight always gets the same move.
class ExpertPlayer : public DecisionMaker {
 public:
  Decision Decide(const SeatSight& sight) override;
};

}  // namespace brisknot::engine
