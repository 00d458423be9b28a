#pragma once

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <tuple>

#include "engine/game.h"
#include "table/game_table/table_screen.h"

namespace brisknot::table::testing {

// What a click can change; a click that leaves all of it alone made no progress.
inline auto Progress(const engine::DealState& s, int selected_slot) {
  return std::tuple(s.phase, s.begun, s.deal_counter, selected_slot, s.table.pile.count, s.table.stock.count,
                    s.hand(engine::Seat::Local).count, s.match_over);
}

struct MousePlayCounts {
  int deals = 0;
  int pile_takes = 0;
  int discards_on_empty_pile = 0;
  int local_knocks = 0;
};

// Plays the local seat of a table with mouse clicks at the hit areas only,
// as a person does: the engine is read, never called.
class MousePlayer {
 public:
  MousePlayer(TableScreen& screen, const engine::Game& game) : screen_(screen), game_(game) {}

  // Clicks whatever element lies on top at the table point.
  void ClickAt(QPoint at, Qt::MouseButton button = Qt::LeftButton) const {
    QWidget* target = TopElementAt(at);
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, button, {}, target->mapFrom(&screen_, at));
  }
  // A right click as the window system sends it: the press, the context
  // menu's event to the element under the mouse, then the release.
  void RightClickAt(QPoint at) const;
  // The element a click at the point reaches, as the window system finds it,
  // also while the window is not on the screen (then no card flies).
  QWidget* TopElementAt(QPoint at) const;
  // A point on the slot's visible part of the seat's hand.
  QPoint SlotPoint(engine::Seat seat, int slot) const {
    const QRect hand = screen_.Layout().hands[engine::SeatIndex(seat)];
    const int count = game_.state().hand(seat).count;
    return hand.topLeft() + QPoint(SpreadHand(hand.width(), count, screen_.CardSize().width())[slot - 1] + 3, 20);
  }
  // The middle of a pile column's card at its base place.
  QPoint PilePoint(int column) const {
    const auto& s = screen_.Look().scale;
    return screen_.Layout().piles.topLeft() + QPoint(s.ScaleK(column) + screen_.CardSize().width() / 2,
                                                     s.ScaleK(kPileBaseY) + screen_.CardSize().height() / 2);
  }
  void PressMain() const { ClickAt(screen_.Layout().main_button.center()); }
  void PressSecond() const { ClickAt(screen_.Layout().second_button.center()); }

  // The local player's whole turn. The lone upcard is always taken, so the
  // discard that follows lands on an empty pile.
  void PlayTurn(MousePlayCounts& counts) const;
  // One step of whatever the local player must do now: a turn, "To Begin" or
  // a confirmation. Fails the test when the clicks move nothing.
  void Act(MousePlayCounts& counts) const;
  // True while the opponent is to move in a running deal.
  bool OpponentToMove() const;

 private:
  TableScreen& screen_;
  const engine::Game& game_;
};

// The card a plain player gives up: the highest outside the melds.
int WorstSlot(const engine::DealState& state);

}  // namespace brisknot::table::testing
