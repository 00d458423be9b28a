#include "decision_check.h"

#include "engine/hand_analysis.h"

namespace brisknot::tools {

using engine::Decision;

std::string WhyIllegal(const engine::SeatSight& sight, const Decision& decision) {
  const bool take = decision.kind == Decision::Kind::TakePile || decision.kind == Decision::Kind::TakeStock;
  if (!sight.ToDiscard()) {
    if (!take) return "a discard or knock when a card was to be taken";
    if (decision.kind == Decision::Kind::TakePile && sight.pile.count == 0) return "a take from an empty pile";
    return {};
  }
  if (take) return "a take when a card was to be given up";
  if (decision.slot < 1 || decision.slot > engine::kHandSlots || sight.hand.slot(decision.slot).code.IsEmpty()) {
    return "a card that is not in the hand";
  }
  engine::LayoffLists scratch;
  if (decision.kind == Decision::Kind::Knock &&
      engine::DeadwoodWithout(sight.hand, decision.slot, scratch) > sight.knock_limit) {
    return "a knock with deadwood above the knock limit of " + std::to_string(sight.knock_limit);
  }
  return {};
}

}  // namespace brisknot::tools
