// Turning a filled sphere frame by frame at 1600 x 1000, side by side with
// the wire mesh of the same sphere: frames per second of each. And the grid
// of the filled surface view, 200 x 200 points, side by side with the 3D
// window's lattice builder on its finest grid: time per point of each.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdio>

#include "SideBySide.h"
#include "core/formula/FormulaState.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "topics/forms3d/FilledSurfaceGrid.h"
#include "view3d/builders/ImplicitLattice.h"
#include "view3d/builders/SphereScenes.h"
#include "view3d/engine/Projection.h"
#include "view3d/engine/RoundSolidFill.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1000;
// Both grids evaluate this one formula over the range 5, so their times per point compare like
// work.
const QString kFormula = QStringLiteral("(5*SIN((X^2+Y^2)/2)/(X^2+Y^2))+SIN(X)+Y/2");

// Turned in place by both frame functions and never reset, so the steps add up. In the
// side-by-side run filled and wire frames take turns at them, and the registered benchmarks go on
// from there.
kv::SegmentArray Mesh;
// Null until SetUpSphere creates it, so that call has to come before the first Clear or frame.
kv::Bitmap* Frame = nullptr;

void SetUpSphere() {
    using namespace kv;
    RotationStep3D = 5;
    SceneScale = 1;
    Graph3DFillColor = 0xFF0000;
    Graph3DFillLineColor = 0xFFFFFF;
    Graph3DFillPass = 1;
    // radius 5: 400 pixels across the picture's middle
    BuildSphereMeshInto(ScenePicture{kWidth, kHeight, nullptr}, Mesh, SphereRecord{0, 0, 0, 5});
    Frame = new Bitmap(kWidth, kHeight);
}

// Both frames pay for this fill and the rotation, which pulls their ratio towards 1: with 1 ms for
// the shared steps, drawings of 4 ms and 2 ms compare as 5 / 3 = 1.67, not 2.
void Clear() {
    Frame->Canvas().Brush.SetColor(0x800000);
    Frame->Canvas().FillRect(0, 0, kWidth, kHeight);
}

// One frame of each: a rotation step, the background and the sphere.
void FilledFrame() {
    kv::RotateSegments(Mesh, 1, 1, 0);
    Clear();
    kv::FillRoundSolidMesh(*Frame, 0, Mesh, kv::kRoundSolidFirstSphere,
                           kv::RoundSolidPaintOf(kv::kRoundSolidFirstSphere, false, 0));
}
void MeshFrame() {
    kv::RotateSegments(Mesh, 1, 1, 0);
    Clear();
    kv::DrawSegmentLines(*Frame, 0xFFFFFF, Mesh);
}

void FilledGrid() {
    kv::FilledSurfaceInput in;
    in.Formula = kFormula;
    in.RangeX = in.RangeY = 5;
    // The report in main divides by 40000 = 200 * 200 points, so the two have to change together.
    in.Count = 200;
    benchmark::DoNotOptimize(kv::FillFilledSurfaceGrid(in));
}
void Lattice() {
    kv::ImplicitRange = 5;
    // Has to equal the argument of ImplicitGridSteps in main, which yields the point count for
    // this run.
    kv::ImplicitResolution = 4;
    kv::ImplicitHatchOneSided = 0;
    benchmark::DoNotOptimize(kv::BuildImplicitLattice(kv::ScenePicture{kWidth, kHeight, nullptr}, kFormula));
}

void BM_FilledSphereFrame(benchmark::State& state) {
    for (auto _ : state) FilledFrame();
    // kIsRate divides by the CPU time of the run, as UseRealTime is not set: 200 frames in 2 s
    // give 100. The rates main prints come from elapsed time, so the two can differ.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
void BM_SphereMeshFrame(benchmark::State& state) {
    for (auto _ : state) MeshFrame();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
void BM_FilledSurfaceGrid200(benchmark::State& state) {
    for (auto _ : state) FilledGrid();
}

BENCHMARK(BM_FilledSphereFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SphereMeshFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilledSurfaceGrid200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while the application object is built, so the default is set
    // first; a value from the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    kv::RadianMode = 1;
    SetUpSphere();
    // Runs before the benchmark flags are parsed, so a filtered run prints these comparisons as
    // well.
    const kv::bench::Medians sphere = kv::bench::SideBySideMedians(100, FilledFrame, MeshFrame);
    std::puts(kv::Format(QStringLiteral("side by side, 100 rounds at 1600 x 1000: filled sphere %.2f ms (%.1f frames/s), "
                                        "wire mesh %.2f ms (%.1f frames/s), ratio %.2f (medians)"),
                         {sphere.first, 1000.0 / sphere.first, sphere.second, 1000.0 / sphere.second,
                          sphere.first / sphere.second})
                  .toUtf8()
                  .constData());
    const int latticeSteps = kv::ImplicitGridSteps(4);
    // A line of n steps has n + 1 points: 100 steps would give 101 * 101 = 10201.
    const double latticePoints = static_cast<double>(latticeSteps + 1) * (latticeSteps + 1);
    const kv::bench::Medians grid = kv::bench::SideBySideMedians(10, FilledGrid, Lattice);
    // Milliseconds times 1000 over the points gives microseconds a point: 80 ms for 40000 points
    // is 2 us.
    std::puts(kv::Format(QStringLiteral("side by side, 10 rounds: filled view grid 200 x 200 %.1f ms (%.2f us a point), "
                                        "lattice builder %d x %d %.1f ms (%.2f us a point), ratio a point %.2f (medians)"),
                         {grid.first, grid.first * 1000 / 40000.0, latticeSteps + 1, latticeSteps + 1, grid.second,
                          grid.second * 1000 / latticePoints, (grid.first / 40000.0) / (grid.second / latticePoints)})
                  .toUtf8()
                  .constData());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
