// The differentiation topic's computations on typical school functions: the
// symbolic call alone (the computer-algebra library), the symbolic window's
// two passes around it (name mapping, checks, two calls), and the numeric
// curve discussion over a range at coarse and very fine accuracy. The first
// call of the library, which sets up its context, is timed apart and printed
// before the runs.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <array>
#include <cstdio>

#include "core/formula/FormulaState.h"
#include "core/symbolic/SymbolicCalculate.h"
#include "core/symbolic/SymbolicPasses.h"
#include "topics/calculus/CurveDiscussion.h"

namespace {

constexpr std::array<const char*, 3> kFunctions{"0.5*X^3-2*X", "2*COS(X+1)-SIN(X)^2", "SIN(X/2)*3+0.8"};

void BM_SymbolicCall(benchmark::State& state) {
    const std::string input = std::string("diff(") + kFunctions[static_cast<std::size_t>(state.range(0))] + ",x)";
    std::array<char, 1500> out{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(kv::symbolic_calculate(input.c_str(), out.data(), 1500));
    }
    state.SetLabel(input);
}
BENCHMARK(BM_SymbolicCall)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_SymbolicPrimitive(benchmark::State& state) {
    const std::string input = std::string("int(") + kFunctions[static_cast<std::size_t>(state.range(0))] + ",x)";
    std::array<char, 1500> out{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(kv::symbolic_calculate(input.c_str(), out.data(), 1500));
    }
    state.SetLabel(input);
}
BENCHMARK(BM_SymbolicPrimitive)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_SymbolicWindowPasses(benchmark::State& state) {
    const QString f = QString::fromLatin1(kFunctions[static_cast<std::size_t>(state.range(0))]);
    for (auto _ : state) {
        benchmark::DoNotOptimize(kv::CalculateSymbolicLines(f, false));
    }
    state.SetLabel(f.toStdString());
}
BENCHMARK(BM_SymbolicWindowPasses)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// range(0): function; range(1): accuracy choice (0 coarse .. 3 very fine).
void BM_CurveDiscussion(benchmark::State& state) {
    const QString f = QString::fromLatin1(kFunctions[static_cast<std::size_t>(state.range(0))]) + "+1-1";
    const long double step = kv::kCurveScanSteps[static_cast<std::size_t>(state.range(1))];
    kv::RadianMode = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kv::DiscussCurve(f, -8, 8, step));
    }
    state.SetLabel(f.toStdString() + " on [-8, 8]");
}
BENCHMARK(BM_CurveDiscussion)->ArgsProduct({{0, 1, 2}, {0, 3}})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer timer;
    timer.start();
    std::array<char, 1500> out{};
    kv::symbolic_calculate("diff(X^2,x)", out.data(), 1500);
    std::printf("First symbolic call (sets up the library's context): %.3f ms\n",
                static_cast<double>(timer.nsecsElapsed()) / 1e6);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
