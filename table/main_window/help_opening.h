#pragma once

#include <QWidget>

#include <filesystem>
#include <vector>

#include "table/main_window/window_dialogs.h"

namespace brisknot::main_window {

// Opens the help's index in the browser. When no page is written in the
// current language the English ones stand in, after an apology; with no help
// at all only the apology is shown.
void OpenHelp(QWidget* parent, WindowDialogs& dialogs, const std::vector<std::filesystem::path>& roots);

// The help beside this program.
std::vector<std::filesystem::path> ProgramHelpRoots();

}  // namespace brisknot::main_window
