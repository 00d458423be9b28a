// brisknot-engine: the rules engine on the command line.

#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "analyse_command.h"

namespace {

constexpr std::string_view kUsage =
    "usage: brisknot-engine analyse [--repeat R]\n"
    "       brisknot-engine selfplay --matches N [--variant 1|2|3] [--seed S]\n"
    "       brisknot-engine COMMAND --help\n";

constexpr std::string_view kAnalyseHelp =
    "usage: brisknot-engine analyse [--repeat R]\n"
    "Reads hands from standard input, one per line: 3 to 11 cards separated by\n"
    "blanks, rank A 2-9 T J Q K and suit H D C S (for example AH 2H 3H TD).\n"
    "Prints per hand, tab-separated: deadwood; the eleven slots after the\n"
    "analysis (\"*\" marks a meld card, \"##\" an empty slot); the two layoff\n"
    "lists; for eleven cards the least deadwood after one discard, else \"-\".\n"
    "--repeat R analyses every hand R times, to measure the analysis alone.\n";

std::optional<long> PositiveNumber(const char* text) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < 1) return std::nullopt;
  return value;
}

int UsageError(std::string_view message) {
  std::cerr << "brisknot-engine: " << message << '\n' << kUsage;
  return 2;
}

int Analyse(int argc, char** argv) {
  long repeat = 1;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help") return std::cout << kAnalyseHelp, 0;
    if (arg == "--repeat" && i + 1 < argc) {
      const auto value = PositiveNumber(argv[++i]);
      if (!value) return UsageError("--repeat takes a whole number from 1 up");
      repeat = *value;
    } else {
      return UsageError("unknown option " + std::string(arg));
    }
  }
  return brisknot::tools::RunAnalyse(std::cin, std::cout, std::cerr, repeat);
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  if (argc < 2) return UsageError("no command");
  const std::string_view command = argv[1];
  if (command == "--help") return std::cout << kUsage, 0;
  if (command == "analyse") return Analyse(argc - 2, argv + 2);
  return UsageError("unknown command " + std::string(command));
}
