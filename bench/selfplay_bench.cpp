// Whole matches of the computer against itself, one core: the rate at which
// bots and tests can play through the engine.

#include <benchmark/benchmark.h>

#include "selfplay_command.h"

namespace {

void BM_SelfPlayMatch(benchmark::State& state) {
  std::uint32_t seed = 0;
  for (auto _ : state) {
    auto totals = brisknot::tools::SelfPlay(1, brisknot::engine::RulesVariant::Classic, seed++);
    benchmark::DoNotOptimize(totals);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SelfPlayMatch);

}  // namespace

BENCHMARK_MAIN();
