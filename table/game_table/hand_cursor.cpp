#include "table/game_table/hand_cursor.h"

#include <algorithm>
#include <cstdlib>

namespace brisknot::table {

namespace {

bool Holds(const engine::Hand& hand, int slot) { return !hand.slot(slot).code.IsEmpty(); }

}  // namespace

int HandCursor::Slot(const engine::Hand& hand) const {
  int nearest = 0;
  for (int i = 1; i <= hand.count; ++i) {
    if (!Holds(hand, i)) continue;
    if (hand.slot(i).code == card_) return i;
    if (nearest == 0 || std::abs(i - slot_) < std::abs(nearest - slot_)) nearest = i;
  }
  return nearest;
}

void HandCursor::Move(const engine::Hand& hand, int step) {
  int slot = Slot(hand);
  if (slot == 0) return;
  const int direction = step < 0 ? -1 : 1;
  for (int moved = 0; moved < std::abs(step);) {
    slot = (slot - 1 + direction + hand.count) % hand.count + 1;
    moved += Holds(hand, slot);
  }
  PointAt(hand, slot);
}

void HandCursor::PointAt(const engine::Hand& hand, int slot) {
  if (slot < 1 || slot > hand.count || !Holds(hand, slot)) return;
  slot_ = slot;
  card_ = hand.slot(slot).code;
}

}  // namespace brisknot::table
