// One frame of the 3D window's rotation loop: a 50 x 50 surface with the
// frame box and the axes, turned by one step and painted at 1600 x 1000,
// beside the parts of that frame: evaluating the surface (done once per
// build, never per frame), projecting its segments, and the whole frame.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCryptographicHash>
#include <cstdio>
#include <QTemporaryFile>

#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "core/formula/FormulaText.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Controls.h"
#include "topics/forms3d/ExplicitSurfaceScene.h"
#include "topics/forms3d/ExplicitSurfacesWindow.h"
#include "view3d/builders/ExplicitSurfaceState.h"
#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/Projection.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DPictureWindow.h"
#include "view3d/window/View3DWindow.h"

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1000;
constexpr int kGrid = 50;   // intervals per direction
const QString kFormula = QStringLiteral("(5*SIN((X^2+Y^2)/2)/(X^2+Y^2))+SIN(X)+Y/2");

// The 51 x 51 grid values of the surface over -5..5, as the builders evaluate
// them: X put into the text once per column, Y passed to the evaluator.
std::vector<double> EvaluateGrid() {
    using namespace kv;
    std::vector<double> z((kGrid + 1) * (kGrid + 1));
    const double step = 10.0 / kGrid;
    for (int i = 0; i <= kGrid; ++i) {
        QString text = kFormula;
        const QString x = FloatToStr(-5 + i * step);
        while (text.contains(u'X')) text = SubstituteVariable(QStringLiteral("X"), text, x);
        ReuseBracketCount = 0;
        for (int j = 0; j <= kGrid; ++j) {
            z[static_cast<std::size_t>(i * (kGrid + 1) + j)] = static_cast<double>(EvaluateFormula(text, 0, -5 + j * step));
            ++ReuseBracketCount;
        }
    }
    return z;
}

// The grid as segments of the fine surface array, in engine units.
void FillSurface(const std::vector<double>& z) {
    using namespace kv;
    SurfaceFineSegments.assign(2 * kGrid * (kGrid + 1) + 1, TSegment3D{});
    SegmentCount = 0;
    const double s = 2.0 / 5;
    const double step = 10.0 / kGrid;
    auto at = [&z](int i, int j) { return z[static_cast<std::size_t>(i * (kGrid + 1) + j)]; };
    for (int i = 0; i <= kGrid; ++i) {
        for (int j = 0; j <= kGrid; ++j) {
            const double x = -5 + i * step, y = -5 + j * step;
            if (j < kGrid)
                AppendSegment(SurfaceFineSegments, x * s, at(i, j) * s, y * s, x * s, at(i, j + 1) * s, (y + step) * s);
            if (i < kGrid)
                AppendSegment(SurfaceFineSegments, x * s, at(i, j) * s, y * s, (x + step) * s, at(i + 1, j) * s, y * s);
        }
    }
    ScaleSegments(SurfaceFineSegments, 80.0);
}

void SetUpScene() {
    using namespace kv;
    SetMessageBoxHandler([](const MessageBoxRequest&) { return mrOk; });
    BuildMessageCatalogue();
    SetScreenOverride(ScreenMetrics{kWidth, kHeight, 32, 96});
    RadianMode = 1;
    Graph3DBackColor1 = 0xFF8000;
    Graph3DBackColor2 = 0;
    Graph3DFrameColor = 0xFFFFFF;
    Graph3DFrameStyle = 2;   // the frame box
    Graph3DFrameOn = 1;
    Graph3DShowCoordAxes = 1;
    Graph3DScaleColor = 0xC0C0C0;
    Graph3DObjectColor1 = 0xFFFFFF;
    CreateFormIfNeeded(gExplicitSurfacesWindow);
    gExplicitSurfacesWindow->Ed_Formel->SetText(kFormula);
    gExplicitSurfacesWindow->Rb_Fein->SetChecked(true);
    ExplicitSurfaceSceneInput = gExplicitSurfacesWindow->SceneOfWindow();   // what its Graph command hands over
    SurfaceGrid = 3;
    SurfaceRange = AxisLabelRange = 5;
    SceneKind = 101;
    CreateFormIfNeeded(gView3DWindow);
    gView3DWindow->Show();
    SceneBackBitmap = std::make_unique<Bitmap>(kWidth, kHeight);
    QCoreApplication::processEvents();
    LoopRunning3D = 0;   // the benchmark runs the passes itself
    const ScenePicture picture{kWidth, kHeight, nullptr};
    BuildScaleFrame(picture);
    BuildFrameBox(picture);
    BuildCoordinateAxes(picture);
    FillSurface(EvaluateGrid());
    LoopRunning3D = 1;
    RotationCommand3D = 3;   // turn about the vertical axis
}

void BM_EvaluateSurface50x50(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(EvaluateGrid());
}

void BM_ProjectFrame(benchmark::State& state) {
    using namespace kv;
    for (auto _ : state) {
        for (SegmentSpan a : {SegmentSpan(FrameBoxSegments), SegmentSpan(AxesSegments), SegmentSpan(SurfaceFineSegments)})
            for (std::size_t k = 0; k < ProcessedCount(a); ++k) ProjectSegment(a[k]);
    }
}

void BM_PaintFrame(benchmark::State& state) {
    for (auto _ : state) kv::gView3DWindow->PaintLoopFrame();
}

void BM_RotationFrame(benchmark::State& state) {
    for (auto _ : state) kv::gView3DWindow->RotationPass();
    state.counters["width"] = kv::SceneBackBitmap->Width();
    state.counters["height"] = kv::SceneBackBitmap->Height();
    state.counters["picture"] = kv::gView3DPictureWindow->Width() * 10000.0 + kv::gView3DPictureWindow->Height();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// A checksum of the picture the window built and painted on its first
// paint, of its picture caption, and of the picture after five turning
// passes, to compare two builds for identical pixels.
void PrintPictureChecksum() {
    using namespace kv;
    QCryptographicHash hash(QCryptographicHash::Sha1);
    auto add = [&hash](const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4));
    };
    add(SceneBackBitmap->Image());
    hash.addData(gView3DPictureWindow->Caption().toUtf8());
    if (!qEnvironmentVariableIsEmpty("KV_BENCH_PICTURE")) SceneBackBitmap->Image().save(qEnvironmentVariable("KV_BENCH_PICTURE"));
    for (int k = 0; k < 5; ++k) gView3DWindow->RotationPass();
    add(SceneBackBitmap->Image());
    std::puts((QByteArrayLiteral("picture checksum ") + hash.result().toHex()).constData());
}

BENCHMARK(BM_EvaluateSurface50x50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProjectFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RotationFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // An offscreen screen of the benchmark's size, so that the maximized picture window fills it.
    QTemporaryFile screen;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && screen.open()) {
        screen.write("{ \"screens\": [ { \"name\": \"bench\", \"x\": 0, \"y\": 0, \"width\": 1600, "
                     "\"height\": 1000, \"logicalDpiX\": 96, \"logicalDpiY\": 96 } ] }");
        screen.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toLocal8Bit());
    }
    QApplication app(argc, argv);
    SetUpScene();
    PrintPictureChecksum();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
