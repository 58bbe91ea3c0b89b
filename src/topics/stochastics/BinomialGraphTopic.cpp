// What the 2D graph window asks of the topic Binomial distribution (gBinomialDistributionWindow).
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

// Connects the binomial distribution to the 2D graph window through one record of callbacks,
// registered at the end. The readers note in the window's topic lists whether
// gBinomialDistributionWindow is open and copy what the graph needs; the view, legend, style and
// figure callbacks then work from those lists and from GraphMode. A topic counts as shown through
// its open window or, for several callbacks, through the interactive mode alone. The record is
// declared ahead because the callbacks use it as their key, while its definition needs their
// addresses.
extern const GraphTopicRecord kBinomialTopic;

namespace {

// Without the window the caption is left as it came in, so another topic's text is not
// overwritten.
void BinomialCaption(QString& caption) {
    if (gBinomialDistributionWindow)
        caption = ShowDensity ? QStringLiteral("Binomial distribution - Density ")
                              : QStringLiteral("Binomial distribution - Distribution ");
}

void ReadBinomialForms(ViewPresetForms& forms) {
    if (gBinomialDistributionWindow) forms.Topics.SetOpen(kBinomialTopic);
}

// Acts only when the graph is created or reset, not at other stages, and also for the interactive
// mode without an open window.
void BinomialView(ViewPresetStage stage, const ViewPresetForms& forms) {
    if (CreationOrReset(stage) && (forms.Topics.Open(kBinomialTopic) || GraphMode == kModeBinomialDistribution))
        DistributionRange();
}

void ReadBinomialCurves(CurveTopics& topics) {
    // 27 is the fill entry and 34 the style index of kValues26; with other numbers the bars would
    // no longer use the style entries of their window.
    ReadDistributionBars(topics, kBinomialTopic, gBinomialDistributionWindow, BinomialGraph, BinomialBarShift, 27, 34);
}

void ReadBinomialWindow(WindowTopics& topics) {
    if (!gBinomialDistributionWindow) return;
    topics.ScalingOnlyWithObjects = true;
    topics.CurvesWithMargin = true;
}

// Stores the texts of the three fields under the topic's key, from which AddBinomialLegendBlock
// fetches them again. The legend therefore shows the inputs as they stand in the window, not the
// values of the last calculation.
void ReadBinomialLegend(LegendTopics& topics) {
    if (!gBinomialDistributionWindow) return;
    topics.Topics.SetOpen(kBinomialTopic);
    auto& b = topics.Topics.Put<BinomialLegendValues>(kBinomialTopic);
    b.Open = true;
    b.N = TextOf(gBinomialDistributionWindow->Ed_n);
    b.P = TextOf(gBinomialDistributionWindow->Ed_p);
    b.X = TextOf(gBinomialDistributionWindow->Ed_x);
}

void AddBinomialLegendBlock(std::vector<LegendItem>& items, const LegendTopics& topics) {
    AddBinomialLegend(items, topics.Topics.Get<BinomialLegendValues>(kBinomialTopic));
}

// 0 stands for no help page of this topic while its window is closed.
int BinomialHelp() { return gBinomialDistributionWindow ? 1020 : 0; }

FigureStep BinomialFigure(FigureCanvas& canvas, const CurveTopics& topics, int) {
    return DistributionGraphFigure(canvas, topics, kBinomialTopic);
}

}  // namespace

// The three other topics are needed for the contour caption below, which they share with this one.
extern const GraphTopicRecord kBinomialTopic;
extern const GraphTopicRecord kPoissonTopic;
extern const GraphTopicRecord kHypergeometricTopic;
extern const GraphTopicRecord kHypothesisTestTopic;

namespace {

void ReadBinomialStyles(StyleTopics& topics) {
    if (gBinomialDistributionWindow) topics.Topics.SetOpen(kBinomialTopic);
}

// Ties the key "Fill" to colour slot 27. The same pair stands in kBinomialLayout, and both must
// name the slot that BinomialBrushChosen writes.
constexpr StyleFillKey kBinomialFills[] = {{"Fill", 27}};

// The window, or its interactive graph.
bool BinomialShown(const StyleTopics& t, bool) {
    return t.Topics.Open(kBinomialTopic) || GraphMode == kModeBinomialDistribution;
}

// The window's bars take the brush in the place of the lines (its "Contour"
// switch counts as unchecked until the window has it).
void BinomialLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    // Asks for the open window only, not for BinomialShown: in the interactive mode alone the
    // brush row belongs below the lines, which BinomialBrushLayout looks after.
    if (!t.Topics.Open(kBinomialTopic)) return;
    dialog.BrushAtTop();
    dialog.ShowObjectSlot(27);
}

// The interactive graph's bars have the brush row below the lines.
bool BinomialObjectBrush(const StyleTopics&, bool) { return GraphMode == kModeBinomialDistribution; }

void BinomialBrushLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool linear) {
    if (BinomialShown(t, linear)) dialog.ShowObjectSlot(27);
    // The slot above is shown for either kind of graph, but the lines are switched on only for the
    // interactive one and only in the linear dialog.
    if (linear && GraphMode == kModeBinomialDistribution) dialog.LinesOn();
}

void BinomialBrushChosen(const StyleTopics& t, bool linear, std::int32_t colour) {
    // The test keeps a colour chosen for another topic from changing slot 27.
    if (BinomialShown(t, linear)) FillColours[27] = colour;
}

// The interactive binomial distribution has lines of its own to style.
bool BinomialModeOffersLines() { return GraphMode == kModeBinomialDistribution; }

// The bars of the discrete distributions and of the hypothesis test have one
// contour line.
void BinomialLineCaptions(const StyleTopics& t, bool, int, int, QStringList& captions) {
    // Answers for four topics, so a change here also reaches the Poisson, hypergeometric and
    // hypothesis test windows. The three distributions count by their interactive mode too, the
    // hypothesis test by its open window alone.
    if (t.Topics.AnyOpen(kBinomialTopic, kPoissonTopic, kHypergeometricTopic, kHypothesisTestTopic) ||
        GraphMode == kModeBinomialDistribution || GraphMode == kModePoissonDistribution ||
        GraphMode == kModeHypergeometricDistribution)
        PutCaption(captions, QStringLiteral("Contour "));
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kBinomialLayout{
    &FrameLayoutItems<gBinomialDistributionWindow>,
    &RunExampleWithItem<gBinomialDistributionWindow, &DistributionWindow::Beispiell11Click, &DistributionWindow::BeispielDichte1>,
    34, u"U26", 1, {{{u"Fill", 27}}}, TopicLayoutRow(43)};
// Brings the callbacks above together. Style record 34, section "U26" and its single slot appear
// both here and in kBinomialLayout and have to agree. The Open callback of the style section is
// BinomialShown, so the section also applies to the interactive graph without the window.
extern const GraphTopicRecord kBinomialTopic{
    .Name = "Binomial distribution (Form26)",
    .Places = {.Readers = 600, .Caption = 570, .CreationView = 10, .ResetView = 30, .Help = 200, .Layout = 180,
               .Example = 190},
    .Caption = BinomialCaption,
    .ReadViewForms = ReadBinomialForms,
    .ViewPreset = BinomialView,
    .ReadCurveTopics = ReadBinomialCurves,
    .ReadWindowTopics = ReadBinomialWindow,
    .ReadLegendTopics = ReadBinomialLegend,
    .Legend = {.Place = 290, .Add = AddBinomialLegendBlock},
    .ReadStyleTopics = ReadBinomialStyles,
    .Layout = &kBinomialLayout,
    .IsColourExample = &IsOpenTopicItem<gBinomialDistributionWindow, &DistributionWindow::Beispiell11, &DistributionWindow::Beispiel21>,
    .HelpContext = BinomialHelp,
    .ExampleStyleRecord = 34,
    .StyleSection = {.Place = 460, .Section = "U26", .SlotCount = 1, .Fills = kBinomialFills, .Open = BinomialShown},
    .Scaling = {.Layout = {130, BinomialLayout}, .ObjectBrush = BinomialObjectBrush,
                .BrushLayout = {20, BinomialBrushLayout}, .ModeOffersLines = BinomialModeOffersLines,
                .LineCaptions = {510, BinomialLineCaptions}, .ObjectBrushChosen = BinomialBrushChosen},
    .Figure = {120, BinomialFigure},
};
// Nothing calls this object: constructing it during static initialisation is what registers the
// topic. It stands after the record because objects of one source file are initialised in the
// order of their definitions.
const GraphTopicRegistration kBinomialTopicRegistration{kBinomialTopic};

}  // namespace kv
