/*
 * Wear drops the dialog dresser, rebuilds the game cursors from the built-in set, puts the arrow
 * on the window and the edit cursor on the line, then installs a new application-wide dresser.
 */
#include "shell/main_window/worn_cursors.h"

#include <QApplication>
#include <QDialog>

#include "resources/runtime/builtin_set.h"

namespace brisknot::shell {

void WornCursors::Wear(bool own, QWidget& window, QLineEdit& editLine) {
  // The dialogs' dresser refers to the cursors: it goes first.
  dialogs_.reset();
  game_ = std::make_unique<cursors::GameCursors>(resources::BuiltInSet(), own);
  window.setCursor(game_->Arrow());
  dialogs_ = std::make_unique<cursors::DialogCursors>(*game_);
  // Filtering the whole application lets dialogs opened later be dressed too.
  qApp->installEventFilter(dialogs_.get());
  game_->Edit().Wear(&editLine);
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<QDialog*>(top); dialog && dialog->isVisible()) dialogs_->Dress(dialog);
  }
}

}  // namespace brisknot::shell
