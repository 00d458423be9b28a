#include "selfplay_command.h"

#include <random>

#include "engine/game.h"
#include "engine/turns.h"

namespace brisknot::tools {
namespace {

using namespace engine;

// Counts what the result panel would show.
class ResultCounter : public TableView {
 public:
  explicit ResultCounter(SelfPlayTotals& totals) : totals_(totals) {}

  void ShowDealResult(const DealResult& result) override {
    ++totals_.deals;
    if (result.dead) {
      ++totals_.dead;
      return;
    }
    ++totals_.knocks;
    if (result.gin_bonus) ++totals_.gins;
    if (result.undercut_bonus) ++totals_.undercuts;
  }

 private:
  SelfPlayTotals& totals_;
};

// One match to its end; false when it does not end in a sane number of moves.
bool PlayMatch(Game& game) {
  // A deal ends when the stock runs low; only endless trading of pile cards
  // could keep it going, and a match has a few dozen deals at most.
  constexpr long kMaxSteps = 1'000'000;
  game.StartDeal(false);
  for (long step = 0; step < kMaxSteps; ++step) {
    const DealState& state = game.state();
    if (state.begun == Begun::Dealt) {
      engine::PressMainButton(game);
      continue;
    }
    switch (state.phase) {
      case Phase::OpponentTakes:
      case Phase::OpponentDiscards:
        engine::ComputerOpponentStep(game);
        break;
      case Phase::LocalTakes:
      case Phase::LocalDiscards:
        engine::LocalComputerStep(game);
        break;
      case Phase::MatchClosed:
        return true;
      default:
        engine::PressMainButton(game);
        break;
    }
  }
  return false;
}

}  // namespace

std::string SelfPlayTotals::Summary() const {
  return "matches=" + std::to_string(matches) + " deals=" + std::to_string(deals) +
         " knocks=" + std::to_string(knocks) + " gins=" + std::to_string(gins) +
         " undercuts=" + std::to_string(undercuts) + " dead=" + std::to_string(dead) +
         " points1=" + std::to_string(points_opponent) + " points2=" + std::to_string(points_local);
}

std::optional<SelfPlayTotals> SelfPlay(long matches, RulesVariant variant, std::optional<std::uint32_t> seed) {
  SelfPlayTotals totals;
  ResultCounter counter(totals);
  std::mt19937 random(seed.value_or(0));
  Game game(counter, [&]() -> Deck { return seed ? ShuffleDeck(random) : ShuffleDeck(); });
  game.SetVariant(variant);
  for (long match = 0; match < matches; ++match) {
    if (!PlayMatch(game)) return std::nullopt;
    ++totals.matches;
    totals.points_opponent += game.state().match_totals[SeatIndex(Seat::Opponent)];
    totals.points_local += game.state().match_totals[SeatIndex(Seat::Local)];
    game.LeaveTable();
  }
  return totals;
}

}  // namespace brisknot::tools
