// The integrals window's calculations on a typical school function, at the
// smallest and the largest number of iteration steps the window offers: one
// explicit function, the region between two, and a curve in polar form.
#include <benchmark/benchmark.h>

#include "topics/calculus/IntegralsCalc.h"

namespace {

void BM_OneFunction(benchmark::State& state) {
    const int steps = static_cast<int>(state.range(0));
    kv::ExplicitIntegrals result;
    for (auto _ : state) {
        kv::IntegrateExplicit(QStringLiteral("X^3/4-2*X+SIN(X)"), QString(), -3, 3, steps, {}, result);
        benchmark::DoNotOptimize(result.AreaAbsolute);
    }
    state.SetItemsProcessed(state.iterations() * (steps + 1));
}
BENCHMARK(BM_OneFunction)->Arg(250)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_TwoFunctions(benchmark::State& state) {
    const int steps = static_cast<int>(state.range(0));
    kv::ExplicitIntegrals result;
    for (auto _ : state) {
        kv::IntegrateExplicit(QStringLiteral("COS(X-X^2)+1.4"), QStringLiteral("2*E^SIN(X)-2"), -5, 5, steps, {},
                              result);
        benchmark::DoNotOptimize(result.AreaAbsolute);
    }
    state.SetItemsProcessed(state.iterations() * (steps + 1));
}
BENCHMARK(BM_TwoFunctions)->Arg(250)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_PolarCurve(benchmark::State& state) {
    const int steps = static_cast<int>(state.range(0));
    kv::PolarIntegrals result;
    for (auto _ : state) {
        kv::IntegratePolar(QStringLiteral("2*(1+COS(X))"), -1, 3.14159L, steps, {}, result);
        benchmark::DoNotOptimize(result.Area);
    }
    state.SetItemsProcessed(state.iterations() * (steps + 1));
}
BENCHMARK(BM_PolarCurve)->Arg(500)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
