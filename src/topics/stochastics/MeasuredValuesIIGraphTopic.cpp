// What the 2D graph window asks of the topic Statistical analysis of measured values (gCorrelationWindow).
#include <cmath>
#include <numbers>

#include "core/forms/StylePreviews.h"
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/stochastics/CorrelationLegend.h"
#include "topics/stochastics/StochasticsPoints.h"
#include "topics/stochastics/MeasuredValuesWindow.h"
#include "topics/stochastics/CorrelationWindow.h"

namespace kv {

using namespace captions;

// The callbacks below need the record's name as the key of their data before the record itself can
// be defined from them.
extern const GraphTopicRecord kMeasuredValuesIITopic;

namespace {

void MeasuredValuesIICaption(QString& caption) {
    if (gCorrelationWindow) caption = QStringLiteral("Statistical analysis of measured values");
}

// The pairs of the correlation window, the flags of its first formula and
// the joining pen of its style.
void ReadCorrelationCurves(CurveTopics& topics) {
    // With the window closed no figure is stored, and CorrelationPoints then lets the paint
    // continue.
    if (!gCorrelationWindow) return;
    CorrelationPointsFigure& figure = topics.Topics.Put<CorrelationPointsFigure>(kMeasuredValuesIITopic);
    figure.Open = true;
    // Each of the three pointers is tested by itself, so a null one leaves just its own member at
    // the default while the others are still taken.
    if (CorrelationX) figure.X = *CorrelationX;
    if (CorrelationY) figure.Y = *CorrelationY;
    if (CorrelationResult) figure.Defined = *CorrelationResult;
    figure.Join = gCorrelationWindow->Chb_Linien->Checked();
    const TopicGraphStyle& style = GraphStyles[kStyleCorrelation];
    figure.JoinColour = style.Colors[0];
    figure.JoinStyle = style.Styles[0];
    // A style has no width of its own here: bold gives a joining line of two pixels, otherwise
    // one.
    figure.JoinWidth = style.Bold[0] ? 2 : 1;
}

// Takes the texts as the window's labels show them, so nothing is computed again for the legend.
// Marking the topic open and storing its values are separate steps on the same key.
void ReadCorrelationLegend(LegendTopics& topics) {
    if (!gCorrelationWindow) return;
    const CorrelationWindow& w = *gCorrelationWindow;
    topics.Topics.SetOpen(kMeasuredValuesIITopic);
    // The whole structure is assigned at once, so no member keeps a text from an earlier reading.
    topics.Topics.Put<CorrelationLegendValues>(kMeasuredValuesIITopic) = CorrelationLegendValues{
        .Second = w.Chb_Zus2->Checked(),
        .Formula1 = w.Lbl_Gleichung1->Caption(),
        .MeanError1 = w.Lbl_Var->Caption(),
        .Formula2 = w.Lbl_Gleichung2->Caption(),
        .MeanError2 = w.Lbl_Var2->Caption(),
    };
}

void AddCorrelationLegendBlock(std::vector<LegendItem>& items, const LegendTopics& topics) {
    // Find returns a pointer that is tested first, so without stored values the item list stays
    // unchanged.
    if (const auto* values = topics.Topics.Find<CorrelationLegendValues>(kMeasuredValuesIITopic))
        AddCorrelationLegend(items, *values);
}

void RedrawCorrelationSwatches() {
    if (gCorrelationWindow) DrawPenPreview(*gCorrelationWindow->Image1, 1);
}

int MeasuredValuesIIHelp() { return gCorrelationWindow ? 30053 : 0; }

// Works from the figure that ReadCorrelationCurves stored, not from the window, so that reader has
// to come first. Finish is returned whenever the figure is open, since the points are the whole
// graph; the histogram topic instead continues when a normal curve is still to come.
FigureStep CorrelationPoints(FigureCanvas& canvas, const CurveTopics& topics, int) {
    const CorrelationPointsFigure* figure = topics.Topics.Find<CorrelationPointsFigure>(kMeasuredValuesIITopic);
    if (!figure || !figure->Open) return FigureStep::Continue;
    PaintCorrelationPoints(canvas.Curves(), *figure);
    return FigureStep::Finish;
}

}  // namespace

extern const GraphTopicRecord kMeasuredValuesIITopic;

namespace {

// The style callbacks have their own topic set, so the open mark is made here again;
// ReadCorrelationCurves does not make one and uses the Open member of its figure instead.
void ReadMeasuredValuesIIStyles(StyleTopics& topics) {
    if (gCorrelationWindow) topics.Topics.SetOpen(kMeasuredValuesIITopic);
}

// The captions of the topic's lines, by item number.
void MeasuredValuesIILineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    // The list has a single caption because the topic has one line to style, matching the
    // SlotCount of 1 in its style section.
    if (t.Topics.Open(kMeasuredValuesIITopic))
        PutCaption(captions, NthCaption({u"Connecting line "}, item));
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kMeasuredValuesIILayout{
    &FrameLayoutItems<gCorrelationWindow>,
    &RunExampleWithSender<gCorrelationWindow, &CorrelationWindow::Beispiel3Click>, 118, u"U304", 1, {}, TopicLayoutRow(9)};
// Style record 118 and section U304 appear here and in kMeasuredValuesIILayout, and both places
// have to name the same ones. The record sets no CurveValues callback: the topic draws through its
// Figure step.
extern const GraphTopicRecord kMeasuredValuesIITopic{
    .Name = "Statistical analysis of measured values (Form304)",
    .Places = {.Readers = 660, .Caption = 30, .Help = 610, .Layout = 90, .Example = 270},
    .Caption = MeasuredValuesIICaption,
    .ReadCurveTopics = ReadCorrelationCurves,
    .ReadLegendTopics = ReadCorrelationLegend,
    .Legend = {.Place = 50, .Add = AddCorrelationLegendBlock},
    .ReadStyleTopics = ReadMeasuredValuesIIStyles,
    .RedrawStyleSwatches = RedrawCorrelationSwatches,
    .Layout = &kMeasuredValuesIILayout,
    .IsColourExample = &IsOpenTopicItem<gCorrelationWindow, &CorrelationWindow::Beispiel2, &CorrelationWindow::Beispiel4>,
    .HelpContext = MeasuredValuesIIHelp,
    .ExampleStyleRecord = 118,
    .StyleSection = {.Place = 80, .Section = "U304", .SlotCount = 1},
    .Scaling = {.LineCaptions = {70, MeasuredValuesIILineCaptions}},
    .Figure = {90, CorrelationPoints},
};
// Defined after the record it is given, so that the record is initialised first within this source
// file.
const GraphTopicRegistration kMeasuredValuesIITopicRegistration{kMeasuredValuesIITopic};

}  // namespace kv
