// One drag step of a corner and one slider step of the interactive affine
// maps (to the finished picture) on a graph of 1600 x 1000 pixels, against
// one full repaint of the same graph.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "InteractiveGraph.h"
#include "SideBySide.h"
#include "graph2d/state/GraphModes.h"
#include "topics/geometry/graph-topics/AffineMapsPanel.h"

namespace {

using kv::bench::DragFirstPointOnce;
using kv::bench::RepaintGraphOnce;

// The default quadrilateral and the panel with its start map.
void SetUpGraph() {
    using namespace kv;
    bench::SetUpInteractiveGraph(kModeAffineMaps, kStyleAffineMaps);
    SetAffineDemoPolygon(4);
    PointCount = 4;
    CreateFormIfNeeded(gAffineMapsPanel);
    RepaintGraphOnce();
}

// The slider of a11 moved one step, back and forth.
void SliderStepOnce() {
    using namespace kv;
    static int step = 0;
    gAffineMapsPanel->ScrollBar1->SetPosition(-50 + (step++ % 200));
    gGraphWindow->EndPaintBoxCanvases();
}

void BM_SliderStep(benchmark::State& state) {
    for (auto _ : state) SliderStepOnce();
}

void BM_DragStep(benchmark::State& state) {
    for (auto _ : state) DragFirstPointOnce();
}

void BM_FullRepaint(benchmark::State& state) {
    for (auto _ : state) RepaintGraphOnce();
}

BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SliderStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUpGraph();
    kv::bench::PrintStepAgainstRepaint(25, "drag step", DragFirstPointOnce, RepaintGraphOnce);
    kv::bench::PrintStepAgainstRepaint(25, "slider step", SliderStepOnce, RepaintGraphOnce);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
