#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "settings/inifile/settings.h"

namespace brisknot::settings {

// The general switches: one character per setting at a fixed position of a
// twenty-character line.
inline constexpr size_t kSwitchLineLength = 20;

// Applies every position the line is long enough to hold; anything a position
// does not accept leaves that setting as it was.
void ReadSwitchLine(std::string_view line, Settings& settings);

// Twenty characters; "#" where nothing is to be stored.
std::string FormatSwitchLine(const Settings& settings);

}  // namespace brisknot::settings
