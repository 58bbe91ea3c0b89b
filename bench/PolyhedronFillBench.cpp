// Turning the largest polyhedra frame by frame at 1600 x 1000 with their faces
// filled, side by side with the wire model of all faces of the same solid:
// frames per second of each. The truncated icosidodecahedron has the most
// vertices (120), the disdyakis triacontahedron the most faces (120).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdio>

#include "SideBySide.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "view3d/engine/PolyhedronFacePainter.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/solids/PolyhedronVertices.h"
#include "view3d/solids/JohnsonCatalanTables.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"

namespace {

// Used both for the scene the solid is built for and for the bitmap it is painted on, so the two
// sizes agree.
constexpr int kWidth = 1600;
constexpr int kHeight = 1000;

// Null until main creates it after the application object. Turned uses it unchecked, so no frame
// may be drawn earlier.
kv::Bitmap* Frame = nullptr;
// Written by Build and read by FilledFrame and WireFrame, which thereby need no arguments and can
// be handed to SideBySideMedians.
kv::PolyhedronPaintState Filled, Wire;

// The solid as the 3D window builds it at the stretch bar's opening position.
void Build(bool archimedean, std::uint8_t index) {
    using namespace kv;
    // The step and the index are globals, set before the vertices are built.
    RotationStep3D = 5;
    SolidIndex = index;
    PolyhedronWindows w;
    w.ArchimedeanOpen = archimedean;
    // Exactly one of the two families is open. Build(true, 12) takes the Archimedean one,
    // Build(false, 3) the special one with entry 3 of the further solids.
    w.SpecialOpen = !archimedean;
    w.JohnsonActive = false;
    w.FurtherActive = !archimedean;
    w.FurtherIndex = index;
    w.StretchPosition = 160;
    BuildPolyhedronVertices(ScenePicture{kWidth, kHeight, nullptr}, w);
    Filled = {};
    Filled.ArchimedeanOpen = archimedean;
    Filled.SpecialOpen = !archimedean;
    Filled.JohnsonActive = false;
    Filled.FurtherActive = !archimedean;
    // Copied once the flags are set, so both states show the same solid. Then the settings of both
    // families are replaced, whichever of them is open.
    Wire = Filled;
    Wire.Archimedean = Wire.Special = {.Fill = false, .HiddenLines = true};
}

// Works on the shared segments, and nothing here turns them back, so filled and wire frames take
// turns on one rotating solid. The background fill wipes the last frame and costs both kinds
// alike.
void Turned(const kv::PolyhedronPaintState& state) {
    kv::RotateSegments(kv::PolyhedronSegments, 1, 1, 0);
    Frame->Canvas().Brush.SetColor(0x800000);
    Frame->Canvas().FillRect(0, 0, kWidth, kHeight);
    kv::FillPolyhedronFaces(*Frame, kv::PolyhedronSegments, state);
}
void FilledFrame() { Turned(Filled); }
void WireFrame() { Turned(Wire); }

void BM_FilledTruncatedIcosidodecahedron(benchmark::State& state) {
    Build(true, 12);
    for (auto _ : state) FilledFrame();
    // kIsRate divides the count by the measured time: 500 frames in 2 seconds show as 250.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
void BM_FilledDisdyakisTriacontahedron(benchmark::State& state) {
    Build(false, 3);
    for (auto _ : state) FilledFrame();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_FilledTruncatedIcosidodecahedron)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilledDisdyakisTriacontahedron)->Unit(benchmark::kMillisecond);

// Measures the solid of the last Build, so main calls the two in pairs. The text names the 200
// rounds and the picture size in fixed words, which must change together with the argument and the
// constants. A median of 4 ms gives 1000 / 4 = 250 frames a second.
void Report(const char* name) {
    const kv::bench::Medians m = kv::bench::SideBySideMedians(200, FilledFrame, WireFrame);
    std::puts(kv::Format(QStringLiteral("side by side, 200 rounds at 1600 x 1000, %s: filled %.3f ms (%.0f frames/s), "
                                        "wire model %.3f ms (%.0f frames/s), ratio %.2f (medians)"),
                         {QString::fromLatin1(name), m.first, 1000.0 / m.first, m.second, 1000.0 / m.second,
                          m.first / m.second})
                  .toUtf8()
                  .constData());
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The object colours are globals too, set before the first solid is built and painted.
    kv::Graph3DObjectColor1 = 0x0000FF;
    kv::Graph3DObjectColor2 = 0x808080;
    kv::Graph3DObjectColor4 = 0x7048D8;
    kv::Graph3DObjectColor6 = 0xC08000;
    Frame = new kv::Bitmap(kWidth, kHeight);
    Build(true, 12);
    Report("truncated icosidodecahedron");
    Build(false, 3);
    Report("disdyakis triacontahedron");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
