/*
 * Builds the right-click menu with one QAction per PopupItems() entry, kept in entries_ at the
 * same index, so Relabel and EnableFor can index both together.
 */
#include "shell/openings/popup_menu.h"

#include "ui/text/word_text.h"

namespace brisknot::shell {

PopupMenu::PopupMenu(QWidget* parent) : QMenu(parent) {
  for (const PopupItem& item : PopupItems()) {
    if (item.separatorBefore) addSeparator();
    QAction* entry = addAction(QString());
    // The action is copied into the lambda, so each entry emits its own item's action.
    connect(entry, &QAction::triggered, this, [this, action = item.action] { Q_EMIT Chosen(action); });
    entries_.push_back(entry);
  }
  Relabel();
}

void PopupMenu::Relabel() {
  for (size_t i = 0; i < PopupItems().size(); ++i) entries_[i]->setText(ui::WordText(PopupItems()[i].caption));
}

void PopupMenu::EnableFor(PopupMoment moment, bool hintOffered, bool renameOffered) {
  for (size_t i = 0; i < PopupItems().size(); ++i) {
    const PopupAction action = PopupItems()[i].action;
    // Only the hint and rename items also need their flag.
    const bool offered = (action != PopupAction::kHint || hintOffered) && (action != PopupAction::kChangeName || renameOffered);
    entries_[i]->setEnabled(PopupItemEnabled(PopupItems()[i], moment) && offered);
  }
}

}  // namespace brisknot::shell
