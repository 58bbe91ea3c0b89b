// One drag step of a corner and one slider step of the interactive affine
// maps (to the finished picture) on a graph of 1600 x 1000 pixels, against
// one full repaint of the same graph.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "SideBySide.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/Unit2.h"
#include "objects2d/editing/ObjectList.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/graph-modes/Unit321.h"

namespace {

constexpr int kPlotWidth = 1600;
constexpr int kPlotHeight = 1000;

// The state the menu command leaves, on a view of -20..20 by -12.5..12.5.
void SetUpGraph() {
    using namespace kv;
    SetMessageBoxHandler([](const MessageBoxRequest&) { return mrOk; });
    BuildMessageCatalogue();
    CreateGraphPictureLayers();
    ObjectNames = std::make_unique<QStringList>();
    TopicGraphStyle& record = GraphStyles[kModeAffineMaps + 52];
    record.KoordZeig = record.KoordSkal = record.RasterZeig = record.KoordBeschr = 1;
    GraphMainColor = clWhite;
    GraphPenColor = clSilver;
    GraphFontSize = 8;
    GraphStepWidth = 1;
    TopicFormOpen = 1;
    PickersEnabled = 1;
    GraphMode = kModeAffineMaps;
    GraphStyleIndex = kModeAffineMaps + 52;
    TopicRedrawByMausOperation = 1;
    GraphShowText = 1;
    GraphFormulaListMode = 1;
    RadianMode = 1;
    GraphFormulaList = std::make_unique<QStringList>(QStringList{"(X)"});
    GraphItemList = std::make_unique<QStringList>(QStringList{"0"});
    CreateFormIfNeeded(Form2);
    Form2->Show();
    QCoreApplication::processEvents();
    Form2->resize(kPlotWidth + 120, kPlotHeight + 160);
    QCoreApplication::processEvents();
    Form2->Pb_PaintBox1->SetBounds(0, PaintBoxReserve + 24, kPlotWidth + 80, kPlotHeight + 40);
    Form2->Pb_PaintBox2->SetBounds(45, PaintBoxReserve + 24, kPlotWidth, kPlotHeight);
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
    SetAffineDemoPolygon(4);
    PointCount = 4;
    CreateFormIfNeeded(Form321);
    Form2->PaintGraph(Form2->Pb_PaintBox1);
}

void RepaintOnce() {
    kv::Form2->PaintGraph(kv::Form2->Pb_PaintBox1);
}

// The first corner grabbed and moved one step, back and forth.
void DragStepOnce() {
    using namespace kv;
    static int step = 0;
    GrabbedPoint = 1;
    const int x = 45 + kPlotWidth / 2 - 150 + (step++ % 300);
    Form2->Pb_PaintBox1MouseMove(Form2->Pb_PaintBox1, 0, x, PointPickers[1].y());
    Form2->EndPaintBoxCanvases();
}

// The slider of a11 moved one step, back and forth.
void SliderStepOnce() {
    using namespace kv;
    static int step = 0;
    Form321->ScrollBar1->SetPosition(-50 + (step++ % 200));
    Form2->EndPaintBoxCanvases();
}

void BM_SliderStep(benchmark::State& state) {
    for (auto _ : state) SliderStepOnce();
}

void BM_DragStep(benchmark::State& state) {
    for (auto _ : state) DragStepOnce();
}

void BM_FullRepaint(benchmark::State& state) {
    for (auto _ : state) RepaintOnce();
}


BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SliderStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUpGraph();
    kv::bench::PrintStepAgainstRepaint(25, "drag step", DragStepOnce, RepaintOnce);
    kv::bench::PrintStepAgainstRepaint(25, "slider step", SliderStepOnce, RepaintOnce);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
