#pragma once

// Every window and dialog of the program, each opened the way a player finds
// it, for checks that must hold in all of them. A new window adds one row to
// ProgramWindows().

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace brisknot::text_fit {

// A later state of an opened window that shows other texts: an error line,
// another caption.
struct WindowState {
  QString name;
  std::function<void()> enter;
};

struct OpenedWindow {
  QWidget* window = nullptr;
  std::shared_ptr<void> keeper;     // owns the window and whatever it needs
  std::vector<WindowState> states;  // entered one after the other
};

struct ProgramWindow {
  QString name;
  // Opens the window, shown, in the current language.
  std::function<OpenedWindow()> open;
  bool dialog = true;  // a fixed-size dialog rather than the main window
};

const std::vector<ProgramWindow>& ProgramWindows();

}  // namespace brisknot::text_fit
