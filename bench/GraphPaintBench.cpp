// A full repaint of the graph window with eight formulas on a plot of
// 1600 x 1000 pixels, against evaluating the same points alone: what the
// painting adds to the evaluation.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "SideBySide.h"
#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/modes/Unit1.h"
#include "graph2d/painters/PainterState.h"
#include "graph2d/window/CompositeLayer.h"
#include "graph2d/window/GraphAppearance.h"
#include "graph2d/window/GraphLayers.h"
#include "graph2d/window/GraphState.h"
#include "graph2d/window/Unit2.h"
#include "graph2d/window/ViewMapping.h"
#include "objects2d/editing/ObjectList.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Bitmap.h"

namespace {

constexpr int kPlotWidth = 1600;
constexpr int kPlotHeight = 1000;
const QStringList kFormulas = {"X/10",    "2*SIN(X)",    "3-X^2/50",    "-2+COS(X/3)",
                               "1/X",     "SQRT(X)/2",   "-SQRT(-X)/2", "ABS(X)/6-4"};

// The state the function plotting form leaves before it opens the graph
// window, on a view of -30..30 by -5..5.
void SetUpGraph() {
    using namespace kv;
    SetMessageBoxHandler([](const MessageBoxRequest&) { return mrOk; });
    BuildMessageCatalogue();
    CreateGraphPictureLayers();
    ObjectNames = std::make_unique<QStringList>();
    TopicGraphStyle& record = GraphStyles[0];
    record.KoordZeig = record.KoordSkal = record.RasterZeig = record.KoordBeschr = 1;
    const TColor colours[8] = {clRed, clBlue, clFuchsia, clNavy, clMaroon, clTeal, clOlive, clPurple};
    for (int k = 0; k < 8; ++k) record.Colors[k] = colours[k];
    GraphMainColor = clWhite;   // the program's default background
    GraphPenColor = clSilver;
    GraphFontSize = 8;
    GraphShowValues = 1;
    PickersEnabled = GraphMarginLayout = 1;
    GraphShowText = 1;
    GraphFormulaListMode = 1;
    RadianMode = 1;
    GraphFormulaList = std::make_unique<QStringList>(kFormulas);
    GraphItemList = std::make_unique<QStringList>(QStringList{"0", "1", "2", "3", "4", "5", "6", "7"});

    CreateFormIfNeeded(Form1);
    for (int n = 0; n < 8; ++n) Form1->FormulaEdit(n)->SetText(kFormulas[n]);
    CreateFormIfNeeded(Form2);
    // A curve point at every pixel column; the graph window takes its step
    // from the settings when it is made, so the step is set after that.
    GraphStepWidth = 1;
    // Shown, as a repaint on the screen also refreshes the visible graph area.
    Form2->Show();
    QCoreApplication::processEvents();
    Form2->resize(kPlotWidth + 120, kPlotHeight + 160);
    QCoreApplication::processEvents();
    Form2->Pb_PaintBox1->SetBounds(0, PaintBoxReserve + 24, kPlotWidth + 80, kPlotHeight + 40);
    PaintBoxWidth = kPlotWidth + 80;
    PaintBoxHeight = kPlotHeight + 40;
    for (Bitmap* layer : {GraphPicture.get(), GraphObjectLayer.get(), GraphCurveLayer.get(), GraphAuxLayer.get(),
                          GraphComposite.get(), TopicLayer.get(), TextLayer.get()})
        layer->SetSize(PaintBoxWidth, PaintBoxHeight);
    PlotWidth = kPlotWidth;
    PlotHeight = kPlotHeight;
    SetViewRange(-30, 30, -5, 5);
    ViewYTop = ViewYMax;
    ViewScaleX = (ViewXMax - ViewXMin) / PlotWidth;
    ViewScaleY = (ViewYMax - ViewYMin) / PlotHeight;
}

// The pixel columns the plotting loop takes, one step of GraphStepWidth
// pixels apart, handed to take in turn.
template <class Take>
void ForEachPlottedColumn(Take take) {
    const long double step = kv::GraphStepWidth;
    for (long double px = 0; px <= kv::PlotWidth + 2; px += step) take(px);
}

// The evaluations of one repaint: every formula at the points the plotting loop takes.
void EvaluateOnce() {
    using namespace kv;
    for (const QString& formula : kFormulas) {
        ReuseBracketCount = 0;
        ForEachPlottedColumn([&formula](long double px) {
            benchmark::DoNotOptimize(EvaluateFormula(formula, 0, px * ViewScaleX + ViewXMin));
            ++ReuseBracketCount;
        });
    }
}

void RepaintOnce() {
    kv::Form2->PaintGraph(kv::Form2->Pb_PaintBox1);
}

// The whole-picture work of a repaint without its axes, curves and texts:
// the picture is cleared, shown on the screen four rows lower, and the
// screen is copied back into other pixels, as the auxiliary layer keeps the
// picture's pixels from before the curves. Three pictures of the graph area's
// size, as in the repaint; every repaint on these layers costs at least this.
struct WholePictures {
    kv::Bitmap pictures[2], screen;
    int current = 0;
};
WholePictures& Pictures() {
    static WholePictures pictures;
    if (pictures.screen.Empty())
        for (kv::Bitmap* b : {&pictures.pictures[0], &pictures.pictures[1], &pictures.screen})
            b->SetSize(kv::PaintBoxWidth, kv::PaintBoxHeight);
    return pictures;
}

void WholePicturePassesOnce() {
    using namespace kv;
    WholePictures& p = Pictures();
    Bitmap& picture = p.pictures[p.current];
    Bitmap& copy = p.pictures[1 - p.current];
    picture.Canvas().FillSolid(0, 0, picture.Width(), picture.Height(), GraphMainColor);
    p.screen.Canvas().CombineImage(0, 4, picture.Image(), RasterOp::SrcCopy);
    copy.Canvas().CombineImage(0, -4, p.screen.Image(), RasterOp::SrcCopy);
    for (Bitmap* b : {&picture, &copy, &p.screen}) b->Canvas().End();
    p.current = 1 - p.current;
}

void BM_EvaluateOnly(benchmark::State& state) {
    for (auto _ : state) EvaluateOnce();
}

void BM_FullRepaint(benchmark::State& state) {
    for (auto _ : state) RepaintOnce();
}

void BM_WholePicturePasses(benchmark::State& state) {
    for (auto _ : state) WholePicturePassesOnce();
}

// Both measured in turn, many times, so that the load of a shared machine
// falls on both alike; the medians and their ratio are printed.
void SideBySide(int rounds) {
    const kv::bench::Medians m = kv::bench::SideBySideMedians(rounds, EvaluateOnce, RepaintOnce);
    const double e = m.first, r = m.second;
    int points = 0;
    ForEachPlottedColumn([&points](long double) { ++points; });
    const QString line = kv::Format(
        QStringLiteral("side by side, %d rounds, a point every %d px (%d per formula): evaluation %.2f ms, full "
                       "repaint %.2f ms (medians), ratio %.2f"),
        {rounds, static_cast<int>(kv::GraphStepWidth), points, e, r, r / e});
    std::puts(line.toUtf8().constData());
    const kv::bench::Medians passes = kv::bench::SideBySideMedians(rounds, EvaluateOnce, WholePicturePassesOnce);
    const QString floor = kv::Format(
        QStringLiteral("side by side, %d rounds: evaluation %.2f ms, the three whole-picture passes alone %.2f ms "
                       "(medians), %.2f of the evaluation"),
        {rounds, passes.first, passes.second, passes.second / passes.first});
    std::puts(floor.toUtf8().constData());
}

// A checksum of the screen's graph area and of every layer, to compare two
// builds for identical pixels.
void PrintPictureChecksum() {
    using namespace kv;
    RepaintOnce();
    Form2->EndPaintBoxCanvases();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    auto add = [&hash](const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4));
    };
    if (const QImage* screen = Form2->Pb_PaintBox1->HostImage()) add(*screen);
    // The curve and auxiliary layers and the composite picture are read
    // through their accessors, which make a copy still due.
    for (Bitmap* layer : {GraphPicture.get(), GraphObjectLayer.get(), CurveLayer(), AuxLayer(), Composite(),
                          TopicLayer.get(), TextLayer.get()}) {
        layer->Canvas().End();
        add(layer->Image());
    }
    std::puts((QByteArrayLiteral("picture checksum ") + hash.result().toHex()).constData());
}

BENCHMARK(BM_EvaluateOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholePicturePasses)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUpGraph();
    PrintPictureChecksum();
    SideBySide(25);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
