// The main window's cursors: the program's own or the system's, as the
// settings choose, worn again the moment the choice changes.

#include <QApplication>
#include <QDialog>

#include "resources/runtime/builtin_set.h"
#include "shell/main_window/main_window.h"

namespace brisknot::shell {

void TForm1::WearCursors() {
  // The dialogs' dresser refers to the cursors: it goes first.
  dialogCursors_.reset();
  cursors_ = std::make_unique<cursors::GameCursors>(resources::BuiltInSet(), settings().ownMouseCursor);
  setCursor(cursors_->Arrow());
  dialogCursors_ = std::make_unique<cursors::DialogCursors>(*cursors_);
  qApp->installEventFilter(dialogCursors_.get());
  cursors_->Edit().Wear(chatLine_);
  // An open dialog (the options, where the choice is made) is dressed again at once.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible()) dialogCursors_->Dress(dialog);
  }
}

}  // namespace brisknot::shell
