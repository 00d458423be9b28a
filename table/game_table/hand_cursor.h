#pragma once

#include "engine/deal_table.h"

namespace brisknot::table {

// The keyboard's place in the local hand. It holds on to a card, not a slot,
// so the cursor stays on its card when the hand is sorted anew; when the card
// leaves the hand, the cursor takes the card nearest its old place.
class HandCursor {
 public:
  // The cursor's slot (1..count), or 0 when the hand holds no card.
  int Slot(const engine::Hand& hand) const;
  // Steps over the hand's cards, `step` slots to the right (negative: left),
  // round the ends.
  void Move(const engine::Hand& hand, int step);
  // Puts the cursor on a slot's card, as a click on it does.
  void PointAt(const engine::Hand& hand, int slot);
  // The cursor is drawn from the first key pressed at the table on; a player
  // using only the mouse never sees it.
  bool Shown() const { return shown_; }
  void Show() { shown_ = true; }

 private:
  engine::CardCode card_ = engine::CardCode::Empty();
  int slot_ = 1;
  bool shown_ = false;
};

}  // namespace brisknot::table
