/*
 * Finds the help's index page by checking each root in order for a folder named after the
 * language's code in lower case. It searches all roots for the wanted language first, then all
 * roots for English.
 */
#include "resources/help/help_pages.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace brisknot::help {
namespace {

std::optional<std::filesystem::path> IndexIn(words::Language language,
                                             const std::vector<std::filesystem::path>& roots) {
  std::string folder(words::InfoOf(language).code);
  std::transform(folder.begin(), folder.end(), folder.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const auto& root : roots) {
    const std::filesystem::path file = root / folder / "index.html";
    std::error_code error;
    // The error_code overload makes an unreadable or missing path count as absent instead of
    // throwing.
    if (std::filesystem::is_regular_file(file, error)) return file;
  }
  return std::nullopt;
}

}  // namespace

std::optional<HelpIndex> FindHelpIndex(words::Language language, const std::vector<std::filesystem::path>& roots) {
  // The language's own pages win over English even in a later root. With English only in the first
  // root and German only in the second, German is found in the second.
  if (const auto own = IndexIn(language, roots)) return HelpIndex{*own, true};
  if (const auto english = IndexIn(words::Language::English, roots)) {
    return HelpIndex{*english, language == words::Language::English};
  }
  return std::nullopt;
}

std::vector<std::filesystem::path> HelpRoots(const std::filesystem::path& executableFolder) {
  return {executableFolder / "help", executableFolder.parent_path() / "share" / "brisknot" / "help"};
}

}  // namespace brisknot::help
