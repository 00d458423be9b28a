#pragma once

#include "settings/inifile/settings.h"
#include "table/game_table/element_painters.h"

namespace brisknot::shell {

// Whether a change of settings alters the window's pictures (size,
// background, cards), or anything else the menu or the table show, their
// fonts included.
bool PicturesDiffer(const settings::Settings& a, const settings::Settings& b);
bool LookDiffers(const settings::Settings& a, const settings::Settings& b);

// A font role of the settings as the table draws with it.
table::FontRole TableFontRole(const settings::FontSetting& font);

}  // namespace brisknot::shell
