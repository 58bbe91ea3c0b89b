// What the 2D graph window asks of the topic Normal distribution (gNormalDistributionWindow).
#include <cmath>
#include <numbers>

#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ViewPresetForms.h"
#include "topics/stochastics/ContinuousLegends.h"
#include "topics/stochastics/GraphTopicHelpers.h"

namespace kv {

using namespace captions;

// Declared ahead of its definition because the callbacks below use the record as their key into
// the topic sets, while the record in turn holds pointers to these callbacks.
extern const GraphTopicRecord kNormalDistributionTopic;

namespace {

void NormalDistributionCaption(QString& caption) {
    if (gNormalDistributionWindow) caption = QStringLiteral("Normal distribution - Density / Distribution");
}

void ReadNormalDistributionForms(ViewPresetForms& forms) {
    if (gNormalDistributionWindow) forms.Topics.SetOpen(kNormalDistributionTopic);
}

void NormalDistributionView(ViewPresetStage stage, const ViewPresetForms& forms) {
    // The range is set if the window was recorded as open or if the interactive graph is the
    // current mode, since that graph runs from its own panel and does not need the window.
    if (!CreationOrReset(stage) ||
        !(forms.Topics.Open(kNormalDistributionTopic) || GraphMode == kModeNormalDistribution))
        return;
    // Both ranges reach 1.2 at the top, a little above 1, the upper limit of the distribution
    // function. They differ in the lower edge alone.
    if (!LinearScaling) SetViewRange(-20, 20, -1.2, 1.2);
    else SetViewRange(-20, 20, -2.8, 1.2);
}

void ReadNormalDistributionCurves(CurveTopics& topics) {
    if (gNormalDistributionWindow) topics.Topics.SetOpen(kNormalDistributionTopic);
}

void NormalDistributionPen(Canvas& canvas, int j, std::uint8_t&) {
    if (gNormalDistributionWindow) PenFromStyle(canvas, kStyleNormalDistribution, CurveItem(j));
}

// Curve 0 is the distribution function, the further curves the density.
void NormalDistributionValue(const void*, int j, long double x, long double& y) {
    // Slot 0 holds the variance and slot 1 the mean, the order in which Btn_Graph_VertClick fills
    // them. Changing the order on one side alone would exchange the two parameters.
    const long double v = NormalDistValues[0], m = NormalDistValues[1];
    y = j == 0 ? CumulativeNormal(v, m, x) : NormalDensity(v, m, x);
}

// The single function keeps its value while the window is open.
CurveValueSource NormalDistributionCurveValues(const CurveTopics& topics, bool formulaList) {
    // While the window is closed the source is left at its defaults. While it is open the formula
    // is hidden in both cases, but the value function is supplied only for the formula list.
    if (!topics.Topics.Open(kNormalDistributionTopic)) return {};
    return {.Value = formulaList ? NormalDistributionValue : nullptr, .HidesFormula = true};
}

// Repeats the two preview calls of the window's FormCreate, so the samples in its Display box can
// be drawn again after the window was built. Slot 1 is the density and slot 2 the distribution
// function.
void RedrawNormalDistributionSwatches() {
    if (!gNormalDistributionWindow) return;
    DrawPenPreview(*gNormalDistributionWindow->Image1, 1);
    DrawPenPreview(*gNormalDistributionWindow->Image2, 2);
}

void ReadNormalDistributionLegend(LegendTopics& topics) {
    if (!gNormalDistributionWindow) return;
    topics.Topics.SetOpen(kNormalDistributionTopic);
    // Put returns a reference to the stored values, which are filled in place. The texts are taken
    // from the edits here, so that AddNormalDistributionLegendBlock can work from the stored
    // values without touching the window.
    NormalLegendValues& v = topics.Topics.Put<NormalLegendValues>(kNormalDistributionTopic);
    v.Open = true;
    v.Mean = TextOf(gNormalDistributionWindow->Ed_My_Oben);
    v.Variance = TextOf(gNormalDistributionWindow->Ed_Sigma_Oben);
}

void AddNormalDistributionLegendBlock(std::vector<LegendItem>& items, const LegendTopics& topics) {
    AddNormalDistributionLegend(items, topics.Topics.Get<NormalLegendValues>(kNormalDistributionTopic));
}

int NormalDistributionHelp() { return gNormalDistributionWindow ? 1066 : 0; }

}  // namespace

extern const GraphTopicRecord kNormalDistributionTopic;

namespace {

// Records under the topic's key that the window is open. NormalDistributionShown and
// NormalDistributionLineCaptions test this mark instead of the window pointer.
void ReadNormalDistributionStyles(StyleTopics& topics) {
    if (gNormalDistributionWindow) topics.Topics.SetOpen(kNormalDistributionTopic);
}

// The window, or its interactive graph.
bool NormalDistributionShown(const StyleTopics& t, bool) {
    return t.Topics.Open(kNormalDistributionTopic) || GraphMode == kModeNormalDistribution;
}

// The curves of the interactive graph, in the non-linear dialog early in the
// list of captions.
void NormalDistributionModeLineCaptions(const StyleTopics&, bool linear, int, int item, QStringList& captions) {
    // Counterpart of the linear test in NormalDistributionLineCaptions. For a given value of the
    // flag just one of the two functions puts these captions, so the interactive curves are not
    // listed twice.
    if (!linear && GraphMode == kModeNormalDistribution)
        PutCaption(captions, NthCaption({u"Normal distribution curve ", u"Density function "}, item));
}

// The interactive graph has lines and no brush.
bool NormalDistributionObjectBrush(const StyleTopics&, bool) { return GraphMode == kModeNormalDistribution; }

void NormalDistributionBrushLayout(ScalingDialogLayout& dialog, const StyleTopics&, bool) {
    // Outside the interactive graph the dialog keeps the layout it came with.
    if (GraphMode != kModeNormalDistribution) return;
    dialog.LinesOn();
    dialog.BrushRowOff();
}

// The window's density and distribution, and the curves of the interactive
// graph in the linear dialog.
void NormalDistributionLineCaptions(const StyleTopics& t, bool linear, int, int item, QStringList& captions) {
    // The two conditions are independent. With the window open and the interactive graph shown in
    // a linear dialog, both captions are handed over for the same item, the window's first.
    if (t.Topics.Open(kNormalDistributionTopic))
        PutCaption(captions, NthCaption({u"Density ", u"Distribution "}, item));
    if (linear && GraphMode == kModeNormalDistribution)
        PutCaption(captions, NthCaption({u"Normal distribution curve ", u"Density function "}, item));
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kNormalDistributionLayout{
    &FrameLayoutItems<gNormalDistributionWindow>,
    &RunExampleWithSender<gNormalDistributionWindow, &NormalDistributionWindow::Beispiel21Click>, 37, u"U30", 2, {}, TopicLayoutRow(46)};
// Designated initialisers have to stay in the order in which GraphTopicRecord declares its
// members. Style record 37, section U30 and the slot count of 2 also stand in
// kNormalDistributionLayout, so change them in both places.
extern const GraphTopicRecord kNormalDistributionTopic{
    .Name = "Normal distribution (Form30)",
    .Places = {.Readers = 690, .Caption = 610, .CreationView = 50, .ResetView = 70, .CurvePen = 190,
               .CurveValues = 80, .Help = 470, .Layout = 210, .Example = 250},
    .Caption = NormalDistributionCaption,
    .ReadViewForms = ReadNormalDistributionForms,
    .ViewPreset = NormalDistributionView,
    .ReadCurveTopics = ReadNormalDistributionCurves,
    .CurvePen = NormalDistributionPen,
    .CurveValues = NormalDistributionCurveValues,
    .ReadLegendTopics = ReadNormalDistributionLegend,
    .Legend = {.Place = 340, .Add = AddNormalDistributionLegendBlock},
    .ReadStyleTopics = ReadNormalDistributionStyles,
    .RedrawStyleSwatches = RedrawNormalDistributionSwatches,
    .Layout = &kNormalDistributionLayout,
    .IsColourExample = &IsOpenTopicItem<gNormalDistributionWindow, &NormalDistributionWindow::Beispiel21>,
    .HelpContext = NormalDistributionHelp,
    .ExampleStyleRecord = 37,
    .StyleSection = {.Place = 500, .Section = "U30", .SlotCount = 2, .Open = NormalDistributionShown},
    .Scaling = {.ObjectBrush = NormalDistributionObjectBrush, .BrushLayout = {190, NormalDistributionBrushLayout},
                .LineCaptions = {520, NormalDistributionLineCaptions}},
};
// The record is handed over while the namespace-scope objects are initialised at start-up, so no
// function here has to be called to add the topic.
const GraphTopicRegistration kNormalDistributionTopicRegistration{kNormalDistributionTopic};

// The curves of the interactive graph where the non-linear dialog lists them.
extern const GraphTopicRecord kNormalDistributionModeCaptionsTopic{
    .Name = "Normal distribution (GraphMode), its lines in the non-linear dialog",
    .Scaling = {.LineCaptions = {80, NormalDistributionModeLineCaptions}},
};
// A record takes one LineCaptions entry with one place number. The second caption function
// therefore needs a record of its own, with place 80 instead of the 520 above.
const GraphTopicRegistration kNormalDistributionModeCaptionsTopicRegistration{kNormalDistributionModeCaptionsTopic};

}  // namespace kv
