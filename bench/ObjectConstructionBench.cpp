// A plane construction of 1,000 objects (points, lines through two points,
// circles and horizontal lines, 250 each): one redraw of the construction
// pass on a 1600 x 1000 object layer, and saving and loading it as an object
// file, in memory and through a file.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/drawing/ConstructionPass.h"
#include "objects2d/editing/ObjectFile.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/gfx/Bitmap.h"

namespace {

// Replaces the name list and clears the store first, so a repeated call rebuilds the same 1,000
// objects instead of adding to them. The store is global, and the benchmark library may call a
// benchmark function several times, so each benchmark here calls this for itself before its timed
// loop.
void BuildConstruction() {
    using namespace kv;
    ObjectNames = std::make_unique<QStringList>();
    ClearObjectStore();
    for (int n = 0; n < 250; ++n) {
        const double t = n * 0.1;
        std::int32_t i = BeginNewObject(kKindPKT);
        TPunkt& p = ObjectsPKT[static_cast<std::size_t>(i)];
        // With t from 0 to 24.9 the points run from x = -15 to 9.9 and y stays within 8 of the
        // axis, inside the view of SetUpView.
        p.MainPointX = -15 + t;
        p.MainPointY = std::sin(t) * 8;
        p.Radius = 3;
        p.Filled = 1;
        ObjectNames->append(ObjectEntry(kKindPKT, i));

        i = BeginNewObject(kKindGSE);
        TGerade& g = ObjectsGSE[static_cast<std::size_t>(i)];
        // The first point's x ends at -5.02 and the second stays at 5, so the two never meet and
        // no line is vertical.
        g.PickerX[0] = -10 + t * 0.2;
        g.PickerY[0] = -5;
        g.PickerX[1] = 5;
        g.PickerY[1] = 5 - t * 0.2;
        g.PenWidth = 1;
        ObjectNames->append(ObjectEntry(kKindGSE, i));

        i = BeginNewObject(kKindKRE);
        TKreis& c = ObjectsKRE[static_cast<std::size_t>(i)];
        c.MainPointX = std::cos(t) * 6;
        c.MainPointY = std::sin(t) * 6;
        // The radius grows from 1 to 2.245 around centres 6 units from the origin, so no circle
        // reaches further out than 8.245.
        c.Radius = 1 + t * 0.05;
        c.PenWidth = 1;
        ObjectNames->append(ObjectEntry(kKindKRE, i));

        i = BeginNewObject(kKindGHE);
        TGerade& h = ObjectsGHE[static_cast<std::size_t>(i)];
        h.PickerX[0] = -12 + t;
        h.PenWidth = 1;
        ObjectNames->append(ObjectEntry(kKindGHE, i));
    }
}

void SetUpView() {
    using namespace kv;
    CreateGraphPictureLayers();
    GraphObjectLayer->SetSize(1600, 1000);
    ViewXMin = -20;
    ViewXMax = 20;
    ViewYMin = -12.5;
    ViewYMax = 12.5;
    // Both scales come to 0.025 units a pixel, so circles stay round. The origin follows from
    // them: 20 / 0.025 = 800 and 12.5 / 0.025 = 500.
    ViewScaleX = 40.0 / 1600;
    ViewScaleY = 25.0 / 1000;
    ViewOriginX = 800;
    ViewOriginY = 500;
}

void BM_RedrawConstruction(benchmark::State& state) {
    SetUpView();
    BuildConstruction();
    kv::Canvas& layer = kv::GraphObjectLayer->Canvas();
    for (auto _ : state) {
        // The white fill wipes the picture of the round before and is part of the measured time.
        layer.Brush.SetColor(kv::clWhite);
        layer.FillRect(0, 0, 1600, 1000);
        kv::PaintConstruction(layer);
        benchmark::DoNotOptimize(layer.Pixel(800, 500));
    }
}
BENCHMARK(BM_RedrawConstruction)->Unit(benchmark::kMillisecond);

void BM_SaveConstruction(benchmark::State& state) {
    BuildConstruction();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.obo"));
    for (auto _ : state) benchmark::DoNotOptimize(kv::WriteObjectFile(path, {}));
    // The bytes are built once more after the loop, untimed, just to learn the size for the
    // throughput.
    state.SetBytesProcessed(state.iterations() * kv::ObjectFileBytes({}).size());
}
BENCHMARK(BM_SaveConstruction)->Unit(benchmark::kMillisecond);

void BM_LoadConstruction(benchmark::State& state) {
    BuildConstruction();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.obo"));
    kv::WriteObjectFile(path, {});
    // Taken before the loop, while the store still holds the construction just built.
    const qint64 size = kv::ObjectFileBytes({}).size();
    for (auto _ : state) {
        // New switches each round, so nothing read in one round carries into the next.
        kv::ObjectFileSwitches switches;
        benchmark::DoNotOptimize(kv::ReadObjectFile(path, switches));
    }
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_LoadConstruction)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Set before QApplication, which picks its platform plugin while it is constructed. A value
    // from the environment is overwritten here.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
