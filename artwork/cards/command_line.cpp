#include "artwork/cards/command_line.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <cstdio>

namespace brisknot::cards_art {

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; i += 2) {
    const std::string name = argv[i];
    if (name.rfind("--", 0) != 0 || i + 1 >= argc) return std::nullopt;
    options[name.substr(2)] = argv[i + 1];
  }
  if (!options.count("out")) return std::nullopt;
  return options;
}

int RunGenerator(int argc, char** argv, const char* what, bool (*generate)(const Options&)) {
  const auto options = ParseOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr, "usage: %s --out ART_DIR [--name value ...]\n", argv[0]);
    return 2;
  }
  // Fonts and image plugins need a Gui application, even offscreen.
  QGuiApplication app(argc, argv);
  // The free decks reference a few undefined ids that draw nothing; the
  // warnings about them would bury real failures.
  QLoggingCategory::setFilterRules("qt.svg.warning=false");
  if (!generate(*options)) {
    std::fprintf(stderr, "%s: generating %s failed\n", argv[0], what);
    return 1;
  }
  return 0;
}

}  // namespace brisknot::cards_art
