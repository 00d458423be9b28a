#include "duel_command.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <random>

#include "decision_check.h"
#include "engine/game.h"
#include "engine/turns.h"

namespace brisknot::tools {
namespace {

using namespace engine;

constexpr double kZ95 = 1.959963984540054;

// Where a seat's moves go: seat 1 plays as the far side, seat 2 as here.
Seat SeatToAct(Phase phase) {
  return phase == Phase::OpponentTakes || phase == Phase::OpponentDiscards ? Seat::Opponent : Seat::Local;
}

struct MatchOutcome {
  std::array<int, 2> totals{};  // by SeatIndex
  int failed_seat = 0;          // 0 none, else the seat that failed
  std::string failure;
};

MatchOutcome PlayMatch(Game& game, const std::array<DuelSeat*, 2>& by_seat) {
  // A deal ends when the stock runs low; only endless trading of pile cards
  // could keep it going, and a match has a few dozen deals at most.
  constexpr long kMostSteps = 1'000'000;
  MatchOutcome outcome;
  game.StartDeal(false);
  for (long step = 0; step < kMostSteps; ++step) {
    const DealState& state = game.state();
    if (state.phase == Phase::MatchClosed) break;
    const bool to_move = state.begun == Begun::Running &&
                         (state.phase == Phase::OpponentTakes || state.phase == Phase::OpponentDiscards ||
                          state.phase == Phase::LocalTakes || state.phase == Phase::LocalDiscards);
    if (!to_move) {
      engine::PressMainButton(game);
      continue;
    }
    const Seat seat = SeatToAct(state.phase);
    const SeatSight sight = game.Sight(seat);
    std::string failure;
    const auto decision = by_seat[SeatIndex(seat)]->Decide(sight, failure);
    if (decision && failure.empty()) failure = WhyIllegal(sight, *decision);
    if (!decision || !failure.empty()) {
      outcome.failed_seat = static_cast<int>(seat);
      outcome.failure = failure;
      break;
    }
    const auto origin = seat == Seat::Local ? engine::Origin::Here : engine::Origin::Arrived;
    game.Apply(engine::MoveOf(seat, *decision), origin);
  }
  outcome.totals = game.state().match_totals;
  game.LeaveTable();
  return outcome;
}

std::string Percent(double fraction) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f%%", 100 * fraction);
  return text;
}

}  // namespace

DuelTotals::Interval DuelTotals::RateOfA() const {
  if (matches == 0) return {0, 0, 1};
  const double n = static_cast<double>(matches);
  const double p = static_cast<double>(wins[0]) / n;
  const double z2 = kZ95 * kZ95;
  const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
  const double half = kZ95 / (1 + z2 / n) * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
  return {p, std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

DuelTotals RunDuel(const DuelSetup& setup, std::ostream& errors) {
  DuelTotals totals;
  std::mt19937 random;
  TableView nothing_shown;
  Game game(nothing_shown, [&]() -> Deck { return ShuffleDeck(random); });
  game.SetVariant(setup.variant);
  for (long match = 0; match < setup.matches; ++match) {
    // Both matches of a pair see the same decks in the same order.
    std::seed_seq pair{setup.seed, static_cast<std::uint32_t>(match / 2)};
    random.seed(pair);
    const int a_seat_index = match % 2 == 0 ? SeatIndex(Seat::Opponent) : SeatIndex(Seat::Local);
    std::array<DuelSeat*, 2> by_seat{};
    by_seat[a_seat_index] = setup.players[0];
    by_seat[1 - a_seat_index] = setup.players[1];
    const MatchOutcome outcome = PlayMatch(game, by_seat);
    ++totals.matches;
    const std::array<int, 2> by_player{outcome.totals[a_seat_index], outcome.totals[1 - a_seat_index]};
    totals.points[0] += by_player[0];
    totals.points[1] += by_player[1];
    int winner = by_player[0] > by_player[1] ? 0 : 1;
    if (outcome.failed_seat != 0) {
      const int loser = SeatIndex(static_cast<Seat>(outcome.failed_seat)) == a_seat_index ? 0 : 1;
      winner = 1 - loser;
      ++totals.failures[loser];
      errors << "brisknot-engine: match " << match + 1 << ": player " << (loser == 0 ? 'A' : 'B') << " ("
             << setup.names[loser] << ") loses the match: " << outcome.failure << '\n';
    }
    ++totals.wins[winner];
  }
  return totals;
}

std::string DuelReport(const DuelSetup& setup, const DuelTotals& totals) {
  const DuelTotals::Interval rate = totals.RateOfA();
  std::string report = "A=" + setup.names[0] + " B=" + setup.names[1] +
                       " variant=" + std::to_string(static_cast<int>(setup.variant)) +
                       " matches=" + std::to_string(totals.matches) + " seed=" + std::to_string(setup.seed) + "\n";
  report += "wins: A=" + std::to_string(totals.wins[0]) + " B=" + std::to_string(totals.wins[1]) + "\n";
  report += "points: A=" + std::to_string(totals.points[0]) + " B=" + std::to_string(totals.points[1]) + "\n";
  if (totals.failures[0] + totals.failures[1] > 0) {
    report += "lost by failing to answer: A=" + std::to_string(totals.failures[0]) +
              " B=" + std::to_string(totals.failures[1]) + "\n";
  }
  report += "A wins " + Percent(rate.rate) + " (95% confidence interval " + Percent(rate.low) + " to " +
            Percent(rate.high) + ")\n";
  return report;
}

}  // namespace brisknot::tools
