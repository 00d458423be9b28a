#pragma once

#include "decision_maker.h"

namespace brisknot::engine {

// Plays as a new player does: takes a pile card only when it makes a new meld
// (a card that would lengthen a meld it holds goes by unseen), gives up its
// loneliest low cards and keeps its high ones, and knocks only once its
// deadwood is down to half the knock limit or the stock runs low.
class BeginnerPlayer : public DecisionMaker {
 public:
  Decision Decide(const SeatSight& sight) override;
};

}  // namespace brisknot::engine
