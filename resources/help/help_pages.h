#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "settings/words/language.h"

namespace brisknot::help {

struct HelpIndex {
  std::filesystem::path file;
  bool inLanguage = false;  // false: the English pages stand in
};

// The help's index page for `language` (<root>/<lower-case code>/index.html)
// under the first root that has it; else the English one; nothing when no
// root holds any help.
std::optional<HelpIndex> FindHelpIndex(words::Language language, const std::vector<std::filesystem::path>& roots);

// Where the help is looked for, from the program's own folder: help/ beside
// it (a portable copy), then share/brisknot/help beside its parent (the
// build tree and an installed game).
std::vector<std::filesystem::path> HelpRoots(const std::filesystem::path& executableFolder);

}  // namespace brisknot::help
