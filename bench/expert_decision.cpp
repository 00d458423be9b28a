// How long the expert takes to decide, move by move, on one core: every
// decision of whole matches against the standard player in each rules
// variant, timed alone. Prints the median, the 99th percentile and the
// slowest; the window thread gives it at most one 200 ms tick.
//   expert_decision [MATCHES_PER_VARIANT]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "engine/expert_player.h"
#include "engine/game.h"
#include "engine/turns.h"

namespace {

using namespace brisknot::engine;
using Clock = std::chrono::steady_clock;

// Times each decision it makes for the seat it plays.
class TimedExpert : public DecisionMaker {
 public:
  explicit TimedExpert(std::vector<double>& times) : times_(times) {}
  Decision Decide(const SeatSight& sight) override {
    const auto start = Clock::now();
    const Decision decision = expert_.Decide(sight);
    times_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    return decision;
  }

 private:
  ExpertPlayer expert_;
  std::vector<double>& times_;
};

double Percentile(std::vector<double>& sorted, double p) {
  return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(p * static_cast<double>(sorted.size())))];
}

}  // namespace

int main(int argc, char** argv) {
  const long matches = argc > 1 ? std::atol(argv[1]) : 200;
  for (const RulesVariant variant : {RulesVariant::Classic, RulesVariant::Oklahoma, RulesVariant::Straight}) {
    std::vector<double> times;
    std::mt19937 random(1);
    TableView nothing;
    Game game(nothing, [&] { return ShuffleDeck(random); });
    game.SetVariant(variant);
    game.SetDecisionMaker(Seat::Opponent, std::make_shared<TimedExpert>(times));
    for (long match = 0; match < matches; ++match) {
      game.StartDeal(false);
      while (game.state().phase != Phase::MatchClosed) {
        const Phase phase = game.state().phase;
        if (game.state().begun != Begun::Running || phase >= Phase::DealEnded) {
          brisknot::engine::PressMainButton(game);
        } else if (phase == Phase::OpponentTakes || phase == Phase::OpponentDiscards) {
          brisknot::engine::ComputerOpponentStep(game);
        } else {
          brisknot::engine::LocalComputerStep(game);
        }
      }
      game.LeaveTable();
    }
    std::sort(times.begin(), times.end());
    std::printf("variant %d: %zu decisions, median %.3f ms, p99 %.3f ms, slowest %.3f ms\n", static_cast<int>(variant),
                times.size(), Percentile(times, 0.5), Percentile(times, 0.99), times.back());
  }
  return 0;
}
