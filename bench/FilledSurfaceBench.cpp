// Turning a filled 50 x 50 surface in the filled surface view, frame by
// frame at 1600 x 1000, side by side with the lattice model of the same
// surface turned in the 3D window's rotation loop: frames per second of each.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryFile>
#include <cstdio>

#include "SideBySide.h"
#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "core/formula/FormulaText.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Screen.h"
#include "platform/plot3d/SurfacePlot3D.h"
#include "platform/ui/Controls.h"
#include "topics/forms3d/ExplicitSurfaceScene.h"
#include "topics/forms3d/ExplicitSurfacesWindow.h"
#include "topics/forms3d/FilledSurfacesWindow.h"
#include "topics/forms3d/FilledSurfaceView.h"
#include "view3d/builders/ExplicitSurfaceState.h"
#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DPictureWindow.h"
#include "view3d/window/View3DWindow.h"

namespace {

// Sets up two models of one formula surface in the program's global windows and arrays, then times
// a rotated frame of each. SetUpLattice and SetUpFilled have to run first, since the frame
// functions take no arguments and work on what the set-up left behind. main measures both in
// alternation for one printed line, then hands the same two functions to the benchmark library for
// separate runs.
constexpr int kWidth = 1600;
constexpr int kHeight = 1000;
constexpr int kGrid = 50;
const QString kFormula = QStringLiteral("(5*SIN((X^2+Y^2)/2)/(X^2+Y^2))+SIN(X)+Y/2");

// Null until SetUpFilled; each FilledFrame then draws into this same image, so no image allocation
// falls into the timing.
QImage* gFrame = nullptr;

// The lattice model: the 51 x 51 grid values over -5..5 as segments of the
// fine surface array, as the 3D window's builder leaves them.
void SetUpLattice() {
    using namespace kv;
    Graph3DBackColor1 = 0xFF8000;
    Graph3DBackColor2 = 0;
    Graph3DFrameColor = 0xFFFFFF;
    Graph3DFrameStyle = 2;
    Graph3DFrameOn = 1;
    Graph3DShowCoordAxes = 1;
    Graph3DScaleColor = 0xC0C0C0;
    Graph3DObjectColor1 = 0xFFFFFF;
    // The form must exist before its fields are set, and the formula and Rb_Fein are set before
    // SceneOfWindow is taken from it.
    CreateFormIfNeeded(gExplicitSurfacesWindow);
    gExplicitSurfacesWindow->Ed_Formel->SetText(kFormula);
    gExplicitSurfacesWindow->Rb_Fein->SetChecked(true);
    ExplicitSurfaceSceneInput = gExplicitSurfacesWindow->SceneOfWindow();
    SurfaceGrid = 3;
    // Has to agree with the span -5..5 that s, step and the loops below have written into them.
    SurfaceRange = AxisLabelRange = 5;
    SceneKind = 101;
    CreateFormIfNeeded(gView3DWindow);
    gView3DWindow->Show();
    SceneBackBitmap = std::make_unique<Bitmap>(kWidth, kHeight);
    // Handles the events pending from Show here, outside the timed frames.
    QCoreApplication::processEvents();
    LoopRunning3D = 0;
    const ScenePicture picture{kWidth, kHeight, nullptr};
    BuildScaleFrame(picture);
    BuildFrameBox(picture);
    BuildCoordinateAxes(picture);
    // 51 lines of 50 segments in each of two directions make 5100; the array has one entry more,
    // 5101.
    SurfaceFineSegments.assign(2 * kGrid * (kGrid + 1) + 1, TSegment3D{});
    SegmentCount = 0;
    // s maps -5..5 to -2..2, heights included, so the proportions stay; step is 0.2.
    const double s = 2.0 / 5, step = 10.0 / kGrid;
    // Each height is computed once and kept, as up to four segments meet at a node. Row i holds
    // one x: node (2, 3) is at 2 * 51 + 3 = 105.
    std::vector<double> z((kGrid + 1) * (kGrid + 1));
    for (int i = 0; i <= kGrid; ++i) {
        QString text = kFormula;
        // The evaluation below is handed only y, so x goes into the text as a number, once per
        // row. The loop ends when no capital X is left; a function name containing X would keep it
        // running.
        const QString x = FloatToStr(-5 + i * step);
        while (text.contains(u'X')) text = SubstituteVariable(QStringLiteral("X"), text, x);
        for (int j = 0; j <= kGrid; ++j)
            z[static_cast<std::size_t>(i * (kGrid + 1) + j)] = static_cast<double>(EvaluateFormula(text, 0, -5 + j * step));
    }
    auto at = [&z](int i, int j) { return z[static_cast<std::size_t>(i * (kGrid + 1) + j)]; };
    for (int i = 0; i <= kGrid; ++i) {
        for (int j = 0; j <= kGrid; ++j) {
            const double x = -5 + i * step, y = -5 + j * step;
            // A node is joined only to its next neighbours, so no segment appears twice. The last
            // row and column lack one neighbour, and node (50, 50) adds nothing. The height is the
            // second coordinate, y the third.
            if (j < kGrid)
                AppendSegment(SurfaceFineSegments, x * s, at(i, j) * s, y * s, x * s, at(i, j + 1) * s, (y + step) * s);
            if (i < kGrid)
                AppendSegment(SurfaceFineSegments, x * s, at(i, j) * s, y * s, (x + step) * s, at(i + 1, j) * s, y * s);
        }
    }
    ScaleSegments(SurfaceFineSegments, 80.0);
    LoopRunning3D = 1;
    RotationCommand3D = 3;   // turn about the vertical axis
}

// The filled view of the same formula and range with a 50 x 50 grid.
void SetUpFilled() {
    using namespace kv;
    CreateFormIfNeeded(gFilledSurfacesWindow);
    gFilledSurfacesWindow->Ed_Formel->SetText(kFormula);
    gFilledSurfacesWindow->Edit2->SetText(QStringLiteral("5"));
    gFilledSurfacesWindow->Edit3->SetText(QStringLiteral("5"));
    CreateFormIfNeeded(gFilledSurfaceView);
    // Set before FillSurfaceGrid, like the formula and range above.
    gFilledSurfaceView->GridCountX = gFilledSurfaceView->GridCountY = kGrid;
    gFilledSurfaceView->FillSurfaceGrid();
    gFilledSurfaceView->Plot3D1->resize(kWidth, kHeight);
    gFilledSurfaceView->Plot3D1->Settings.CentX = kWidth / 2;
    gFilledSurfaceView->Plot3D1->Settings.CentY = kHeight / 2;
    gFrame = new QImage(kWidth, kHeight, QImage::Format_RGB32);
}

// One frame of each: the automatic rotation's step and the picture.
void FilledFrame() {
    // Calling the timer's handler directly gives one rotation step per frame, independent of any
    // timer interval.
    kv::gFilledSurfaceView->Timer1Timer(nullptr);
    kv::gFilledSurfaceView->Plot3D1->Render(*gFrame);
}
void LatticeFrame() { kv::gView3DWindow->RotationPass(); }

void BM_FilledSurfaceFrame50x50(benchmark::State& state) {
    for (auto _ : state) FilledFrame();
    // A rate counter is divided by the measured time, processor time by default: 20 iterations in
    // 0.5 s give 40.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // 50 points a side enclose 49 x 49 = 2401 cells, whereas the lattice has 50 steps a side.
    state.counters["cells"] = (kGrid - 1) * (kGrid - 1);
}

void BM_LatticeFrame50x50(benchmark::State& state) {
    for (auto _ : state) LatticeFrame();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_FilledSurfaceFrame50x50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LatticeFrame50x50)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Declared before app, so it is destroyed, and its file removed, only after the application.
    QTemporaryFile screen;
    // A platform chosen by the caller is kept. If the file can't be opened, the variable stays
    // unset and Qt picks its default.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && screen.open()) {
        screen.write("{ \"screens\": [ { \"name\": \"bench\", \"x\": 0, \"y\": 0, \"width\": 1600, "
                     "\"height\": 1000, \"logicalDpiX\": 96, \"logicalDpiY\": 96 } ] }");
        // Writes are buffered; without this the platform plugin, which opens the file by name,
        // could find it incomplete.
        screen.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toLocal8Bit());
    }
    // Reads QT_QPA_PLATFORM on construction, so the variable is set above; the windows need it to
    // exist.
    QApplication app(argc, argv);
    // Answers each message box at once, so none waits for a click.
    kv::SetMessageBoxHandler([](const kv::MessageBoxRequest&) { return kv::mrOk; });
    kv::BuildMessageCatalogue();
    kv::SetScreenOverride(kv::ScreenMetrics{kWidth, kHeight, 32, 96});
    // Must precede SetUpLattice, which already evaluates the formula's sines.
    kv::RadianMode = 1;
    SetUpLattice();
    SetUpFilled();
    // The medians are in milliseconds, so 1000 / m gives frames per second: 20 ms is 50.
    const kv::bench::Medians m = kv::bench::SideBySideMedians(60, FilledFrame, LatticeFrame);
    const QString line = kv::Format(
        QStringLiteral("side by side, 60 rounds at 1600 x 1000: filled 50 x 50 %.2f ms (%.1f frames/s), "
                       "lattice 50 x 50 %.2f ms (%.1f frames/s) (medians)"),
        {m.first, 1000.0 / m.first, m.second, 1000.0 / m.second});
    std::puts(line.toUtf8().constData());
    // Comes after the comparison, so a benchmark filter on the command line narrows only the runs
    // below.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
