// Wall-clock cost of one hand analysis and of one computer decision.

#include <benchmark/benchmark.h>

#include "engine/hand_analysis.h"
#include "engine/hand_samples.h"

namespace {

using namespace brisknot;

void AnalyseSamples(benchmark::State& state, engine::samples::HandKind kind) {
  const auto hands = engine::samples::SampleHands(kind, 1024, 7);
  engine::LayoffLists layoffs;
  size_t next = 0;
  for (auto _ : state) {
    engine::Hand hand = hands[next++ & 1023];
    engine::AnalyseHand(hand, layoffs);
    benchmark::DoNotOptimize(hand);
  }
}

void BM_AnalyseRandomHand(benchmark::State& state) { AnalyseSamples(state, engine::samples::HandKind::Random); }
void BM_AnalyseMeldRichHand(benchmark::State& state) { AnalyseSamples(state, engine::samples::HandKind::MeldRich); }
BENCHMARK(BM_AnalyseRandomHand);
BENCHMARK(BM_AnalyseMeldRichHand);

}  // namespace

BENCHMARK_MAIN();
