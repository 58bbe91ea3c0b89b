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
#include "graph2d/painters/PlottingLoop.h"
#include "graph2d/state/CompositeLayer.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/PainterState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphTopics.h"
#include "graph2d/window/GraphWindow.h"
#include "objects2d/editing/ObjectList.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Bitmap.h"
#include "topics/calculus/FunctionsIWindow.h"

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

    CreateFormIfNeeded(gFunctionsIWindow);
    for (int n = 0; n < 8; ++n) gFunctionsIWindow->FormulaEdit(n)->SetText(kFormulas[n]);
    CreateFormIfNeeded(gGraphWindow);
    // A curve point at every pixel column; the graph window takes its step
    // from the settings when it is made, so the step is set after that.
    GraphStepWidth = 1;
    // Shown, as a repaint on the screen also refreshes the visible graph area.
    gGraphWindow->Show();
    QCoreApplication::processEvents();
    gGraphWindow->resize(kPlotWidth + 120, kPlotHeight + 160);
    QCoreApplication::processEvents();
    gGraphWindow->Pb_PaintBox1->SetBounds(0, PaintBoxReserve + 24, kPlotWidth + 80, kPlotHeight + 40);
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
    kv::gGraphWindow->PaintGraph(kv::gGraphWindow->Pb_PaintBox1);
}

// The lines of the curves as the plotting loop hands them to the window, in
// pixels of the curve box: every point in turn, and where each run of lines
// starts (at a move).
class RecordingCurveCanvas final : public kv::CurveCanvas {
public:
    std::vector<QPoint> points;
    std::vector<std::size_t> runStarts;
    void Clear() {
        points.clear();
        runStarts.clear();
    }
    void MoveTo(const long double& x, const long double& y) override {
        runStarts.push_back(points.size());
        points.emplace_back(kv::GuardedPixel(x), kv::GuardedPixel(y));
    }
    void LineTo(const long double& x, const long double& y) override {
        if (runStarts.empty()) MoveTo(0, 0);   // a curve begins with a move
        points.emplace_back(kv::GuardedPixel(x), kv::GuardedPixel(y));
    }
    void SetPixel(int, int) override {}
    int BoxTop() const override { return kv::gGraphWindow->Pb_PaintBox2->Top(); }
    int BoxHeight() const override { return kv::gGraphWindow->Pb_PaintBox2->Height(); }
    int AreaHeight() const override { return kv::gGraphWindow->Pb_PaintBox1->Height(); }
    void SetPen(kv::TColor, int) override {}
    void SetPenColor(kv::TColor) override {}
    void SetPenMode(kv::PenMode) override {}
};

// The plotting loop of every curve, as the repaint runs it, drawing into canvas.
void PlotCurvesInto(RecordingCurveCanvas& canvas) {
    using namespace kv;
    const CurveTopics topics = CurrentCurveTopics();
    for (int j = 0; j < GraphFormulaList->size(); ++j) {
        ReuseBracketCount = 0;
        PlotFunctionCurve(topics, canvas, j, 0, 0, {});
    }
}

// The plotting loop without the window: its evaluations and its own work per
// point, with the lines only recorded (into room kept from the last time, as
// the window keeps its run).
void PlottingLoopOnce() {
    static RecordingCurveCanvas recorder;
    recorder.Clear();
    PlotCurvesInto(recorder);
    benchmark::DoNotOptimize(recorder.points.data());
}

// What a repaint on these layers costs however fast its evaluation, axes,
// texts and loop: the picture is cleared, shown on the screen four rows
// lower, the curves' lines are drawn on the screen, and the screen is copied
// back into other pixels (the auxiliary layer keeps the picture's pixels from
// before the curves). Three pictures of the graph area's size, as in the
// repaint, and the lines of the last repaint's curves.
struct RepaintFloor {
    kv::Bitmap pictures[2], screen;
    // Each run in screen pixels: where it starts, then the ends of its lines.
    struct Run {
        QPoint start;
        std::vector<QPoint> lines;
    };
    std::vector<Run> runs;
    int current = 0;
};
RepaintFloor& Floor() {
    static RepaintFloor floor;
    if (!floor.screen.Empty()) return floor;
    using namespace kv;
    for (Bitmap* b : {&floor.pictures[0], &floor.pictures[1], &floor.screen}) b->SetSize(PaintBoxWidth, PaintBoxHeight);
    RepaintOnce();   // places the curve box, as every repaint does
    RecordingCurveCanvas recorder;
    PlotCurvesInto(recorder);
    // The curve box's top left corner on the screen.
    const QPoint box(gGraphWindow->Pb_PaintBox2->Left(), gGraphWindow->Pb_PaintBox2->Top() - gGraphWindow->Pb_PaintBox1->Top());
    for (std::size_t r = 0; r < recorder.runStarts.size(); ++r) {
        const std::size_t first = recorder.runStarts[r];
        const std::size_t end = r + 1 < recorder.runStarts.size() ? recorder.runStarts[r + 1] : recorder.points.size();
        RepaintFloor::Run& run = floor.runs.emplace_back();
        run.start = recorder.points[first] + box;
        for (std::size_t k = first + 1; k < end; ++k) run.lines.push_back(recorder.points[k] + box);
    }
    return floor;
}

void RepaintFloorOnce() {
    using namespace kv;
    RepaintFloor& f = Floor();
    Bitmap& picture = f.pictures[f.current];
    Bitmap& copy = f.pictures[1 - f.current];
    picture.Canvas().FillSolid(0, 0, picture.Width(), picture.Height(), GraphMainColor);
    Canvas& screen = f.screen.Canvas();
    screen.CombineImage(0, 4, picture.Image(), RasterOp::SrcCopy);
    screen.Pen.Color = clBlue;
    for (const RepaintFloor::Run& run : f.runs) {
        screen.MoveTo(run.start.x(), run.start.y());
        screen.LinesTo(run.lines);
    }
    copy.Canvas().CombineImage(0, -4, f.screen.Image(), RasterOp::SrcCopy);
    for (Bitmap* b : {&picture, &copy, &f.screen}) b->Canvas().End();
    f.current = 1 - f.current;
}

void BM_EvaluateOnly(benchmark::State& state) {
    for (auto _ : state) EvaluateOnce();
}

void BM_FullRepaint(benchmark::State& state) {
    for (auto _ : state) RepaintOnce();
}

void BM_RepaintFloor(benchmark::State& state) {
    for (auto _ : state) RepaintFloorOnce();
}

void BM_PlottingLoop(benchmark::State& state) {
    for (auto _ : state) PlottingLoopOnce();
}

// Both measured in turn, many times, so that the load of a shared machine
// falls on both alike; the medians and their ratio are printed.
void PrintBesideEvaluation(int rounds, void (*work)(), const char* what, const char* share, bool beyondEvaluation) {
    const kv::bench::Medians m = kv::bench::SideBySideMedians(rounds, EvaluateOnce, work);
    const double part = (beyondEvaluation ? m.second - m.first : m.second) / m.first;
    const QString line =
        kv::Format(QStringLiteral("side by side, %d rounds: evaluation %.2f ms, %s %.2f ms (medians), %s %.2f"),
                   {rounds, m.first, what, m.second, share, part});
    std::puts(line.toUtf8().constData());
}

void SideBySide(int rounds) {
    int points = 0;
    ForEachPlottedColumn([&points](long double) { ++points; });
    const QString step = kv::Format(QStringLiteral("a point every %d px, %d per formula"),
                                    {static_cast<int>(kv::GraphStepWidth), points});
    std::puts(step.toUtf8().constData());
    PrintBesideEvaluation(rounds, RepaintOnce, "full repaint", "ratio", false);
    PrintBesideEvaluation(rounds, RepaintFloorOnce, "the whole-picture passes and the curves' lines alone",
                          "÷ evaluation", false);
    PrintBesideEvaluation(rounds, PlottingLoopOnce, "the plotting loop with its lines only recorded",
                          "its own work ÷ evaluation", true);
}

// A checksum of the screen's graph area and of every layer, to compare two
// builds for identical pixels.
void PrintPictureChecksum() {
    using namespace kv;
    RepaintOnce();
    gGraphWindow->EndPaintBoxCanvases();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    auto add = [&hash](const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4));
    };
    if (const QImage* screen = gGraphWindow->Pb_PaintBox1->HostImage()) add(*screen);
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
BENCHMARK(BM_RepaintFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlottingLoop)->Unit(benchmark::kMillisecond);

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
