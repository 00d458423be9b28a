/*
 * Drives the local seat with key presses only, reading the live game state to choose each step and
 * checking that every step changed it. Act begins a dealt deal or confirms with Space, and hands
 * the local turn to PlayTurn. PlayTurn takes with P or S; otherwise it walks the cursor to
 * WorstSlot's card with WalkTo and presses K, then discards with Enter or D if the knock was
 * refused. Every key goes through Press, which first checks that the focus is on the table screen.
 */
#include "table/game_table/tests/key_player.h"

#include <QApplication>

namespace brisknot::table::testing {

using engine::Begun;
using engine::Phase;

// The key goes to the focus widget only after the assertion, so a press that would land on a
// button or another child fails instead of testing a different path. A failed ASSERT only returns
// from Press, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
void KeyPlayer::Press(int key, Qt::KeyboardModifiers modifiers) const {
  QWidget* focus = screen_.window()->focusWidget();
  ASSERT_EQ(focus, &screen_) << "the keyboard's focus is not on the table";
  QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
}

void KeyPlayer::WalkTo(int slot, bool by_tab) const {
  // The loop stops after kHandSlots + 1 presses so a cursor that never arrives cannot loop
  // forever; the assertion below reports it. The direction is read again before each press, so an
  // overshoot is walked back.
  for (int presses = 0; presses <= engine::kHandSlots && screen_.CursorSlot() != slot; ++presses) {
    const bool right = screen_.CursorSlot() < slot;
    if (by_tab) {
      ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_Tab, right ? Qt::NoModifier : Qt::ShiftModifier));
    } else {
      ASSERT_NO_FATAL_FAILURE(Press(right ? Qt::Key_Right : Qt::Key_Left));
    }
  }
  ASSERT_EQ(screen_.CursorSlot(), slot) << "the cursor did not reach the card";
}

// The same choices as the mouse player's, so both play alike: the lone upcard
// is taken, the worst card knocked with when the knock place takes it, else discarded.
void KeyPlayer::PlayTurn(MousePlayCounts& counts) const {
  const engine::DealState& state = game_.state();
  if (state.phase == Phase::LocalTakes) {
    const int pile = state.table.pile.count;
    // Same rule as the mouse player: from cursor 1 to slot 5 is three presses. Pile 1 always takes
    // the upcard; pile 4 with stock 27 takes from the pile, while pile 4 with stock 28 takes from
    // the stock.
    const bool from_pile = pile == 1 || (pile > 0 && state.table.stock.count % 3 == 0);
    counts.pile_takes += from_pile;
    return Press(from_pile ? Qt::Key_P : Qt::Key_S);
  }
  const int slot = WorstSlot(state);
  // Stock parity alternates arrows with Tab here and Enter with D below, so a whole match uses
  // both ways.
  ASSERT_NO_FATAL_FAILURE(WalkTo(slot, state.table.stock.count % 2 == 0));
  ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_K));
  // `state` refers to the game's live state, so these reads already see what K did.
  counts.local_knocks += state.phase == Phase::DealEnded && !state.dead_deal;
  // Only a refused knock leaves the phase at LocalDiscards.
  if (state.phase != Phase::LocalDiscards) return;
  ASSERT_EQ(screen_.SelectedSlot(), slot) << "a refused knock keeps the card chosen";
  // Read before the discard, since the pile count changes with it.
  const bool pile_empty = state.table.pile.count == 0;
  ASSERT_NO_FATAL_FAILURE(Press(state.table.stock.count % 2 == 0 ? Qt::Key_Return : Qt::Key_D));
  counts.discards_on_empty_pile += pile_empty && state.phase != Phase::LocalDiscards;
}

void KeyPlayer::Act(MousePlayCounts& counts) const {
  const engine::DealState& state = game_.state();
  // Progress copies the values, while `state` stays live, so the comparison below sees the key's
  // effect.
  const auto before = Progress(state, screen_.SelectedSlot());
  const Phase phase = state.phase;
  if (state.begun == Begun::Dealt) {
    ++counts.deals;
    ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_Space));
  } else if (phase == Phase::LocalTakes || phase == Phase::LocalDiscards) {
    ASSERT_NO_FATAL_FAILURE(PlayTurn(counts));
  } else {
    ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_Space));
  }
  // The phase printed is the one from before the key.
  ASSERT_NE(Progress(state, screen_.SelectedSlot()), before) << "no key moved the game on in phase " << int(phase);
}

}  // namespace brisknot::table::testing
