#pragma once

#include <QObject>

#include "ui/cursors/game_cursors.h"

class QWidget;

namespace brisknot::cursors {

// Dresses every dialog the program opens in the game's cursors as it is
// shown: the arrow on the window, the hand on its buttons and choices, the
// edit cursor in its boxes. Installed once on the application, so no dialog
// has to be handed the cursors.
class DialogCursors : public QObject {
 public:
  DialogCursors(GameCursors& cursors, QObject* parent = nullptr);

  void Dress(QWidget* dialog);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  GameCursors& cursors_;
};

}  // namespace brisknot::cursors
