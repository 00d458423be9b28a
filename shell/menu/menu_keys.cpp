#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>

#include <algorithm>

#include "shell/menu/menu_screen.h"

// The menu by keyboard: the arrows and Tab walk the member list, the buttons
// and the icons; Enter or Space chooses what holds the focus, as its click does.

namespace brisknot::shell {

std::vector<QWidget*> MenuScreen::KeyboardOrder() const {
  std::vector<QWidget*> order(members_.begin(), members_.end());
  for (QWidget* button : {static_cast<QWidget*>(newPlayer_), static_cast<QWidget*>(topTen_),
                          static_cast<QWidget*>(history_), static_cast<QWidget*>(options_),
                          static_cast<QWidget*>(mode_), static_cast<QWidget*>(exit_)}) {
    order.push_back(button);
  }
  order.insert(order.end(), icons_.begin(), icons_.end());
  std::erase_if(order, [this](QWidget* control) { return !control->isVisibleTo(this) || !control->isEnabled(); });
  return order;
}

void MenuScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  setFocus(Qt::OtherFocusReason);
}

// Tab from any control of the menu arrives here, as Qt hands it to the parent.
bool MenuScreen::focusNextPrevChild(bool next) {
  const std::vector<QWidget*> order = KeyboardOrder();
  if (order.empty()) return true;
  const auto at = std::find(order.begin(), order.end(), focusWidget());
  const int count = int(order.size());
  int index = next ? 0 : count - 1;
  if (at != order.end()) index = (int(at - order.begin()) + (next ? 1 : -1) + count) % count;
  order[size_t(index)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void MenuScreen::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      focusNextPrevChild(false);
      return;
    case Qt::Key_Right:
    case Qt::Key_Down:
      focusNextPrevChild(true);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      return ChooseFocused();
    default:
      QWidget::keyPressEvent(event);
  }
}

void MenuScreen::ChooseFocused() {
  QWidget* focused = focusWidget();
  if (auto* button = qobject_cast<QAbstractButton*>(focused)) return button->click();
  if (const auto icon = std::find(icons_.begin(), icons_.end(), focused); icon != icons_.end()) {
    Q_EMIT ActionChosen(IconAction(size_t(icon - icons_.begin())));
  }
}

}  // namespace brisknot::shell
