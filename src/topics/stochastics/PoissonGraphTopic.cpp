// What the 2D graph window asks of the topic Poisson distribution (gPoissonDistributionWindow).
#include <cmath>
#include <numbers>

#include "core/settings/GraphStyles.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ViewPresetForms.h"
#include "topics/stochastics/DistributionLegends.h"
#include "topics/stochastics/GraphTopicHelpers.h"

namespace kv {

using namespace captions;

// Connects the Poisson window to the 2D graph window through one constant record of function
// pointers, kPoissonTopic. The Read functions run first in each path: they mark the topic as open
// and copy what the caption, legend, bars or styles need, and the later functions work from those
// copies under the record's key. While gPoissonDistributionWindow is null they leave their
// argument untouched. Some rules also hold without the window, when GraphMode is the interactive
// Poisson graph. The registration object at the end announces the record.
extern const GraphTopicRecord kPoissonTopic;

namespace {

void PoissonCaption(QString& caption) {
    if (gPoissonDistributionWindow)
        caption = ShowDensity ? QStringLiteral("Poisson distribution - Density")
                              : QStringLiteral("Poisson distribution - Distribution ");
}

void ReadPoissonForms(ViewPresetForms& forms) {
    if (gPoissonDistributionWindow) forms.Topics.SetOpen(kPoissonTopic);
}

void PoissonView(ViewPresetStage stage, const ViewPresetForms& forms) {
    // The range is set only when the view is created or reset, so other stages keep the section
    // the user has chosen.
    if (CreationOrReset(stage) && (forms.Topics.Open(kPoissonTopic) || GraphMode == kModePoissonDistribution))
        DistributionRange();
}

void ReadPoissonCurves(CurveTopics& topics) {
    // 28 is the fill slot and 35 the style record; the fill keys, the brush functions and the
    // layout below use the same two numbers.
    ReadDistributionBars(topics, kPoissonTopic, gPoissonDistributionWindow, PoissonGraph, PoissonBarShift, 28, 35);
}

void ReadPoissonWindow(WindowTopics& topics) {
    // Returning early, rather than writing false, keeps flags that another topic may have set in
    // the same object.
    if (!gPoissonDistributionWindow) return;
    topics.ScalingOnlyWithObjects = true;
    topics.CurvesWithMargin = true;
}

void ReadPoissonLegend(LegendTopics& topics) {
    if (!gPoissonDistributionWindow) return;
    topics.Topics.SetOpen(kPoissonTopic);
    // The entry is stored under the record and its type; AddPoissonLegendBlock must ask for the
    // same pair.
    auto& p = topics.Topics.Put<PoissonLegendValues>(kPoissonTopic);
    p.Open = true;
    // The legend takes the fields themselves, not PoissonMean and PoissonEvents of the last
    // calculation.
    p.Mean = TextOf(gPoissonDistributionWindow->Ed_my);
    p.X = TextOf(gPoissonDistributionWindow->Ed_x);
}

void AddPoissonLegendBlock(std::vector<LegendItem>& items, const LegendTopics& topics) {
    AddPoissonLegend(items, topics.Topics.Get<PoissonLegendValues>(kPoissonTopic));
}

int PoissonHelp() { return gPoissonDistributionWindow ? 1021 : 0; }

FigureStep PoissonFigure(FigureCanvas& canvas, const CurveTopics& topics, int) {
    return DistributionGraphFigure(canvas, topics, kPoissonTopic);
}

}  // namespace

// The functions need the record as a key before it can be defined, since its definition in turn
// names the functions. Without extern a const object at namespace scope would be local to this
// file.
extern const GraphTopicRecord kPoissonTopic;

namespace {

void ReadPoissonStyles(StyleTopics& topics) {
    if (gPoissonDistributionWindow) topics.Topics.SetOpen(kPoissonTopic);
}

constexpr StyleFillKey kPoissonFills[] = {{"Fill", 28}};

// The window, or its interactive graph.
bool PoissonShown(const StyleTopics& t, bool) {
    return t.Topics.Open(kPoissonTopic) || GraphMode == kModePoissonDistribution;
}

// The window's bars take the brush in the place of the lines (its "Contour"
// switch counts as unchecked until the window has it).
void PoissonLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    // Tests the open window alone, not PoissonShown: the interactive graph gets its brush row from
    // PoissonBrushLayout instead.
    if (!t.Topics.Open(kPoissonTopic)) return;
    dialog.BrushAtTop();
    dialog.ShowObjectSlot(28);
}

// The interactive graph's bars have the brush row below the lines.
bool PoissonObjectBrush(const StyleTopics&, bool) { return GraphMode == kModePoissonDistribution; }

// With the window open and linear false, only slot 28 is shown. With the interactive graph and
// linear true, slot 28 is shown and the lines are switched on as well.
void PoissonBrushLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool linear) {
    if (PoissonShown(t, linear)) dialog.ShowObjectSlot(28);
    if (linear && GraphMode == kModePoissonDistribution) dialog.LinesOn();
}

// Writes the slot that PoissonBrushLayout shows, under the same condition, so the dialog never
// changes a colour it has not offered through this topic.
void PoissonBrushChosen(const StyleTopics& t, bool linear, std::int32_t colour) {
    if (PoissonShown(t, linear)) FillColours[28] = colour;
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kPoissonLayout{
    &FrameLayoutItems<gPoissonDistributionWindow>,
    &RunExampleWithItem<gPoissonDistributionWindow, &DistributionWindow::Beispiell11Click, &DistributionWindow::BeispielDichte1>,
    35, u"U28", 1, {{{u"Fill", 28}}}, TopicLayoutRow(44)};
// The style record 35, section U28 and fill slot 28 appear both here and in kPoissonLayout; a
// change to one needs the same change in the other.
extern const GraphTopicRecord kPoissonTopic{
    .Name = "Poisson distribution (Form28)",
    .Places = {.Readers = 700, .Caption = 580, .CreationView = 20, .ResetView = 40, .Help = 210, .Layout = 190,
               .Example = 200},
    .Caption = PoissonCaption,
    .ReadViewForms = ReadPoissonForms,
    .ViewPreset = PoissonView,
    .ReadCurveTopics = ReadPoissonCurves,
    .ReadWindowTopics = ReadPoissonWindow,
    .ReadLegendTopics = ReadPoissonLegend,
    .Legend = {.Place = 300, .Add = AddPoissonLegendBlock},
    .ReadStyleTopics = ReadPoissonStyles,
    .Layout = &kPoissonLayout,
    .IsColourExample = &IsOpenTopicItem<gPoissonDistributionWindow, &DistributionWindow::Beispiell11, &DistributionWindow::Beispiel21>,
    .HelpContext = PoissonHelp,
    .ExampleStyleRecord = 35,
    .StyleSection = {.Place = 470, .Section = "U28", .SlotCount = 1, .Fills = kPoissonFills, .Open = PoissonShown},
    .Scaling = {.Layout = {120, PoissonLayout}, .ObjectBrush = PoissonObjectBrush,
                .BrushLayout = {30, PoissonBrushLayout}, .ObjectBrushChosen = PoissonBrushChosen},
    .Figure = {150, PoissonFigure},
};
// Constructed during static initialization with the record as its argument, so no other code has
// to name this topic to make it known.
const GraphTopicRegistration kPoissonTopicRegistration{kPoissonTopic};

}  // namespace kv
