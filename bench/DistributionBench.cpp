// The binomial distribution with n = 1,000 as the binomial window computes
// it for its graph: every P(X = k) and F(k), then the two value lists as
// number texts, and the rows of the results window for all 1,001 values.
// A Poisson graph range (k = 0 .. 1000) for comparison.
#include <benchmark/benchmark.h>

#include "topics/stochastics/DiscreteDistributions.h"

namespace {

// n = 1000 is one more than the window's mask allows; the cost is the same.
void BM_BinomialTable(benchmark::State& state) {
    for (auto _ : state) {
        const kv::DistributionTable t = kv::BinomialTable(1000, 0.3L, 0.7L, 1000);
        benchmark::DoNotOptimize(t.F.back());
    }
}
BENCHMARK(BM_BinomialTable)->Unit(benchmark::kMillisecond);

void BM_BinomialGraphLists(benchmark::State& state) {
    for (auto _ : state) {
        const kv::DistributionTable t = kv::BinomialTable(1000, 0.3L, 0.7L, 1000);
        const QStringList p = kv::ValueTexts(t.P), f = kv::ValueTexts(t.F);
        benchmark::DoNotOptimize(p.size() + f.size());
    }
}
BENCHMARK(BM_BinomialGraphLists)->Unit(benchmark::kMillisecond);

void BM_BinomialResultRows(benchmark::State& state) {
    const kv::DistributionTable t = kv::BinomialTable(1000, 0.3L, 0.7L, 1000);
    for (auto _ : state) {
        const kv::DistributionResultRows rows = kv::ResultRows(t.F);
        benchmark::DoNotOptimize(rows.AtMost.size());
    }
}
BENCHMARK(BM_BinomialResultRows)->Unit(benchmark::kMillisecond);

void BM_PoissonGraphRange(benchmark::State& state) {
    for (auto _ : state) {
        const kv::DistributionTable t = kv::PoissonTable(12.5L, 1000, true);
        benchmark::DoNotOptimize(t.F.back());
    }
}
BENCHMARK(BM_PoissonGraphRange)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
