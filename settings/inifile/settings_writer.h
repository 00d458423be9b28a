#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "settings/inifile/settings.h"

namespace brisknot::settings {

// The file's bytes: 35 lines of Windows-1251 text, each ended by CR LF.
// Nothing when a value cannot be stored: a text the code page cannot hold
// (names are checked where they are typed) or one holding a line break, which
// would shift every later line.
std::optional<std::string> FormatSettings(const Settings& settings);

// Writes the whole file through a temporary file and a rename, trying twice.
// False when it could not be written or a value cannot be stored; the old
// file is then left whole and the caller shows "Can`t save options!".
// Call it only when both club files passed their check at start-up in this
// run: otherwise the settings file must be left as it is. Removing the
// temporary music file beforehand is the caller's business too.
bool WriteSettings(const std::filesystem::path& file, const Settings& settings);

}  // namespace brisknot::settings
