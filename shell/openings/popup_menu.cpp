#include "shell/openings/popup_menu.h"

#include "ui/text/word_text.h"

namespace brisknot::shell {

PopupMenu::PopupMenu(QWidget* parent) : QMenu(parent) {
  for (const PopupItem& item : PopupItems()) {
    if (item.separatorBefore) addSeparator();
    QAction* entry = addAction(QString());
    connect(entry, &QAction::triggered, this, [this, action = item.action] { Q_EMIT Chosen(action); });
    entries_.push_back(entry);
  }
  Relabel();
}

void PopupMenu::Relabel() {
  for (size_t i = 0; i < PopupItems().size(); ++i) entries_[i]->setText(ui::WordText(PopupItems()[i].caption));
}

void PopupMenu::EnableFor(PopupMoment moment, bool hintOffered) {
  for (size_t i = 0; i < PopupItems().size(); ++i) {
    const bool offered = PopupItems()[i].action != PopupAction::kHint || hintOffered;
    entries_[i]->setEnabled(PopupItemEnabled(PopupItems()[i], moment) && offered);
  }
}

}  // namespace brisknot::shell
