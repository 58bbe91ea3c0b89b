// One block operation of "Operations with blocks" on a construction of 2,000
// objects that all belong to the block "Yard": the objects of the ticked
// block gathered, the snapshot the window's Cancel would put back, and the
// translation its dialog's OK runs on every one of them in place; against
// one full repaint of the same construction on a graph of 1600 x 1000
// pixels with axes, scale and grid. Also the gathering and snapshot alone, and Cancel's restore.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <memory>

#include "InteractiveGraph.h"
#include "SideBySide.h"
#include "graph2d/state/GraphModes.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/management/BlockRules.h"
#include "objects2d/transform/ImageObjects.h"
#include "objects2d/transform/TransformSelection.h"
#include "objects2d/transform/Translation.h"

namespace {

const QString kBlock = QStringLiteral("Yard");

template <class R>
R& NewMember(int kind, std::vector<R>& live) {
    const std::int32_t i = kv::BeginNewObject(kind);
    kv::ObjectNames->append(kv::ObjectEntry(kind, i));
    R& r = live[static_cast<std::size_t>(i)];
    r.BlockMember = 1;
    r.BlockName.Set(kBlock);
    r.PenWidth = 1;
    return r;
}

// 800 points, 700 line segments and 500 circles along a spiral.
void BuildYard() {
    using namespace kv;
    ObjectNames = std::make_unique<QStringList>();
    ClearObjectStore();
    for (int n = 0; n < 2000; ++n) {
        const double t = n * 0.01, x = std::cos(t * 7) * (2 + t * 4), y = std::sin(t * 7) * (1 + t * 2.5);
        if (n % 5 < 2) {
            TPunkt& p = NewMember(kKindPKT, ObjectsPKT);
            p.X = p.MainPointX = x, p.Y = p.MainPointY = y;
            p.Radius = 3;
        } else if (n % 5 < 4 && n < 1750) {
            TPfeil& s = NewMember(kKindSTR, ObjectsSTR);
            s.X1 = s.PickerX[0] = x, s.Y1 = s.PickerY[0] = y;
            s.X2 = s.PickerX[1] = x + 0.6, s.Y2 = s.PickerY[1] = y - 0.4;
        } else {
            TKreis& c = NewMember(kKindKRE, ObjectsKRE);
            c.MainPointX = c.MainPickerX = x, c.MainPointY = c.MainPickerY = y, c.Radius = 0.3;
            const double xs[4] = {c.Radius, 0, -c.Radius, 0}, ys[4] = {0, c.Radius, 0, -c.Radius};
            for (int k = 0; k < 4; ++k) c.SidePointsX[k] = x + xs[k], c.SidePointsY[k] = y + ys[k];
        }
    }
}

// The construction command's graph on the plot of the interactive benchmarks.
void SetUpGraph() {
    using namespace kv;
    bench::SetUpInteractiveGraph(kModeObjectConstruction, kStyleObjectConstruction);
    ObjectConstructionMode = 1;
    BuildYard();
    bench::RepaintGraphOnce();
}

kv::BlockOperationSnapshot snapshot;

// What ticking the block and pressing "&Translation" hands over, and the snapshot.
void GatherOnce() {
    using namespace kv;
    SaveBlockOperationState(snapshot);
    ObjectSelectionKinds.clear();
    ObjectSelectionIndices.clear();
    for (const QString& entry : BlockMemberEntries({kBlock})) {
        ObjectSelectionKinds.append(entry.left(3));
        ObjectSelectionIndices.append(entry.mid(entry.indexOf(QLatin1Char('-')) + 1));
    }
}

// The whole operation: gathered, snapshot taken, every member translated in place.
void OperationOnce() {
    using namespace kv;
    static int step = 0;
    const double dx = step++ % 2 ? 0.25 : -0.25;
    GatherOnce();
    ImageStyle style;
    TransformationRun run;
    run.Style = &style;
    run.Geometry = [dx](int kind, std::int32_t index) { TranslateObject(kind, index, dx, 0.1); };
    run.Provenance = TranslationProvenance(dx, 0.1);
    RunTransformation(run);
}

void RestoreOnce() { kv::RestoreBlockOperationState(snapshot); }


void BM_BlockOperation(benchmark::State& state) {
    for (auto _ : state) OperationOnce();
}
void BM_BlockGatherAndSnapshot(benchmark::State& state) {
    for (auto _ : state) GatherOnce();
}
void BM_BlockCancelRestore(benchmark::State& state) {
    GatherOnce();
    for (auto _ : state) RestoreOnce();
}
void BM_BlockFullRepaint(benchmark::State& state) {
    for (auto _ : state) kv::bench::RepaintGraphOnce();
}
BENCHMARK(BM_BlockOperation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlockGatherAndSnapshot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlockCancelRestore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlockFullRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUpGraph();
    kv::bench::PrintStepAgainstRepaint(25, "block operation on 2000 objects", OperationOnce,
                                       kv::bench::RepaintGraphOnce);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
