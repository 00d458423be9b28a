// Move latency through the club's tournament relay on loopback: from a move
// leaving one seat to its being played at the other seat, for one table
// alone and for all ten tables playing at once, with the club server in a
// process of its own. The bots of every table share this program's one
// thread, so the figures include their waiting for each other.
//
//   relay_latency [MATCHES_PER_TABLE] [BOT_TICK_MS]

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "net/tests/wait_until.h"
#include "tools/lanbot/tests/move_times.h"
#include "tools/lanbot/tests/tour_club.h"

namespace {

using brisknot::lanbot::TourBot;
using brisknot::lanbot::testing::MoveTimes;
using brisknot::lanbot::testing::Percentile;
using brisknot::lanbot::testing::TourClub;

struct Figures {
  std::size_t moves = 0;
  double p50_ms = 0, p99_ms = 0;
  bool complete = false;  // every match ended with its result, every move arrived once
};

Figures PlayAtOnce(TourClub& club, int tables, int matches, int tick_ms) {
  MoveTimes moves;
  std::vector<std::unique_ptr<TourBot>> bots;
  for (int table = 1; table <= tables; ++table) {
    TourBot& first = *bots.emplace_back(club.Bot(club.NewMember("First"), table, 1, matches));
    TourBot& second = *bots.emplace_back(club.Bot(club.NewMember("Second"), table, 2, matches));
    first.SetTickInterval(std::chrono::milliseconds(tick_ms));
    second.SetTickInterval(std::chrono::milliseconds(tick_ms));
    moves.Follow(first, second);
    moves.Follow(second, first);
  }
  for (auto& bot : bots) bot->Start();
  const auto finished = [&] {
    return std::all_of(bots.begin(), bots.end(), [&](const auto& bot) {
      return static_cast<int>(bot->results().size() + bot->endings().size()) >= matches;
    });
  };
  Figures figures;
  const bool ended = brisknot::net::testing::WaitUntil(finished, 30 * 60 * 1000);
  figures.complete = ended && moves.EveryMoveArrivedOnce() &&
                     std::all_of(bots.begin(), bots.end(), [&](const auto& bot) {
                       return static_cast<int>(bot->results().size()) == matches;
                     });
  const std::vector<double> delays = moves.DelaysMs();
  figures.moves = delays.size();
  figures.p50_ms = Percentile(delays, 0.50);
  figures.p99_ms = Percentile(delays, 0.99);
  return figures;
}

void Print(const char* what, const Figures& f) {
  std::printf("%-22s %6zu moves  p50 %7.3f ms  p99 %7.3f ms%s\n", what, f.moves, f.p50_ms, f.p99_ms,
              f.complete ? "" : "  (NOT every match completed)");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int matches = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const int tick_ms = argc > 2 ? std::max(0, std::atoi(argv[2])) : 10;
  TourClub club;
  if (!club.Started()) {
    std::fprintf(stderr, "relay_latency: the club server did not start\n");
    return 1;
  }
  std::printf("%d match(es) per table, each bot acting every %d ms\n", matches, tick_ms);
  const Figures alone = PlayAtOnce(club, 1, matches, tick_ms);
  Print("one table alone", alone);
  const Figures ten = PlayAtOnce(club, 10, matches, tick_ms);
  Print("ten tables at once", ten);
  if (alone.p50_ms > 0 && alone.p99_ms > 0) {
    std::printf("ten tables / one table: p50 x%.2f, p99 x%.2f\n", ten.p50_ms / alone.p50_ms, ten.p99_ms / alone.p99_ms);
  }
  return alone.complete && ten.complete ? 0 : 1;
}
