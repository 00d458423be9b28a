#pragma once

#include <QDialog>

#include "ui/window_design/window_design.h"

namespace brisknot::dialogs {

// "About": the version, the credits of every deck, font and sound the game
// ships and the project's home, in the window design.
class TFormAbout : public QDialog {
 public:
  TFormAbout(const ui::DesignHost& host, QWidget* parent = nullptr);
};

}  // namespace brisknot::dialogs
