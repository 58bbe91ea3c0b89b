// A run of "Differential equations second order" and one of "Set of
// differential equations" over 2,048 listed points (20 Runge-Kutta steps
// between two of them, 4 slopes a step), each side by side with the same
// run on a compiled formula: the equation with its letters turned into the
// two names the formula engine hands numbers to, the parameter K and the
// variable, so that the engine's compiled path gets the same numbers. (The
// examples use at most two letters an equation.) The windows' slopes may
// cost at most 1.5 times the compiled formula. The old way, the state put in
// as texts and the text evaluated at every slope, is timed for a shorter
// run beside them.
#include <benchmark/benchmark.h>

#include <array>

#include "SideBySide.h"
#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "core/formula/FormulaText.h"
#include "platform/base/NumberText.h"
#include "topics/algebra/OdeIntegrators.h"

namespace {

constexpr int kPoints = 2048;

// Example 2 of the second-order window: y'' = y' cos(y - y'), y(1) = 1, y'(1) = 3.
const QString kChainText = kv::SecondOrderRunText(QStringLiteral("Y1*COS(Y-Y1)"));
// The same with y' as the parameter K and y as the variable.
const QString kChainCompiledText = QStringLiteral("K*COS(Y-K)");
// Example 2 of the system window, on -1 .. 4.
const std::array<QString, 3> kSystemTexts = {kv::SystemRunText(QStringLiteral("SIN(-2*Y1)")),
                                             kv::SystemRunText(QStringLiteral("COS(Y2)")),
                                             kv::SystemRunText(QStringLiteral("COS(-Y3*X)"))};
// The same with x as the parameter K and the equation's own component as the variable.
const std::array<QString, 3> kSystemCompiledTexts = {QStringLiteral("SIN(-2*Y)"), QStringLiteral("COS(Y)"),
                                                     QStringLiteral("COS(-Y*K)")};

std::array<long double, kv::kOdeMostOrder> ChainStart() {
    std::array<long double, kv::kOdeMostOrder> start{};
    start[0] = 1;
    start[1] = 3;
    return start;
}

long double gSink = 0;

template <class Slope>
void RunChain(const Slope& slope, int points) {
    kv::RadianMode = 1;
    kv::SolveOdeChain(slope, 1, 2, ChainStart(), points, 2, kv::kOdeSubSteps, {},
                      [](long double, long double y, long double) { gSink += y; });
}

template <class Slope>
void RunSystem(const Slope& slope, int points) {
    kv::RadianMode = 1;
    kv::SolveOdeSystem(slope, -1, 4, {1, -2, -1}, points, 3, kv::kOdeSubSteps, {},
                       [](double, const std::array<double, 3>& v) { gSink += v[0]; });
}

// The window's slopes: the formula compiled once, the state handed over.
void ChainAsTheWindowRunsIt() {
    const kv::SecondOrderSlope f(kChainText);
    RunChain([&f](const std::array<long double, kv::kOdeMostOrder>& v, long double x) { return f(x, v[0], v[1]); },
             kPoints);
}

// The same run on a compiled formula.
void ChainOnACompiledFormula() {
    RunChain([](const std::array<long double, kv::kOdeMostOrder>& v, long double) {
                 kv::ReuseBracketCount = 0;
                 return kv::EvaluateFormula(kChainCompiledText, v[1], v[0]);
             },
             kPoints);
}

void SystemAsTheWindowRunsIt() {
    const std::array<kv::SystemSlope, 3> f = {kv::SystemSlope(kSystemTexts[0]), kv::SystemSlope(kSystemTexts[1]),
                                              kv::SystemSlope(kSystemTexts[2])};
    RunSystem([&f](int i, const std::array<double, 3>& v, double x) { return f[static_cast<std::size_t>(i)](x, v); },
              kPoints);
}

void SystemOnACompiledFormula() {
    RunSystem([](int i, const std::array<double, 3>& v, double x) {
                  kv::ReuseBracketCount = 0;
                  return static_cast<double>(
                      kv::EvaluateFormula(kSystemCompiledTexts[static_cast<std::size_t>(i)], x, v[i]));
              },
              kPoints);
}

// The old way: the state's texts put into the equation at every slope.
long double ThroughTexts(QString text, const QString& letters, std::initializer_list<long double> values) {
    qsizetype i = 0;
    for (long double v : values) text = kv::SubstituteVariableAll(QString(letters[i++]), text, kv::FloatToStr(v));
    kv::ReuseBracketCount = 0;
    return kv::EvaluateFormula(text, 0, 0);
}

void BM_SecondOrderWindowSlopes(benchmark::State& state) {
    for (auto _ : state) ChainAsTheWindowRunsIt();
    state.SetLabel("2048 points, 163,840 slopes");
}
BENCHMARK(BM_SecondOrderWindowSlopes)->Unit(benchmark::kMillisecond);

void BM_SecondOrderCompiledFormula(benchmark::State& state) {
    for (auto _ : state) ChainOnACompiledFormula();
    state.SetLabel("2048 points, 163,840 slopes");
}
BENCHMARK(BM_SecondOrderCompiledFormula)->Unit(benchmark::kMillisecond);

void BM_SecondOrderTextsPutInAtEverySlope(benchmark::State& state) {
    for (auto _ : state) {
        RunChain([](const std::array<long double, kv::kOdeMostOrder>& v,
                    long double x) { return ThroughTexts(kChainText, QStringLiteral("XYU"), {x, v[0], v[1]}); },
                 256);
    }
    state.SetLabel("256 points, 20,480 slopes");
}
BENCHMARK(BM_SecondOrderTextsPutInAtEverySlope)->Unit(benchmark::kMillisecond);

void BM_SystemWindowSlopes(benchmark::State& state) {
    for (auto _ : state) SystemAsTheWindowRunsIt();
    state.SetLabel("2048 points, 491,520 slopes");
}
BENCHMARK(BM_SystemWindowSlopes)->Unit(benchmark::kMillisecond);

void BM_SystemCompiledFormula(benchmark::State& state) {
    for (auto _ : state) SystemOnACompiledFormula();
    state.SetLabel("2048 points, 491,520 slopes");
}
BENCHMARK(BM_SystemCompiledFormula)->Unit(benchmark::kMillisecond);

// Both pairs in turn, many times, so that the load of a shared machine falls
// on both alike; the ratio of the medians is what is held to 1.5.
void BM_SideBySide(benchmark::State& state) {
    for (auto _ : state) {
        const kv::bench::Medians chain =
            kv::bench::SideBySideMedians(15, ChainAsTheWindowRunsIt, ChainOnACompiledFormula);
        const kv::bench::Medians system =
            kv::bench::SideBySideMedians(15, SystemAsTheWindowRunsIt, SystemOnACompiledFormula);
        state.counters["second_order_ms"] = chain.first;
        state.counters["compiled_ms"] = chain.second;
        state.counters["second_order_ratio"] = chain.first / chain.second;
        state.counters["system_ms"] = system.first;
        state.counters["system_compiled_ms"] = system.second;
        state.counters["system_ratio"] = system.first / system.second;
    }
}
BENCHMARK(BM_SideBySide)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
