#include "table/game_table/table_screen.h"

#include <QToolTip>

#include <algorithm>

#include "engine/move_checks.h"
#include "settings/words/words.h"
#include "ui/text/word_text.h"

namespace brisknot::table {

using engine::Move;
using engine::Origin;
using engine::Phase;
using engine::Seat;

namespace {

bool Within(int v, int low, int high) { return v >= low && v <= high; }

}  // namespace

int TableScreen::CardAt(Seat seat, int x) const {
  if (game_ == nullptr) return 0;
  const engine::Hand& hand = State().hand(seat);
  std::vector<bool> empty;
  for (int i = 1; i <= hand.count; ++i) empty.push_back(hand.slot(i).code.IsEmpty());
  return table::CardAt(HandLefts(seat, hand.count), empty, metrics_.card.width(), x);
}

void TableScreen::HandReleased(Seat seat, QPoint at, Qt::MouseButton button) {
  if (game_ == nullptr || FlightRunning()) return;
  const int slot = CardAt(seat, at.x());
  if (slot == 0) return;
  if (button == Qt::RightButton) {
    // The opponent's cards are named only once they lie face up.
    const bool face_up = seat == Seat::Local || State().phase >= Phase::DealScored;
    if (face_up) sounds_.SpeakCard(State().hand(seat).slot(slot).code);
    return;
  }
  if (button != Qt::LeftButton || seat != Seat::Local) return;
  const int selected = selected_slot_;
  ToggleSelection(slot);
  if (selected_slot_ != selected) Q_EMIT CardClicked(hand_images_[engine::SeatIndex(seat)]->mapTo(this, at));
}

// A card of the local hand is chosen, or chosen no more, while the player is
// to discard; another card waits until the chosen one is put back.
void TableScreen::ToggleSelection(int slot) {
  if (!engine::MayAct(State(), Phase::LocalDiscards) || State().hand(Seat::Local).slot(slot).code.IsEmpty()) return;
  if (selected_slot_ == 0) {
    selected_slot_ = slot;
    cursor_.PointAt(State().hand(Seat::Local), slot);
    events_->Announce(engine::Happening::CardSelected);
  } else if (selected_slot_ == slot) {
    selected_slot_ = 0;
    events_->Announce(engine::Happening::CardDeselected);
  } else {
    return;
  }
  DrawHand(Seat::Local, true);
}

void TableScreen::KnockWithSelected() {
  const int slot = selected_slot_;
  if (slot == 0 || !engine::MayAct(State(), Phase::LocalDiscards)) return;
  if (!engine::IsLegal(State(), Move::Knock(Seat::Local, slot))) return events_->Announce(engine::Happening::WrongMove);
  GiveUpSelected(true);
}

// The choice ends before the engine redraws the hand without the card; a
// dead deal keeps the card, and the choice with it.
void TableScreen::GiveUpSelected(bool knock) {
  const int slot = selected_slot_;
  if (slot == 0) return;
  const engine::CardCode card = State().hand(Seat::Local).slot(slot).code;
  selected_slot_ = 0;
  const Move move = knock ? Move::Knock(Seat::Local, slot) : Move::Discard(Seat::Local, slot);
  const bool played = game_->Apply(move, Origin::Here);
  if (!played || State().hand(Seat::Local).slot(slot).code == card) selected_slot_ = slot;
}

void TableScreen::HandMoved(QMouseEvent* event) {
  if (game_ == nullptr) return;
  const int slot = CardAt(Seat::Local, event->position().toPoint().x());
  const int selected = selected_slot_;
  const bool clickable = State().begun == engine::Begun::Running && State().phase == Phase::LocalDiscards &&
                         slot != 0 && (selected == 0 || selected == slot);
  platform::AnimatedCursor& hand = look_.hand_cursor ? *look_.hand_cursor : system_hand_;
  if (clickable) {
    hand.Wear(hand_images_[1]);
  } else {
    hand.TakeOff(hand_images_[1]);
  }
}

void TableScreen::PilesReleased(QPoint at, Qt::MouseButton button) {
  if (game_ == nullptr || FlightRunning()) return;
  const auto& s = look_.scale;
  const int w = metrics_.card.width();
  const int bottom = s.ScaleK(kPileBaseY) + metrics_.card.height();
  const engine::DealTable& table = State().table;
  // The pile's column takes discards even when it is empty; only taking from
  // it needs a card there, and the engine ignores a take from an empty pile.
  const bool on_pile = Within(at.x(), 0, w) &&
                       Within(at.y(), s.ScaleK(PileYOffset(std::max(1, table.pile.count))), bottom);
  const bool on_stock = table.stock.count > 0 && Within(at.x(), s.ScaleK(kStockColumn), s.ScaleK(kStockColumn) + w) &&
                        Within(at.y(), s.ScaleK(PileYOffset(table.stock.count)), bottom);
  const bool on_knock = Within(at.x(), s.ScaleK(kKnockColumn), s.ScaleK(kKnockColumn) + w) &&
                        Within(at.y(), s.ScaleK(kPileBaseY), bottom);
  if (button == Qt::RightButton) {
    if (on_pile && table.pile.count > 0) sounds_.SpeakCard(table.pile.Top().code);
    if (on_knock && !table.knock_place.IsEmpty()) sounds_.SpeakCard(table.knock_place);
    return;
  }
  if (button != Qt::LeftButton) return;
  if (on_pile) return PileChosen();
  if (on_stock) {
    const int stock = table.stock.count;
    StockChosen();
    if (State().table.stock.count != stock) Q_EMIT CardClicked(piles_image_->mapTo(this, at));
    return;
  }
  if (on_knock) KnockWithSelected();
}

// A click on the pile, or its key: a take, or the chosen card's discard.
void TableScreen::PileChosen() {
  if (State().phase == Phase::LocalTakes) return void(game_->Apply(Move::TakePile(Seat::Local), Origin::Here));
  if (State().phase == Phase::LocalDiscards) GiveUpSelected(false);
}

void TableScreen::StockChosen() {
  if (State().phase == Phase::LocalTakes && State().table.stock.count > 0) {
    game_->Apply(Move::TakeStock(Seat::Local), Origin::Here);
  }
}

void TableScreen::TabMoved(int index, QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  QString hint;
  if (at.y() <= 38) {
    hint = ui::WordText(words::MessageId::PointsOfCurrentRound);
  } else if (at.y() > 40 && Within(at.x(), 46, 94)) {
    hint = ui::WordText(words::MessageId::Numbers);
  }
  tab_images_[index]->setToolTip(hint);
}

}  // namespace brisknot::table
