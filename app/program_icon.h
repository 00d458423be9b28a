#pragma once

#include <QIcon>

#include <filesystem>

namespace brisknot::app {

// The icon the desktop entry names, for the program's windows, so that the
// taskbar shows what the menu shows: from the icon theme when the game is
// installed where the desktop looks, else in every size rendered into
// share/icons/hicolor beside the executable's folder, where the build and an
// install under any prefix put them.
QIcon ProgramIcon(const std::filesystem::path& executableFolder);

}  // namespace brisknot::app
