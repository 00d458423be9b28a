#pragma once

#include <QMenu>

#include <vector>

#include "shell/openings/popup_items.h"

namespace brisknot::shell {

// The right-click menu: the items of PopupItems() in their order, captioned
// in the current language and enabled for the moment the window is in.
class PopupMenu : public QMenu {
  Q_OBJECT

 public:
  explicit PopupMenu(QWidget* parent);

  // The captions in the current language.
  void Relabel();
  // `hintOffered`: the hint is there to be asked for now; `renameOffered`:
  // the player at the table may take another name.
  void EnableFor(PopupMoment moment, bool hintOffered, bool renameOffered);

 Q_SIGNALS:
  void Chosen(brisknot::shell::PopupAction action);

 private:
  std::vector<QAction*> entries_;  // in the order of PopupItems()
};

}  // namespace brisknot::shell
