#include <QKeyEvent>
#include <QShowEvent>

#include <functional>

#include "engine/move_checks.h"
#include "table/game_table/table_screen.h"
#include "ui/button/button_geometry.h"
#include "ui/button/focus_mark.h"
#include "ui/button/qel_cards_button.h"

// The whole table by keyboard. Every key does what a click does, through the
// same path: a key on a place of the table makes the click's move, a key for
// a button clicks the button.

namespace brisknot::table {

using engine::Phase;
using engine::Seat;

void TableScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  setFocus(Qt::OtherFocusReason);
}

void TableScreen::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return QWidget::keyPressEvent(event);
  switch (event->key()) {
    case Qt::Key_Space:
      return Button7->click();
    case Qt::Key_Escape:
      // The exit button wakes once the match is summed up; until then the
      // window asks before leaving.
      if (Button8->isEnabled()) return Button8->click();
      Q_EMIT LeaveAsked();
      return;
    case Qt::Key_F1:
      Q_EMIT HelpAsked();
      return;
    case Qt::Key_Left:
      return MoveCursor(-1);
    case Qt::Key_Right:
      return MoveCursor(1);
    default:
      break;
  }
  std::function<void()> act;
  switch (event->key()) {
    case Qt::Key_S:
      act = [this] { StockChosen(); };
      break;
    case Qt::Key_P:
      act = [this] {
        if (State().phase == Phase::LocalTakes) PileChosen();
      };
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_D:
      act = [this] { GiveUpCursorCard(false); };
      break;
    case Qt::Key_K:
      act = [this] { GiveUpCursorCard(true); };
      break;
    default:
      return QWidget::keyPressEvent(event);
  }
  ShowCursor();
  hold_.Run([this, act] {
    if (game_ != nullptr && !FlightRunning()) act();
  });
}

// Tab and Shift+Tab walk the hand instead of leaving the table.
bool TableScreen::focusNextPrevChild(bool next) {
  MoveCursor(next ? 1 : -1);
  return true;
}

void TableScreen::ShowCursor() {
  if (cursor_.Shown()) return;
  cursor_.Show();
  DrawHand(Seat::Local, true);
}

void TableScreen::MoveCursor(int step) {
  if (game_ == nullptr) return;
  cursor_.Show();
  cursor_.Move(State().hand(Seat::Local), step);
  DrawHand(Seat::Local, true);
}

// The card under the cursor is chosen, as clicks on the cards would choose it
// (another chosen card is put back first), then goes to the pile or the knock place.
void TableScreen::GiveUpCursorCard(bool knock) {
  if (!engine::MayAct(State(), Phase::LocalDiscards)) return;
  const int slot = CursorSlot();
  if (slot == 0) return;
  if (selected_slot_ != 0 && selected_slot_ != slot) ToggleSelection(selected_slot_);
  if (selected_slot_ == 0) ToggleSelection(slot);
  knock ? KnockWithSelected() : PileChosen();
}

// The buttons' focus outline round the card, two pixels wide and in the blue
// of the new look's mark: the classic pale colours vanish on a card's face.
void TableScreen::DrawCursor(QPainter& painter, int x) const {
  const button::FocusOutline outline = button::ClassicFocusOutline(metrics_.card, false);
  const qreal radius = outline.cornerSize / 2.0;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor::fromRgb(button::NewLookFocusColour(button::TColorSB::DBlue)), 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(QRectF(outline.rect.translated(x, 0)).adjusted(1, 1, -1, -1), radius, radius);
  painter.restore();
}

}  // namespace brisknot::table
