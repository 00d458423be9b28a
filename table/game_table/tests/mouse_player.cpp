/*
 * Plays the local seat by mouse clicks at hit areas. Act presses the main button to begin a dealt
 * deal or to confirm, and otherwise runs PlayTurn. PlayTurn clicks the pile or the stock to take;
 * otherwise it selects WorstSlot's card, clicks the knock place and discards if the knock was
 * refused. TopElementAt finds the click target among the screen's direct children, topmost first,
 * and RightClickAt builds a right click from it. WorstSlot also serves KeyPlayer.
 */
#include "table/game_table/tests/mouse_player.h"

#include <QApplication>
#include <QContextMenuEvent>

namespace brisknot::table::testing {

using engine::Begun;
using engine::Phase;
using engine::Seat;

// A non-meld card beats a meld card; with equal meld status, more points win, and a tie keeps the
// earlier slot. Empty slots are skipped. Example: slot 1 meld 5, slot 2 free 3, slot 3 free 10
// gives 3.
int WorstSlot(const engine::DealState& state) {
  const engine::Hand& hand = state.hand(Seat::Local);
  int worst = 1;
  for (int i = 1; i <= hand.count; ++i) {
    const auto& slot = hand.slot(i);
    const auto& best = hand.slot(worst);
    if (slot.code.IsEmpty()) continue;
    if ((best.meld && !slot.meld) || (best.meld == slot.meld && slot.points > best.points)) worst = i;
  }
  return worst;
}

void MousePlayer::PlayTurn(MousePlayCounts& counts) const {
  const engine::DealState& state = game_.state();
  if (state.phase == Phase::LocalTakes) {
    const int pile = state.table.pile.count;
    const bool from_pile = pile == 1 || (pile > 0 && state.table.stock.count % 3 == 0);
    counts.pile_takes += from_pile;
    return ClickAt(PilePoint(from_pile ? kDiscardColumn : kStockColumn));
  }
  const int slot = WorstSlot(state);
  ClickAt(SlotPoint(Seat::Local, slot));
  // The click on the card must select it before the knock place can be clicked with it.
  ASSERT_EQ(screen_.SelectedSlot(), slot) << "the card was not chosen";
  // The knock place refuses a card that leaves too much deadwood; then the
  // card goes to the pile.
  ClickAt(PilePoint(kKnockColumn));
  // `state` is live, so it already shows the knock's outcome.
  counts.local_knocks += state.phase == Phase::DealEnded && !state.dead_deal;
  if (state.phase != Phase::LocalDiscards) return;
  const bool pile_empty = state.table.pile.count == 0;
  ClickAt(PilePoint(kDiscardColumn));
  // Counted only when the pile was empty before the discard and the discard ended the phase.
  counts.discards_on_empty_pile += pile_empty && state.phase != Phase::LocalDiscards;
}

void MousePlayer::RightClickAt(QPoint at) const {
  QWidget* target = TopElementAt(at);
  ASSERT_NE(target, nullptr);
  // The point is given in screen coordinates; the events need it in the target's own coordinates,
  // and the menu event also needs it in global ones.
  const QPoint local = target->mapFrom(&screen_, at);
  QTest::mousePress(target, Qt::RightButton, {}, local);
  QContextMenuEvent menu(QContextMenuEvent::Mouse, local, target->mapToGlobal(local));
  QApplication::sendEvent(target, &menu);
  QTest::mouseRelease(target, Qt::RightButton, {}, local);
}

QWidget* MousePlayer::TopElementAt(QPoint at) const {
  const QObjectList& stack = screen_.children();  // bottom to top
  // Walking the list backwards tries the topmost child first. Only direct children are tested, so
  // the result is always a direct child.
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
    auto* element = qobject_cast<QWidget*>(*it);
    // A mark the clicks go through, such as the hint's, is not hit.
    if (element == nullptr || element->testAttribute(Qt::WA_TransparentForMouseEvents)) continue;
    // isVisibleTo rather than isVisible keeps the hit test working while the window is hidden;
    // geometry is in the screen's coordinates because these are direct children.
    if (element->isVisibleTo(&screen_) && element->geometry().contains(at)) return element;
  }
  return nullptr;
}

bool MousePlayer::OpponentToMove() const {
  const engine::DealState& state = game_.state();
  return state.begun == Begun::Running &&
         (state.phase == Phase::OpponentTakes || state.phase == Phase::OpponentDiscards);
}

void MousePlayer::Act(MousePlayCounts& counts) const {
  const engine::DealState& state = game_.state();
  // Progress copies the values, while `state` stays live, so the check after the click compares
  // old values with new ones.
  const auto before = Progress(state, screen_.SelectedSlot());
  const Phase phase = state.phase;
  if (state.begun == Begun::Dealt) {
    ++counts.deals;
    PressMain();
  } else if (phase == Phase::LocalTakes || phase == Phase::LocalDiscards) {
    PlayTurn(counts);
  } else {
    PressMain();
  }
  ASSERT_NE(Progress(state, screen_.SelectedSlot()), before) << "no click moved the game on in phase " << int(phase);
}

}  // namespace brisknot::table::testing
