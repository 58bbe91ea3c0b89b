// One drag step of a circle's centre (mouse move to finished picture) with
// 1,000 construction objects on a graph of 1600 x 1000 pixels, against one
// full repaint of the same graph.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <memory>

#include "SideBySide.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphWindow.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/mouse/ObjectPickers.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"

namespace {

// The size of the plot alone. SetUpGraph adds fixed margins to it for the window, the outer paint
// box and the layers, and DragStepOnce finds the middle of the plot from it.
constexpr int kPlotWidth = 1600;
constexpr int kPlotHeight = 1000;

// 250 each of points, lines through two points, circles and horizontal lines.
void BuildConstruction() {
    using namespace kv;
    ObjectNames = std::make_unique<QStringList>();
    ClearObjectStore();
    for (int n = 0; n < 250; ++n) {
        const double t = n * 0.1;
        std::int32_t i = BeginNewObject(kKindPKT);
        TPunkt& p = ObjectsPKT[static_cast<std::size_t>(i)];
        p.MainPointX = -15 + t;
        p.MainPointY = std::sin(t) * 8;
        p.Radius = 3;
        p.Filled = 1;
        ObjectNames->append(ObjectEntry(kKindPKT, i));
        i = BeginNewObject(kKindGSE);
        TGerade& g = ObjectsGSE[static_cast<std::size_t>(i)];
        g.PickerX[0] = -10 + t * 0.2, g.PickerY[0] = -5, g.PickerX[1] = 5, g.PickerY[1] = 5 - t * 0.2;
        g.PenWidth = 1;
        ObjectNames->append(ObjectEntry(kKindGSE, i));
        i = BeginNewObject(kKindKRE);
        TKreis& c = ObjectsKRE[static_cast<std::size_t>(i)];
        c.MainPointX = std::cos(t) * 6, c.MainPointY = std::sin(t) * 6, c.Radius = 1 + t * 0.05;
        // The side points lie right, above, left and below the centre at the distance of the
        // radius. For n = 0 the centre is (6, 0) and the radius 1, which gives (7, 0), (6, 1), (5,
        // 0) and (6, -1).
        const double xs[4] = {c.Radius, 0, -c.Radius, 0}, ys[4] = {0, c.Radius, 0, -c.Radius};
        for (int k = 0; k < 4; ++k) c.SidePointsX[k] = c.MainPointX + xs[k], c.SidePointsY[k] = c.MainPointY + ys[k];
        c.PenWidth = 1;
        ObjectNames->append(ObjectEntry(kKindKRE, i));
        i = BeginNewObject(kKindGHE);
        TGerade& h = ObjectsGHE[static_cast<std::size_t>(i)];
        h.PickerX[0] = -12 + t;
        h.PenWidth = 1;
        ObjectNames->append(ObjectEntry(kKindGHE, i));
    }
}

// The state the construction command leaves, on a view of -20..20 by -12.5..12.5.
void SetUpGraph() {
    using namespace kv;
    // Any message box is answered with No at once, so that no question can stop a run that nobody
    // attends.
    SetMessageBoxHandler([](const MessageBoxRequest&) { return mrNo; });
    BuildMessageCatalogue();
    CreateGraphPictureLayers();
    BuildConstruction();
    GraphMainColor = clWhite;
    TopicFormOpen = 0;
    PickersEnabled = 1;
    GraphMarginLayout = 0;
    GraphMode = kModeObjectConstruction;
    GraphStyleIndex = kStyleObjectConstruction;
    GraphShowText = 0;
    ObjectConstructionMode = 1;
    GraphItemList = std::make_unique<QStringList>(QStringList{"0"});
    CreateFormIfNeeded(gGraphWindow);
    gGraphWindow->Show();
    // The events of showing and of resizing are handled before the paint boxes get their bounds by
    // hand below.
    QCoreApplication::processEvents();
    gGraphWindow->resize(kPlotWidth + 120, kPlotHeight + 160);
    QCoreApplication::processEvents();
    gGraphWindow->Pb_PaintBox1->SetBounds(0, PaintBoxReserve + 24, kPlotWidth + 80, kPlotHeight + 40);
    // The inner box begins 45 pixels to the right of the outer one. Mouse positions are given in
    // the outer box, so the press below and DragStepOnce add the same 45 to x.
    gGraphWindow->Pb_PaintBox2->SetBounds(45, PaintBoxReserve + 24, kPlotWidth, kPlotHeight);
    PaintBoxWidth = kPlotWidth + 80;
    PaintBoxHeight = kPlotHeight + 40;
    // The layers take the size of the outer box, 1680 x 1040, and not that of the plot.
    for (Bitmap* layer : {GraphPicture.get(), GraphObjectLayer.get(), GraphCurveLayer.get(), GraphAuxLayer.get(),
                          GraphComposite.get(), TopicLayer.get(), TextLayer.get()})
        layer->SetSize(PaintBoxWidth, PaintBoxHeight);
    PlotWidth = kPlotWidth;
    PlotHeight = kPlotHeight;
    SetViewRange(-20, 20, -12.5, 12.5);
    ViewYTop = ViewYMax;
    // Needs the view range and the plot size set above: 40 / 1600 and 25 / 1000 both give 0.025
    // units a pixel.
    ViewScaleX = (ViewXMax - ViewXMin) / PlotWidth;
    ViewScaleY = (ViewYMax - ViewYMin) / PlotHeight;
    // Painted before the press below, which reads MainPickerX and MainPickerY of the first circle.
    // BuildConstruction does not set these two itself.
    gGraphWindow->PaintGraph(gGraphWindow->Pb_PaintBox1);
    // The first circle's centre is grabbed.
    gGraphWindow->Pb_PaintBox1MouseDown(gGraphWindow->Pb_PaintBox1, MouseButton::Left, 0, ObjectsKRE[0].MainPickerX + 45,
                                 ObjectsKRE[0].MainPickerY);
}

// The yardstick for the drag step: the same paint call that SetUpGraph makes, with no mouse event.
void RepaintOnce() {
    kv::gGraphWindow->PaintGraph(kv::gGraphWindow->Pb_PaintBox1);
}

// The grabbed centre moved one step, back and forth.
void DragStepOnce() {
    using namespace kv;
    // Counts on over all calls, in the side by side run and in the benchmark alike. x goes from
    // 845 to 1044 one pixel a call, then jumps back to 845, so successive calls do not ask for the
    // same position.
    static int step = 0;
    // Set anew before each move, so that the step drags the first circle whatever the calls in
    // between have left here.
    GrabbedCentreKRE = 0;
    const int x = 45 + kPlotWidth / 2 + (step++ % 200);
    gGraphWindow->Pb_PaintBox1MouseMove(gGraphWindow->Pb_PaintBox1, 0, x, kPlotHeight / 2);
    // Ending the canvases belongs to the step, so its cost is in the measured time.
    gGraphWindow->EndPaintBoxCanvases();
}

// Neither benchmark sets anything up. Both rely on the window, the objects and the grabbed circle
// that SetUpGraph leaves, so main must have called it before.
void BM_ObjectDragStep(benchmark::State& state) {
    for (auto _ : state) DragStepOnce();
}
void BM_ObjectFullRepaint(benchmark::State& state) {
    for (auto _ : state) RepaintOnce();
}
BENCHMARK(BM_ObjectDragStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ObjectFullRepaint)->Unit(benchmark::kMillisecond);

// Both measured in turn, so that the load of a shared machine falls on both.
void SideBySide(int rounds) {
    // The order of the functions decides the result: first is the drag step, second the repaint. A
    // ratio below 1 means that the step is cheaper, as 2 ms against 8 ms gives 0.25.
    const kv::bench::Medians m = kv::bench::SideBySideMedians(rounds, DragStepOnce, RepaintOnce);
    const QString line = kv::Format(
        QStringLiteral("side by side, %d rounds, 1000 objects: drag step %.2f ms, full repaint %.2f ms (medians), "
                       "ratio %.2f"),
        {rounds, m.first, m.second, m.first / m.second});
    std::puts(line.toUtf8().constData());
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUpGraph();
    // Runs before the benchmark flags are read, so its line is printed whatever filter is given.
    SideBySide(25);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
