#include "ui/button_style/button_style.h"

#include <QApplication>
#include <QEvent>

#include "ui/button/qel_cards_button.h"

namespace brisknot::ui {

ButtonStyleFollower::ButtonStyleFollower(const settings::SettingsStore& store, QObject* parent)
    : QObject(parent), store_(store) {
  qApp->installEventFilter(this);
  connect(&store_, &settings::SettingsStore::Changed, this, &ButtonStyleFollower::Restyle);
}

ButtonStyleFollower::~ButtonStyleFollower() {
  if (qApp) qApp->removeEventFilter(this);
}

bool ButtonStyleFollower::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) {
    if (auto* button = qobject_cast<button::TQelCardsButton*>(watched)) button->SetNata(store_.Get().newStyleButtons);
  }
  return QObject::eventFilter(watched, event);
}

void ButtonStyleFollower::Restyle(const settings::Settings& before) {
  const bool newStyle = store_.Get().newStyleButtons;
  if (before.newStyleButtons == newStyle) return;
  for (QWidget* widget : QApplication::allWidgets()) {
    if (auto* button = qobject_cast<button::TQelCardsButton*>(widget)) button->SetNata(newStyle);
  }
}

}  // namespace brisknot::ui
