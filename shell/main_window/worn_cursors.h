#pragma once

#include <QLineEdit>
#include <QWidget>

#include <memory>

#include "ui/cursors/dialog_cursors.h"
#include "ui/cursors/game_cursors.h"

namespace brisknot::shell {

// The program's own cursors or the system's, as the settings choose: the
// game's on the main window, and every dialog dressed as it opens.
class WornCursors {
 public:
  // Worn on `window` and `editLine` from now on; an open dialog (the options,
  // where the choice is made) is dressed again at once.
  void Wear(bool own, QWidget& window, QLineEdit& editLine);
  bool worn() const { return game_ != nullptr; }
  // Once worn.
  cursors::GameCursors& game() const { return *game_; }

 private:
  std::unique_ptr<cursors::GameCursors> game_;
  std::unique_ptr<cursors::DialogCursors> dialogs_;
};

}  // namespace brisknot::shell
