// The evaluator as a graph painter uses it: one formula at many x values.
// BM_EvaluateFormula is the program's entry; BM_Native is the same formula
// written in C++ with long double, the bound the evaluator is measured
// against; BM_TextAlgorithm times the plain text algorithm the entry must
// agree with. After the runs a table gives, per formula, the evaluator's and
// the native time and their ratio, and the geometric mean of the ratios.
//
// On a shared machine the time per call follows the load of the moment. So
// unless the command line says otherwise, every benchmark runs in 15 short
// repetitions, shuffled among those of all the others, so that the
// evaluator and the native runs of a formula are spread over the same
// stretch of time and meet the same load; the table compares their medians.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "core/formula/FormulaEngine.h"
#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"

namespace {

constexpr std::array<const char16_t*, 10> kFormulas{
    u"2*SIN(X-1)", u"X^3-2*X+1", u"SQRT(ABS(X))*LN(X^2+1)", u"(X+1)/(X-1)", u"SIN(X)^2+COS(X)^2",
    u"E^(0-X^2/2)", u"3*X^4-2*X^3+X^2-5*X+7", u"ARCTAN(X)*180/PI", u"COSH(X/3)-1",
    u"((X-1)*(X+2))/((X+3)*(X-4))"};

// The formulas above as a C++ programmer writes them (radians, as the runs
// use): integral powers as products, E^y as exp(y).
using Native = long double (*)(long double);
constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr std::array<Native, 10> kNative{
    [](long double x) { return 2 * std::sin(x - 1); },
    [](long double x) { return x * x * x - 2 * x + 1; },
    [](long double x) { return std::sqrt(std::fabs(x)) * std::log(x * x + 1); },
    [](long double x) { return (x + 1) / (x - 1); },
    [](long double x) {
        const long double s = std::sin(x), c = std::cos(x);
        return s * s + c * c;
    },
    [](long double x) { return std::exp(0 - x * x / 2); },
    [](long double x) { return 3 * (x * x * x * x) - 2 * (x * x * x) + x * x - 5 * x + 7; },
    [](long double x) { return std::atan(x) * 180 / kPi; },
    [](long double x) { return std::cosh(x / 3) - 1; },
    [](long double x) { return ((x - 1) * (x + 2)) / ((x + 3) * (x - 4)); },
};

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

void BM_Native(benchmark::State& state) {
    // Read through a volatile pointer, so the call is not folded into the loop.
    const Native volatile native = kNative[static_cast<std::size_t>(state.range(0))];
    Plot(state, [&](const QString&, long double x) { return native(x); });
}

void BM_TextAlgorithm(benchmark::State& state) {
    Plot(state, [](const QString& f, long double x) {
        return kv::EvaluateFormulaText(f, 0, x, kv::FormulaVariant::Ordinary);
    });
}

BENCHMARK(BM_EvaluateFormula)->DenseRange(0, 9);
BENCHMARK(BM_Native)->DenseRange(0, 9);
BENCHMARK(BM_TextAlgorithm)->DenseRange(0, 9);

// Collects the time per call of the evaluator and the native runs (the median
// where runs are repeated) and prints the ratio table at the end, by wall
// clock and by processor time: on a shared machine the wall clock also counts
// the time other programs held the processor.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool repeated = run.repetitions > 1;
            if (repeated ? !(run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                         : run.run_type != Run::RT_Iteration) {
                continue;
            }
            const std::string name = run.run_name.function_name;
            const std::string& args = run.run_name.args;
            const int index = args.empty() ? 0 : std::stoi(args);
            const Times ns{run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};  // the default unit is ns
            if (name == "BM_EvaluateFormula") evaluator_[index] = ns;
            if (name == "BM_Native") native_[index] = ns;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (evaluator_.empty() || evaluator_.size() != native_.size()) return;
        std::printf("\n%-32s %26s %8s   %26s %8s\n", "", "wall clock ns", "", "processor time ns", "");
        std::printf("%-32s %12s %12s %8s   %12s %12s %8s\n", "formula", "evaluator", "native", "ratio", "evaluator",
                    "native", "ratio");
        double logSum = 0, logSumCpu = 0;
        int n = 0;
        for (const auto& [index, ns] : evaluator_) {
            const auto native = native_.find(index);
            if (native == native_.end() || native->second.Real <= 0 || native->second.Cpu <= 0) return;
            const double ratio = ns.Real / native->second.Real, ratioCpu = ns.Cpu / native->second.Cpu;
            logSum += std::log(ratio);
            logSumCpu += std::log(ratioCpu);
            ++n;
            const std::string label = QString::fromUtf16(kFormulas[static_cast<std::size_t>(index)]).toStdString();
            std::printf("%-32s %12.1f %12.1f %8.2f   %12.1f %12.1f %8.2f\n", label.c_str(), ns.Real,
                        native->second.Real, ratio, ns.Cpu, native->second.Cpu, ratioCpu);
        }
        std::printf("%-32s %12s %12s %8.2f   %12s %12s %8.2f\n", "geometric mean", "", "", std::exp(logSum / n), "",
                    "", std::exp(logSumCpu / n));
    }

private:
    struct Times {
        double Real = 0, Cpu = 0;
    };
    std::map<int, Times> evaluator_, native_;
};

}  // namespace

int main(int argc, char** argv) {
    // The defaults go first, so that the same flags given on the command line win.
    static char repetitions[] = "--benchmark_repetitions=15";
    static char minTime[] = "--benchmark_min_time=0.05";
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    static char aggregates[] = "--benchmark_report_aggregates_only=true";
    std::vector<char*> args{argv[0], repetitions, minTime, interleave, aggregates};
    args.insert(args.end(), argv + 1, argv + argc);
    args.push_back(nullptr);
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
