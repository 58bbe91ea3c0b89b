// One drag step of a block member's picker with 2,000 construction objects
// in the block (mouse move to finished picture, the whole block moving
// along) on a graph of 1600 x 1000 pixels, against one full repaint of the
// same graph; and the group move alone.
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
#include "objects2d/mouse/GroupDrag.h"
#include "objects2d/mouse/ObjectPickers.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"

namespace {

constexpr int kPlotWidth = 1600;
constexpr int kPlotHeight = 1000;

// 500 each of points, line segments, circles and polygons of six points, all
// in the block "House".
void BuildConstruction() {
    using namespace kv;
    ObjectNames = std::make_unique<QStringList>();
    ClearObjectStore();
    auto inBlock = [](auto& r) {
        r.BlockMember = 1;
        r.BlockName.Set(QStringLiteral("House"));
    };
    for (int n = 0; n < 500; ++n) {
        const double t = n * 0.05;
        std::int32_t i = BeginNewObject(kKindPKT);
        TPunkt& p = ObjectsPKT[static_cast<std::size_t>(i)];
        p.MainPointX = -15 + t;
        p.MainPointY = std::sin(t) * 8;
        p.Radius = 3;
        p.Filled = 1;
        inBlock(p);
        ObjectNames->append(ObjectEntry(kKindPKT, i));
        i = BeginNewObject(kKindGSE);
        TGerade& g = ObjectsGSE[static_cast<std::size_t>(i)];
        g.PickerX[0] = -10 + t * 0.2, g.PickerY[0] = -5, g.PickerX[1] = 5, g.PickerY[1] = 5 - t * 0.2;
        g.PenWidth = 1;
        inBlock(g);
        ObjectNames->append(ObjectEntry(kKindGSE, i));
        i = BeginNewObject(kKindKRE);
        TKreis& c = ObjectsKRE[static_cast<std::size_t>(i)];
        c.MainPointX = std::cos(t) * 6, c.MainPointY = std::sin(t) * 6, c.Radius = 1 + t * 0.05;
        const double xs[4] = {c.Radius, 0, -c.Radius, 0}, ys[4] = {0, c.Radius, 0, -c.Radius};
        for (int k = 0; k < 4; ++k) c.SidePointsX[k] = c.MainPointX + xs[k], c.SidePointsY[k] = c.MainPointY + ys[k];
        c.PenWidth = 1;
        inBlock(c);
        ObjectNames->append(ObjectEntry(kKindKRE, i));
        i = BeginNewObject(kKindPLY);
        TPolygon& y = ObjectsPLY[static_cast<std::size_t>(i)];
        y.CountOfPoints = 6;
        for (int k = 0; k < 6; ++k) {
            y.PointsX[k] = y.PointPickerX[k] = 8 + std::cos(k) + t * 0.1;
            y.PointsY[k] = y.PointPickerY[k] = -6 + std::sin(k);
        }
        y.MainPointX = y.PointsX[0], y.MainPointY = y.PointsY[0];
        y.PenWidth = 1;
        inBlock(y);
        ObjectNames->append(ObjectEntry(kKindPLY, i));
    }
}

// The state the construction command leaves, on a view of -20..20 by -12.5..12.5.
void SetUpGraph() {
    using namespace kv;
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
    QCoreApplication::processEvents();
    gGraphWindow->resize(kPlotWidth + 120, kPlotHeight + 160);
    QCoreApplication::processEvents();
    gGraphWindow->Pb_PaintBox1->SetBounds(0, PaintBoxReserve + 24, kPlotWidth + 80, kPlotHeight + 40);
    gGraphWindow->Pb_PaintBox2->SetBounds(45, PaintBoxReserve + 24, kPlotWidth, kPlotHeight);
    PaintBoxWidth = kPlotWidth + 80;
    PaintBoxHeight = kPlotHeight + 40;
    for (Bitmap* layer : {GraphPicture.get(), GraphObjectLayer.get(), GraphCurveLayer.get(), GraphAuxLayer.get(),
                          GraphComposite.get(), TopicLayer.get(), TextLayer.get()})
        layer->SetSize(PaintBoxWidth, PaintBoxHeight);
    PlotWidth = kPlotWidth;
    PlotHeight = kPlotHeight;
    SetViewRange(-20, 20, -12.5, 12.5);
    ViewYTop = ViewYMax;
    ViewScaleX = (ViewXMax - ViewXMin) / PlotWidth;
    ViewScaleY = (ViewYMax - ViewYMin) / PlotHeight;
    gGraphWindow->PaintGraph(gGraphWindow->Pb_PaintBox1);
    // The first point's picker is grabbed: the press stores the block's offsets.
    gGraphWindow->Pb_PaintBox1MouseDown(gGraphWindow->Pb_PaintBox1, MouseButton::Left, 0, ObjectsPKT[0].MainPickerX + 45,
                                 ObjectsPKT[0].MainPickerY);
}

void RepaintOnce() {
    kv::gGraphWindow->PaintGraph(kv::gGraphWindow->Pb_PaintBox1);
}

// The grabbed point moved one step, back and forth; the block follows.
void DragStepOnce() {
    using namespace kv;
    static int step = 0;
    GrabbedPickerPKT = 0;
    const int x = 45 + kPlotWidth / 2 + (step++ % 200);
    gGraphWindow->Pb_PaintBox1MouseMove(gGraphWindow->Pb_PaintBox1, 0, x, kPlotHeight / 2);
    gGraphWindow->EndPaintBoxCanvases();
}

// The group move alone, as each drag step runs it after moving the grabbed point.
void GroupMoveOnce() {
    using namespace kv;
    static int step = 0;
    const TPunkt& p = ObjectsPKT[0];
    MoveDraggedGroup(p.MainPickerX + step % 7, p.MainPickerY, QStringLiteral("House"), p.MainPointX + 0.01 * (step % 7),
                     p.MainPointY);
    ++step;
}

void BM_BlockDragStep(benchmark::State& state) {
    for (auto _ : state) DragStepOnce();
}
void BM_BlockGroupMove(benchmark::State& state) {
    for (auto _ : state) GroupMoveOnce();
}
void BM_BlockFullRepaint(benchmark::State& state) {
    for (auto _ : state) RepaintOnce();
}
BENCHMARK(BM_BlockDragStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlockGroupMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BlockFullRepaint)->Unit(benchmark::kMillisecond);

// Both measured in turn, so that the load of a shared machine falls on both.
void SideBySide(int rounds) {
    const kv::bench::Medians m = kv::bench::SideBySideMedians(rounds, DragStepOnce, RepaintOnce);
    const QString line = kv::Format(
        QStringLiteral("side by side, %d rounds, 2000 objects in one block: drag step %.2f ms, full repaint %.2f ms (medians), "
                       "ratio %.2f"),
        {rounds, m.first, m.second, m.first / m.second});
    std::puts(line.toUtf8().constData());
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUpGraph();
    SideBySide(25);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
