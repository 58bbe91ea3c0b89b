// One drag step of the apex of "Thales's theorem" (mouse move to finished
// picture) on a graph of 1600 x 1000 pixels, against one full repaint of the
// same graph.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "InteractiveGraph.h"
#include "SideBySide.h"
#include "graph2d/state/GraphModes.h"
#include "topics/geometry/graph-topics/ThalesPanel.h"

namespace {

using kv::bench::DragFirstPointOnce;
using kv::bench::RepaintGraphOnce;

// The apex at (2, 0), on the diameter's circle.
void SetUpGraph() {
    using namespace kv;
    bench::SetUpInteractiveGraph(kModeThales, kModeThales + 52);
    PointCount = 1;
    PointX[1] = 2;
    PointY[1] = 0;
    RepaintGraphOnce();
}

void BM_DragStep(benchmark::State& state) {
    for (auto _ : state) DragFirstPointOnce();
}

void BM_FullRepaint(benchmark::State& state) {
    for (auto _ : state) RepaintGraphOnce();
}

BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUpGraph();
    kv::bench::PrintStepAgainstRepaint(25, "drag step", DragFirstPointOnce, RepaintGraphOnce);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
