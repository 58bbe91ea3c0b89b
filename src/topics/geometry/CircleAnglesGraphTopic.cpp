// What the 2D graph window asks of the topic Angles and triangles in a circle (gCircleAnglesWindow).
#include <utility>

#include "graph2d/painters/CurveSources.h"
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/styles/GraphOptionsStore.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/ViewPresetForms.h"
#include "graph2d/window/WindowTopics.h"
#include "topics/geometry/AngleSumTriangleFigure.h"
#include "topics/geometry/CircleAnglesWindow.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kCircleAnglesTopic;

namespace {

void CircleAnglesCaption(QString& caption) {
    if (gCircleAnglesWindow) caption = QStringLiteral("Angles and triangles in a circle");
}

void ReadCircleAnglesForms(ViewPresetForms& forms) {
    if (gCircleAnglesWindow) forms.Topics.SetOpen(kCircleAnglesTopic);
}

void CircleAnglesView(ViewPresetStage stage, const ViewPresetForms& forms) {
    if (!forms.Topics.Open(kCircleAnglesTopic)) return;
    if (stage == ViewPresetStage::Creation) SetViewRange(-10, 10, -14, 6);
    if (stage == ViewPresetStage::Reset) SetViewRange(-5, 5, -5.5, 4.5);
}

void ReadCircleAnglesWindow(WindowTopics& topics) {
    if (!gCircleAnglesWindow) return;
    topics.NoScalingCommand = true;
    topics.NoTextCommand = true;
}

int CircleAnglesHelp() { return gCircleAnglesWindow ? 1011 : 0; }

// The base angles the triangle page shows while its graph is on.
void ReadCircleAnglesCurves(CurveTopics& topics) {
    if (!AnglesInCircleGraph || !gCircleAnglesWindow) return;
    AngleSumTriangleGraph& graph = topics.Topics.Put<AngleSumTriangleGraph>(kCircleAnglesTopic);
    graph.Shown = true;
    graph.Alpha = gCircleAnglesWindow->Ed_8->Text();
    graph.Beta = gCircleAnglesWindow->Ed_11->Text();
}

// The triangle is drawn instead of the curves.
FigureStep AngleSumTrianglePass(FigureCanvas& canvas, const CurveTopics& topics, int) {
    const AngleSumTriangleGraph* graph = topics.Topics.Find<AngleSumTriangleGraph>(kCircleAnglesTopic);
    if (!graph || !graph->Shown) return FigureStep::Continue;
    PaintAngleSumTriangle(canvas, *graph);
    return FigureStep::Finish;
}

void RedrawCircleAnglesSwatches() {
    if (gCircleAnglesWindow) PaintPenSwatch(gCircleAnglesWindow->Image1, 1);
}

}  // namespace

extern const GraphTopicRecord kCircleAnglesTopic;

namespace {

void ReadCircleAnglesStyles(StyleTopics& topics) {
    if (gCircleAnglesWindow) topics.Topics.SetOpen(kCircleAnglesTopic);
}

// The object brush is offered, but the triangle has no fill: the brush row folds.
bool CircleAnglesObjectBrush(const StyleTopics& t, bool) { return t.Topics.Open(kCircleAnglesTopic); }

void CircleAnglesBrushLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    if (t.Topics.Open(kCircleAnglesTopic)) dialog.BrushRowOff();
}

// The caption of every line of the topic.
void CircleAnglesLineCaptions(const StyleTopics& t, bool, int, int, QStringList& captions) {
    if (t.Topics.Open(kCircleAnglesTopic)) PutCaption(captions, QStringLiteral("Triangle "));
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kCircleAnglesLayout{
    &OpenTopicItems<4, gCircleAnglesWindow, &CircleAnglesWindow::GraphLayout11, &CircleAnglesWindow::GraphLayout21, &CircleAnglesWindow::GraphLayout31,
                    &CircleAnglesWindow::GraphLayout41>,
    &RunExampleWithSender<gCircleAnglesWindow, &CircleAnglesWindow::BeispielDreieckgraphisch1Click>,
    20, u"U71", 1, {}, TopicLayoutRow(28)};
extern const GraphTopicRecord kCircleAnglesTopic{
    .Name = "Angles and triangles in a circle (Form71)",
    .Places = {.Readers = 490, .Caption = 150, .CreationView = 160, .ResetView = 80, .Help = 110, .Layout = 135,
               .Example = 125},
    .Caption = CircleAnglesCaption,
    .ReadViewForms = ReadCircleAnglesForms,
    .ViewPreset = CircleAnglesView,
    .ReadCurveTopics = ReadCircleAnglesCurves,
    .ReadWindowTopics = ReadCircleAnglesWindow,
    .ReadStyleTopics = ReadCircleAnglesStyles,
    .RedrawStyleSwatches = RedrawCircleAnglesSwatches,
    .Layout = &kCircleAnglesLayout,
    .IsColourExample = &IsOpenTopicItem<gCircleAnglesWindow, &CircleAnglesWindow::BeispielDreieckgraphisch1>,
    .HelpContext = CircleAnglesHelp,
    .ExampleStyleRecord = 20,
    .StyleSection = {.Place = 280, .Section = "U71", .SlotCount = 1},
    .Scaling = {.ObjectBrush = CircleAnglesObjectBrush, .BrushLayout = {180, CircleAnglesBrushLayout},
                .LineCaptions = {310, CircleAnglesLineCaptions}},
    // After the series of measurements and the defined pairs, before the
    // panel topics.
    .Figure = {11, AngleSumTrianglePass},
};
const GraphTopicRegistration kCircleAnglesTopicRegistration{kCircleAnglesTopic};

}  // namespace kv
