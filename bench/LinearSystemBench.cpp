// A 20 x 20 linear system as the "Linear set of equations" window solves it
// (the shared solver on a full matrix), its file lines read back into cell
// texts, and the Gaussian elimination listing of an 8 x 8 and a 20 x 20
// system. Each iteration is one whole command, so the times are what the
// user waits for.
#include <benchmark/benchmark.h>

#include "core/numeric/LinearSolvers.h"
#include "topics/algebra/GaussSteps.h"
#include "topics/algebra/LinearSystemText.h"

namespace {

// A full, well-conditioned system: a(i, j) = 1 / (i + j) + 20 on the diagonal.
void FillSystem(int n) {
    for (int i = 1; i <= n; ++i) {
        kv::LinSysRhs[std::size_t(i)] = i;
        for (int j = 1; j <= n; ++j) kv::LinSysMatrix[std::size_t(i)][std::size_t(j)] = 1.0 / (i + j) + (i == j ? 20 : 0);
    }
}

void BM_Solve20(benchmark::State& state) {
    FillSystem(20);
    for (auto _ : state) {
        kv::SolveLinearSystem(20, kv::LinSysMatrix, kv::LinSysRhs, kv::LinSysSolution);
        benchmark::DoNotOptimize(kv::LinSysSolution);
    }
    if (kv::LinSysSingular) state.SkipWithError("singular");
}
BENCHMARK(BM_Solve20)->Unit(benchmark::kMicrosecond);

void BM_ReadSystemFile20(benchmark::State& state) {
    QStringList lines = {QStringLiteral("20"), QStringLiteral("20")};
    for (int k = 0; k < 20 * 20 + 20; ++k) lines << QStringLiteral("%1.125000").arg(k - 200);
    std::size_t cells = 0;
    for (auto _ : state) {
        const kv::SystemFileContent content = kv::ReadSquareSystemLines(lines, 20);
        cells = content.Cells.size();
        benchmark::DoNotOptimize(cells);
    }
    state.SetLabel(std::to_string(cells) + " cells");
}
BENCHMARK(BM_ReadSystemFile20)->Unit(benchmark::kMicrosecond);

void BM_GaussSteps(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    FillSystem(n);
    kv::TGaussMatrix a{};
    kv::TGaussVector b{};
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) a[std::size_t(i)][std::size_t(j)] = kv::LinSysMatrix[std::size_t(i)][std::size_t(j)];
        b[std::size_t(i)] = kv::LinSysRhs[std::size_t(i)];
    }
    qsizetype lines = 0;
    for (auto _ : state) {
        const kv::GaussListing listing = kv::GaussEliminationSteps(n, a, b);
        lines = listing.Lines.size();
        benchmark::DoNotOptimize(lines);
    }
    state.SetLabel(std::to_string(lines) + " lines");
}
BENCHMARK(BM_GaussSteps)->Arg(8)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
