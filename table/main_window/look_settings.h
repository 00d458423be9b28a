#pragma once

#include "settings/inifile/settings.h"

namespace brisknot::main_window {

// Whether a change of settings alters the window's pictures (size,
// background, cards), or anything else the menu or the table show.
bool PicturesDiffer(const settings::Settings& a, const settings::Settings& b);
bool LookDiffers(const settings::Settings& a, const settings::Settings& b);

}  // namespace brisknot::main_window
