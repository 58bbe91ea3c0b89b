// One move of the angle's scroll bar of "Tangent - Cotangent graphically"
// (the panel painter's whole picture) on a graph of 1600 x 1000 pixels,
// against one full repaint of the same graph.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>

#include "SideBySide.h"
#include "core/messages/MessageCatalogue.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "topics/geometry/graph-topics/TangentCotangentPanel.h"

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1000;

// The state the menu command leaves, with the window at the benchmark's size.
void SetUpGraph() {
    using namespace kv;
    SetMessageBoxHandler([](const MessageBoxRequest&) { return mrOk; });
    BuildMessageCatalogue();
    CreateGraphPictureLayers();
    GraphMainColor = clWhite;
    TangentCotangentMode = 1;
    TopicFormOpen = 1;
    GraphFormulaListMode = 0;
    LinearScaling = 1;
    CreateFormIfNeeded(gGraphWindow);
    gGraphWindow->Show();
    QCoreApplication::processEvents();
    gGraphWindow->resize(kWidth + 120, kHeight + 160);
    QCoreApplication::processEvents();
    gGraphWindow->PaintGraph(gGraphWindow->Pb_PaintBox1);
}

// The angle one degree further, back to 1 after a full turn (0 rebuilds the curves).
void SliderStepOnce() {
    using namespace kv;
    static int angle = 1;
    gTangentCotangentPanel->Scr_Tangens->SetPosition(angle);
    angle = angle % 359 + 1;
}

void RepaintOnce() {
    kv::gGraphWindow->PaintGraph(kv::gGraphWindow->Pb_PaintBox1);
}

void BM_SliderStep(benchmark::State& state) {
    for (auto _ : state) SliderStepOnce();
}

void BM_FullRepaint(benchmark::State& state) {
    for (auto _ : state) RepaintOnce();
}


BENCHMARK(BM_SliderStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUpGraph();
    if (!kv::gTangentCotangentPanel) {
        std::puts("the side panel did not open");
        return 1;
    }
    kv::bench::PrintStepAgainstRepaint(25, "slider step", SliderStepOnce, RepaintOnce);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
