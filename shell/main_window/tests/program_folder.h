#pragma once

#include <filesystem>
#include <string>

#include "settings/inifile/settings.h"
#include "settings/words/words.h"

namespace brisknot::shell::testing {

// Lays out a program as a player finds it after installing: its own folder
// under `family` with the settings for `language` and `size` and the initial
// club files, and the family folder naming the club at `clubBase`. Returns
// the program's folder.
std::filesystem::path PrepareProgramFolder(const std::filesystem::path& family, words::Language language,
                                           settings::WindowSize size, const std::string& clubBase);

}  // namespace brisknot::shell::testing
