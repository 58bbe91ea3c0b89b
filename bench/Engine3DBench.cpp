// One frame of the 3D window's rotation loop on a 50 x 50 surface with the
// scale frame and the axes at 1600 x 1000 pixels, split into its parts:
// evaluating the surface, turning the arrays, projecting and drawing them.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cmath>

#include "construction3d/ObjectStore.h"
#include "construction3d/ObjectsScene.h"
#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "core/formula/FormulaText.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/ObjectRenderer.h"
#include "view3d/engine/Projection.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1000;
// Cells per side, not nodes: every grid loop runs from 0 to kGrid inclusive, which gives 51 x 51 =
// 2,601 values.
constexpr int kGrid = 50;
const QString kFormula = QStringLiteral("SIN(X)*COS(Y)");

// Shared by the surface benchmarks: BuildScene fills it once, and TurnScene changes it between
// runs without a reset.
kv::SegmentArray Surface;
kv::Bitmap Picture;

// The grid values of the surface as the builders compute them: the formula
// text with X put in once per column, Y handed to the evaluator.
double EvaluateGrid(std::vector<double>& values) {
    using namespace kv;
    RadianMode = 1;
    ReuseBracketCount = 0;
    const double step = 6.0 / kGrid;
    double sum = 0;
    for (int i = 0; i <= kGrid; ++i) {
        QString text = kFormula;
        const QString value = FloatToStr(-3 + i * step);
        // Repeats until no X is left. The break ends the loop when a substitution changes nothing,
        // since a remaining X would otherwise keep it running forever.
        while (text.contains(u'X')) {
            const QString next = SubstituteVariable(QStringLiteral("X"), text, value);
            if (next == text) break;
            text = next;
        }
        for (int j = 0; j <= kGrid; ++j) {
            const auto z = static_cast<double>(EvaluateFormula(text, 0, -3 + j * step));
            // Column by column: i = 1, j = 0 lands at index 51. The caller must pass a vector of
            // at least 2,601 elements, as nothing here resizes it.
            values[static_cast<std::size_t>(i * (kGrid + 1) + j)] = z;
            sum += z;
        }
    }
    // The sum gives the benchmark one result that depends on every evaluation.
    return sum;
}

void BuildScene() {
    using namespace kv;
    RotationStep3D = 1;
    const ScenePicture picture{kWidth, kHeight, &Picture.Canvas()};
    BuildScaleFrame(picture);
    BuildFrameBox(picture);
    BuildCoordinateAxes(picture);
    std::vector<double> z(static_cast<std::size_t>((kGrid + 1) * (kGrid + 1)));
    EvaluateGrid(z);
    BeginSceneBuild();
    // There are 50 * 51 segments in each of the two directions, so 5,100, plus one extra element
    // at the end that the projection loop leaves out. A change to the loops below must keep this
    // count in step.
    Surface.assign(static_cast<std::size_t>(2 * kGrid * (kGrid + 1) + 1), TSegment3D{});
    // The net is laid over -2..2 in steps of 0.08, while the heights were computed over -3..3 in
    // steps of 0.12; node 50 stands at 2 and carries the height for 3.
    const double step = 4.0 / kGrid;
    auto at = [&](int i, int j) { return z[static_cast<std::size_t>(i * (kGrid + 1) + j)]; };
    for (int i = 0; i <= kGrid; ++i) {
        for (int j = 0; j <= kGrid; ++j) {
            const double x = -2 + i * step, y = -2 + j * step;
            // The height goes in as the second coordinate and y as the third. The two conditions
            // stop at the last row and column, where at() would have no neighbour; node (50, 50)
            // adds no segment.
            if (j < kGrid) AppendSegment(Surface, x, at(i, j), y, x, at(i, j + 1), y + step);
            if (i < kGrid) AppendSegment(Surface, x, at(i, j), y, x + step, at(i + 1, j), y);
        }
    }
    FinishSceneBuild(picture, {SegmentSpan(Surface)});
    Graph3DFrameStyle = 3;
    Graph3DShowScaling = 1;
    Graph3DShowCoordAxes = 1;
    AxisLabelRange = 3;
    Graph3DFrameFillColor = 0x808000;
    Graph3DFrameColor2 = 0;
    Graph3DTextColor = 0xFFFFFF;
}

void TurnScene() {
    using namespace kv;
    for (SegmentSpan a : {SegmentSpan(ScaleFrameSegments), SegmentSpan(AxesSegments), SegmentSpan(Surface)}) {
        RotateSegments(a, 1, 1, 0);
    }
}

void DrawScene() {
    using namespace kv;
    Canvas& canvas = Picture.Canvas();
    canvas.Brush.SetColor(0x804000);
    canvas.FillRect(0, 0, kWidth, kHeight);
    // A global switch that is on just for the scale frame; it must be back at 0 before the surface
    // and the axes are drawn.
    Graph3DFramePass = 1;
    DrawSegmentLines(Picture, Graph3DFrameColor, ScaleFrameSegments);
    Graph3DFramePass = 0;
    DrawSegmentLines(Picture, 0xFFFFFF, Surface);
    DrawSegmentLines(Picture, 0xC0C0C0, AxesSegments);
}

void BM_EvaluateSurface(benchmark::State& state) {
    // Allocated outside the timed loop, so that only the evaluation is measured.
    std::vector<double> z(static_cast<std::size_t>((kGrid + 1) * (kGrid + 1)));
    for (auto _ : state) benchmark::DoNotOptimize(EvaluateGrid(z));
}

void BM_TurnScene(benchmark::State& state) {
    for (auto _ : state) TurnScene();
}

void BM_ProjectScene(benchmark::State& state) {
    using namespace kv;
    for (auto _ : state) {
        for (SegmentSpan a : {SegmentSpan(ScaleFrameSegments), SegmentSpan(AxesSegments), SegmentSpan(Surface)}) {
            // Stops one before the end to skip the extra last element; writing i + 1 < size also
            // keeps an empty array from wrapping around, as size - 1 would.
            for (std::size_t i = 0; i + 1 < a.size(); ++i) ProjectSegment(a[i]);
        }
        benchmark::DoNotOptimize(Surface[0].ScreenX1);
    }
}

void BM_DrawScene(benchmark::State& state) {
    for (auto _ : state) DrawScene();
}

void BM_RotationFrame(benchmark::State& state) {
    for (auto _ : state) {
        TurnScene();
        DrawScene();
    }
    // kIsRate divides the count by the measured time: 500 iterations in 2 s show as 250 frames/s.
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The construction workbench: a scene of 200 objects, every kind in turn,
// built as a change builds it (twice) and turned frame by frame.
constexpr int kObjects = 200;

void MakeObjects() {
    using namespace kv;
    ResetObjectStore3D();
    const char* kinds[] = {"PKT", "TXT", "STR", "DRE", "PYR", "QUA", "VIE", "ELL", "KRE", "KUG", "ZYL", "HOH", "KEG"};
    for (int i = 0; i < kObjects; ++i) {
        // The 13 must match the length of the list above. 200 objects make 15 full rounds and 5
        // more, so the first five kinds get 16 objects and the others 15.
        const QString code = QString::fromLatin1(kinds[i % 13]);
        const std::int32_t n = CreateObject3D(code);
        // The lambda has to stay generic: only with a dependent record type does a missing field
        // drop its branch instead of failing to compile.
        WithObjectArray3D(code, [&](auto& array, std::int32_t&) {
            auto& r = array[static_cast<std::size_t>(n)];
            r.Color = 0x00FFFFFF - i * 1000;
            if constexpr (requires { r.Radius; }) r.Radius = 0.5 + i % 3;
            if constexpr (requires { r.Height; }) r.Height = 1 + i % 2;
            // One probed field stands for its whole group: a record that has A must have B as
            // well.
            if constexpr (requires { r.A; }) r.A = 1, r.B = 2;
            if constexpr (requires { r.DeltaX; }) r.DeltaX = 1, r.DeltaY = 2, r.DeltaZ = 3;
            if constexpr (requires { r.Alpha; }) r.Alpha = i, r.Beta = 2 * i;
            // Spreads the objects over a grid: i = 27 gives X = 2, Y = -3, Z = 3. From i = 100 on,
            // X and Y repeat.
            if constexpr (requires { r.X; }) r.X = i % 10 - 5, r.Y = (i / 10) % 10 - 5, r.Z = i % 7 - 3;
            if constexpr (requires { r.BX; }) r.BX = 3, r.BY = -2;
            if constexpr (requires { r.CX; }) r.CZ = 4;
            if constexpr (requires { r.FontSize; }) {
                SetRecordText(r.Text, QStringLiteral("P%1").arg(i));
                SetRecordText(r.FontName, QStringLiteral("Arial"));
                r.FontSize = 10;
            }
        });
    }
}

void BuildObjects() {
    using namespace kv;
    SceneKind = 305;
    SceneScale = 1;
    const ScenePicture picture{kWidth, kHeight, &Picture.Canvas()};
    BuildObjectsSceneFor(picture);
    BuildObjectsSceneFor(picture);
}

void BM_ObjectsSceneBuild(benchmark::State& state) {
    for (auto _ : state) BuildObjects();
    state.counters["segments"] = static_cast<double>(kv::SolidsSceneSegments.size() - 1);
}

void BM_ObjectsRotationFrame(benchmark::State& state) {
    using namespace kv;
    // Built here, outside the timing, so the benchmark also works when a filter leaves out
    // BM_ObjectsSceneBuild.
    BuildObjects();
    for (auto _ : state) {
        RotateSegments(SolidsSceneSegments, 1, 1, 0);
        Canvas& canvas = Picture.Canvas();
        canvas.Brush.SetColor(0x804000);
        canvas.FillRect(0, 0, kWidth, kHeight);
        DrawObjectSegments(Picture, 0, SolidsSceneSegments);
    }
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_EvaluateSurface)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurnScene)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProjectScene)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawScene)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RotationFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ObjectsSceneBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ObjectsRotationFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Must come before the application object, which picks its platform plugin when constructed; a
    // platform already set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The size has to be set before BuildScene, which hands out this picture's canvas together
    // with the same width and height.
    Picture.SetSize(kWidth, kHeight);
    BuildScene();
    // Fills the object store once; the two object benchmarks build their scene from it.
    MakeObjects();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
