// The evaluator as a graph painter uses it: one formula at many x values.
// BM_EvaluateFormula is the program's entry; BM_TextAlgorithm times the
// plain text algorithm it must agree with, for comparison.
#include <benchmark/benchmark.h>

#include <array>

#include "core/formula/FormulaEngine.h"
#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"

namespace {

constexpr std::array<const char16_t*, 10> kFormulas{
    u"2*SIN(X-1)", u"X^3-2*X+1", u"SQRT(ABS(X))*LN(X^2+1)", u"(X+1)/(X-1)", u"SIN(X)^2+COS(X)^2",
    u"E^(0-X^2/2)", u"3*X^4-2*X^3+X^2-5*X+7", u"ARCTAN(X)*180/PI", u"COSH(X/3)-1",
    u"((X-1)*(X+2))/((X+3)*(X-4))"};

constexpr int kColumns = 800;  // pixel columns of one plot

template <class Evaluate>
void Plot(benchmark::State& state, Evaluate&& evaluate) {
    const QString formula = QString::fromUtf16(kFormulas[static_cast<std::size_t>(state.range(0))]);
    kv::RadianMode = 1;
    kv::ReuseBracketCount = 0;
    int column = 0;
    for (auto _ : state) {
        const long double x = -10.0L + 20.0L * column / kColumns;
        benchmark::DoNotOptimize(evaluate(formula, x));
        if (++column == kColumns) column = 0;
    }
    state.SetLabel(formula.toStdString());
}

void BM_EvaluateFormula(benchmark::State& state) {
    Plot(state, [](const QString& f, long double x) { return kv::EvaluateFormula(f, 0, x); });
}

void BM_TextAlgorithm(benchmark::State& state) {
    Plot(state, [](const QString& f, long double x) {
        return kv::EvaluateFormulaText(f, 0, x, kv::FormulaVariant::Ordinary);
    });
}

BENCHMARK(BM_EvaluateFormula)->DenseRange(0, 9);
BENCHMARK(BM_TextAlgorithm)->DenseRange(0, 9);

}  // namespace

BENCHMARK_MAIN();
