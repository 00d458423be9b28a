#include "move_checks.h"

#include "hand_analysis.h"

namespace brisknot::engine {

int SlotHolding(const Hand& hand, CardCode card) {
  if (card.IsEmpty()) return 0;
  for (int slot = 1; slot <= kHandSlots; ++slot) {
    if (hand.slot(slot).code == card) return slot;
  }
  return 0;
}

bool IsLegalKnock(const DealTable& table, Seat seat, int slot) {
  const Hand& hand = table.hand(seat);
  if (slot < 1 || slot > kHandSlots || hand.slot(slot).code.IsEmpty()) return false;
  LayoffLists scratch;  // the table's own lists stay as they are
  return DeadwoodWithout(hand, slot, scratch) <= table.knock_limit;
}

bool MayAct(const DealState& state, Phase phase) {
  return state.table_active && state.begun == Begun::Running && state.phase == phase;
}

}  // namespace brisknot::engine
