// brisknot-engine: the rules engine on the command line.

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include <chrono>
#include <random>

#include "analyse_command.h"
#include "duel_command.h"
#include "duel_players.h"
#include "selfplay_command.h"

namespace {

// Printed after every usage error as well as for --help, so it lists each command's full set of
// options.
constexpr std::string_view kUsage =
    "usage: brisknot-engine analyse [--repeat R]\n"
    "       brisknot-engine selfplay --matches N [--variant 1|2|3] [--seed S]\n"
    "       brisknot-engine duel --players A,B --matches N [--variant 1|2|3] [--seed S] [--time-limit MS]\n"
    "       brisknot-engine COMMAND --help\n";

constexpr std::string_view kAnalyseHelp =
    "usage: brisknot-engine analyse [--repeat R]\n"
    "Reads hands from standard input, one per line: 3 to 11 cards separated by\n"
    "blanks, rank A 2-9 T J Q K and suit H D C S (for example AH 2H 3H TD).\n"
    "Prints per hand, tab-separated: deadwood; the eleven slots after the\n"
    "analysis (\"*\" marks a meld card, \"##\" an empty slot); the two layoff\n"
    "lists; for eleven cards the least deadwood after one discard, else \"-\".\n"
    "--repeat R analyses every hand R times, to measure the analysis alone.\n";

constexpr std::string_view kSelfPlayHelp =
    "usage: brisknot-engine selfplay --matches N [--variant 1|2|3] [--seed S]\n"
    "Plays N whole matches, the computer opponent in both seats, under the rules\n"
    "1 Classic (default), 2 Oklahoma or 3 Straight, and prints one line:\n"
    "matches= deals= knocks= gins= undercuts= dead= points1= points2=\n"
    "The same seed gives the same line; without one every deck is shuffled anew.\n";

constexpr std::string_view kDuelHelp =
    "usage: brisknot-engine duel --players A,B --matches N [--variant 1|2|3] [--seed S] [--time-limit MS]\n"
    "Plays N whole matches between players A and B, each one of beginner,\n"
    "standard, expert or cmd:PROGRAM... (an outside program that plays over the\n"
    "line protocol of tools/engine/PLAYER_PROTOCOL.md), under the rules 1 Classic\n"
    "(default), 2 Oklahoma or 3 Straight. A and B swap seats every match, and each\n"
    "pair of matches is dealt the same cards. Prints wins, points and A's win rate\n"
    "with its 95% confidence interval. An outside program that answers wrongly or\n"
    "not within the time limit (default 5000 ms) loses the match; why goes to\n"
    "standard error. The same seed gives the same matches; without one a seed is\n"
    "drawn and printed.\n";

// Bounds that a measurement never needs to pass; a typing slip above them
// would otherwise run for days.
constexpr long kMaxRepeat = 10'000'000;
constexpr long kMaxMatches = 10'000'000;
constexpr long kMaxTimeLimitMs = 3'600'000;

// Reads base-ten text in full: "12x", "" and values outside low..high give nothing, so "0" is
// refused for --matches but read for --seed.
std::optional<long> WholeNumber(const char* text, long low, long high) {
  char* end = nullptr;
  // strtol sets errno only on failure, so it is cleared first; a stale ERANGE would otherwise
  // reject a good number.
  errno = 0;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || errno != 0 || value < low || value > high) return std::nullopt;
  return value;
}

int UsageError(std::string_view message) {
  std::cerr << "brisknot-engine: " << message << '\n' << kUsage;
  // Exit code 2 marks a usage error; 1 is kept for a selfplay deal that never ended.
  return 2;
}

int Analyse(int argc, char** argv) {
  long repeat = 1;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // The comma operator prints the help and then returns 0.
    if (arg == "--help") return std::cout << kAnalyseHelp, 0;
    // A --repeat with no value after it falls through and is reported as an unknown option.
    if (arg == "--repeat" && i + 1 < argc) {
      const auto value = WholeNumber(argv[++i], 1, kMaxRepeat);
      if (!value) return UsageError("--repeat takes a whole number from 1 to " + std::to_string(kMaxRepeat));
      repeat = *value;
    } else {
      return UsageError("unknown option " + std::string(arg));
    }
  }
  return brisknot::tools::RunAnalyse(std::cin, std::cout, std::cerr, repeat);
}

// The options every command that plays matches takes.
struct MatchOptions {
  // Empty until --matches is read; both match commands refuse to run without it.
  std::optional<long> matches;
  // Kept as typed, 1, 2 or 3, and turned into a rules variant by a cast of the number.
  long variant = 1;
  // Without a seed, selfplay shuffles every deck anew and duel draws one.
  std::optional<std::uint32_t> seed;
};

// Nothing when `arg` is none of the match options; else 0 once it is read,
// or the usage error's exit code.
std::optional<int> ReadMatchOption(std::string_view arg, const char* value, MatchOptions& options) {
  if (arg == "--matches") {
    // The field is overwritten even when reading fails, but the command then ends with the usage
    // error.
    options.matches = WholeNumber(value, 1, kMaxMatches);
    if (!options.matches) return UsageError("--matches takes a whole number from 1 to " + std::to_string(kMaxMatches));
  } else if (arg == "--variant") {
    const auto number = WholeNumber(value, 1, 3);
    if (!number) return UsageError("--variant takes 1, 2 or 3");
    options.variant = *number;
  } else if (arg == "--seed") {
    // Read as a long and range-checked before the narrowing cast, so the cast never wraps.
    const auto number = WholeNumber(value, 0, UINT32_MAX);
    if (!number) return UsageError("--seed takes a whole number from 0 to 4294967295");
    options.seed = static_cast<std::uint32_t>(*number);
  } else {
    return std::nullopt;
  }
  // Zero tells the caller that the option was used and parsing goes on.
  return 0;
}

int SelfPlayCommand(int argc, char** argv) {
  MatchOptions options;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help") return std::cout << kSelfPlayHelp, 0;
    // Every selfplay option takes a value, so a lone last word is an error even when it is no
    // option.
    if (i + 1 >= argc) return UsageError("missing value after " + std::string(arg));
    const auto read = ReadMatchOption(arg, argv[++i], options);
    if (!read) return UsageError("unknown option " + std::string(arg));
    // A nonzero result is UsageError's exit code; the message has already been printed.
    if (*read != 0) return *read;
  }
  if (!options.matches) return UsageError("selfplay needs --matches N");
  const auto totals = brisknot::tools::SelfPlay(
      *options.matches, static_cast<brisknot::engine::RulesVariant>(options.variant), options.seed);
  // Nothing comes back when some match ran past PlayMatch's step bound.
  if (!totals) {
    std::cerr << "brisknot-engine: a deal did not come to an end\n";
    return 1;
  }
  std::cout << totals->Summary() << '\n';
  return 0;
}

int DuelCommand(int argc, char** argv) {
  std::optional<std::array<std::string, 2>> players;
  MatchOptions options;
  long time_limit = 5000;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help") return std::cout << kDuelHelp, 0;
    if (i + 1 >= argc) return UsageError("missing value after " + std::string(arg));
    const char* value = argv[++i];
    // The shared match options are tried first; the duel's own options are checked only when
    // ReadMatchOption does not know the word.
    if (const auto read = ReadMatchOption(arg, value, options)) {
      if (*read != 0) return *read;
    } else if (arg == "--players") {
      // A repeated --players replaces the earlier value, so the last one given counts.
      players = brisknot::tools::SplitPlayers(value);
      if (!players) return UsageError("--players takes A,B: beginner, standard, expert or cmd:PROGRAM");
    } else if (arg == "--time-limit") {
      const auto number = WholeNumber(value, 1, kMaxTimeLimitMs);
      if (!number) return UsageError("--time-limit takes milliseconds from 1 to " + std::to_string(kMaxTimeLimitMs));
      time_limit = *number;
    } else {
      return UsageError("unknown option " + std::string(arg));
    }
  }
  if (!players || !options.matches) return UsageError("duel needs --players A,B and --matches N");
  std::array<std::unique_ptr<brisknot::tools::DuelSeat>, 2> seats;
  for (int p = 0; p < 2; ++p) {
    // Both seats are built before any match is played, so a bad second name stops the command
    // before any program runs; an outside program starts only at its first decision.
    seats[p] = brisknot::tools::MakeDuelSeat((*players)[p], std::chrono::milliseconds(time_limit));
    if (!seats[p]) return UsageError("unknown player " + (*players)[p]);
  }
  brisknot::tools::DuelSetup setup;
  setup.names = *players;
  // Raw pointers into `seats`, which stays alive until RunDuel and DuelReport are done.
  setup.players = {seats[0].get(), seats[1].get()};
  setup.matches = *options.matches;
  setup.variant = static_cast<brisknot::engine::RulesVariant>(options.variant);
  // A drawn seed is stored in the setup so that the report prints it and the run can be repeated.
  setup.seed = options.seed.value_or(std::random_device{}());
  const brisknot::tools::DuelTotals totals = brisknot::tools::RunDuel(setup, std::cerr);
  std::cout << brisknot::tools::DuelReport(setup, totals);
  // The exit code stays 0 even when players failed matches; each failure is written to standard
  // error.
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Unties C++ streams from C stdio, which speeds up the line-by-line reading of analyse.
  std::ios::sync_with_stdio(false);
  if (argc < 2) return UsageError("no command");
  const std::string_view command = argv[1];
  if (command == "--help") return std::cout << kUsage, 0;
  // argv + 2 skips the program name and the command, so each command sees only its own options.
  if (command == "analyse") return Analyse(argc - 2, argv + 2);
  if (command == "selfplay") return SelfPlayCommand(argc - 2, argv + 2);
  if (command == "duel") return DuelCommand(argc - 2, argv + 2);
  return UsageError("unknown command " + std::string(command));
}
