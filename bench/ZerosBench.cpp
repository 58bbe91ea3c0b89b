// The zeros of a typical school function, x^3 - 2x - 5 on [2, 3] (one zero
// near 2.0946), by each of the five methods of the "Calculation of zeros"
// window with their step logs, and a scan of [-10, 10] in steps of 0.1 with
// Brent's method as the scanning windows run it. Each iteration is a whole
// calculation, so the times are what the user waits for one result list.
#include <benchmark/benchmark.h>

#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "topics/calculus/RootFinding.h"

namespace {

const char16_t kFormula[] = u"X^3-2*X-5";

void BM_ZeroMethod(benchmark::State& state) {
    const auto method = static_cast<kv::ZeroMethod>(state.range(0));
    kv::RadianMode = 1;
    kv::ReuseBracketCount = 0;
    qsizetype lines = 0;
    for (auto _ : state) {
        kv::ZeroSearchRun run;
        run.Formula = QString::fromUtf16(kFormula);
        run.X1 = 2;
        run.X2 = 3;
        run.MaxIterations = 100;
        const QStringList result = kv::ZeroSlotLines(method, run);
        lines = result.size();
        benchmark::DoNotOptimize(lines);
    }
    static const char* const kNames[] = {"Newton", "bisection", "regula falsi", "secant", "Brent"};
    state.SetLabel(std::string(kNames[state.range(0)]) + ", " + std::to_string(lines) + " lines");
}
BENCHMARK(BM_ZeroMethod)->DenseRange(kv::kZeroNewton, kv::kZeroBrent)->Unit(benchmark::kMicrosecond);

// The scanning windows' search: every interval of 0.1 with FindRootBrent.
void BM_ScanWithFindRootBrent(benchmark::State& state) {
    kv::RadianMode = 1;
    const QString formula = QString::fromUtf16(kFormula);
    const kv::RootSearchFunction f = [&formula](long double x) { return kv::EvaluateFormulaPrecise(formula, 0, x); };
    int roots = 0;
    for (auto _ : state) {
        roots = 0;
        for (int i = 0; i < 200; ++i) {
            const long double a = -10 + 0.1L * (i + 1), b = a + 0.1L;
            long double fRoot = 0;
            std::int32_t iterations = 0, status = 0;
            kv::FindRootBrent(f, kv::kScanBrentMaxIterations, fRoot, a, b, kv::kScanBrentTolerance, iterations, status);
            if (status == 0 && iterations >= 1) ++roots;
        }
        benchmark::DoNotOptimize(roots);
    }
    state.SetLabel(std::to_string(roots) + " root(s) in 200 intervals");
}
BENCHMARK(BM_ScanWithFindRootBrent)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
