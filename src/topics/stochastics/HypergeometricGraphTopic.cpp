// What the 2D graph window asks of the topic Hypergeometric distribution (gHypergeometricDistributionWindow).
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

// The functions below use the record as their key, while the record's definition needs their
// addresses, so it is declared first. Without extern a const object at namespace scope would have
// internal linkage.
extern const GraphTopicRecord kHypergeometricTopic;

namespace {

// With the window closed the caption passed in stays unchanged, so it keeps whatever the caller
// had in it.
void HypergeometricCaption(QString& caption) {
    if (gHypergeometricDistributionWindow)
        caption = ShowDensity ? QStringLiteral("Hypergeometric distribution - Density ")
                              : QStringLiteral("Hypergeometric distribution - Distribution");
}

// Leaves the mark that HypergeometricView looks up under the same key, which spares that function
// a look at the window pointer.
void ReadHypergeometricForms(ViewPresetForms& forms) {
    if (gHypergeometricDistributionWindow) forms.Topics.SetOpen(kHypergeometricTopic);
}

// Sets the range at creation and reset only; at other stages the current view stays. The
// interactive graph mode is enough by itself, even with the window closed.
void HypergeometricView(ViewPresetStage stage, const ViewPresetForms& forms) {
    if (CreationOrReset(stage) &&
        (forms.Topics.Open(kHypergeometricTopic) || GraphMode == kModeHypergeometricDistribution))
        DistributionRange();
}

void ReadHypergeometricCurves(CurveTopics& topics) {
    // The last two numbers are the fill entry 29, which HypergeometricBrushChosen writes, and the
    // style record 36, which the topic record names again.
    ReadDistributionBars(topics, kHypergeometricTopic, gHypergeometricDistributionWindow, HypergeometricGraph, HypergeometricBarShift, 29, 36);
}

// The two switches are only ever set here, never cleared, so a closed window leaves the values of
// other topics alone.
void ReadHypergeometricWindow(WindowTopics& topics) {
    if (!gHypergeometricDistributionWindow) return;
    topics.ScalingOnlyWithObjects = true;
    topics.CurvesWithMargin = true;
}

// Copies the input fields into an entry under the topic's key, from which
// AddHypergeometricLegendBlock later builds the legend without touching the window. The texts come
// from the fields themselves, so an edit made since the last calculation shows up too.
void ReadHypergeometricLegend(LegendTopics& topics) {
    if (!gHypergeometricDistributionWindow) return;
    topics.Topics.SetOpen(kHypergeometricTopic);
    auto& h = topics.Topics.Put<HypergeometricLegendValues>(kHypergeometricTopic);
    h.Open = true;
    h.Population = TextOf(gHypergeometricDistributionWindow->Ed_Anz);
    h.Defective = TextOf(gHypergeometricDistributionWindow->Ed_d);
    h.Sample = TextOf(gHypergeometricDistributionWindow->Ed_n);
}

void AddHypergeometricLegendBlock(std::vector<LegendItem>& items, const LegendTopics& topics) {
    AddHypergeometricLegend(items, topics.Topics.Get<HypergeometricLegendValues>(kHypergeometricTopic));
}

// Gives 0 when the window is closed. The number for the graph differs from the window's own help
// context, 5700.
int HypergeometricHelp() { return gHypergeometricDistributionWindow ? 1022 : 0; }

FigureStep HypergeometricFigure(FigureCanvas& canvas, const CurveTopics& topics, int) {
    return DistributionGraphFigure(canvas, topics, kHypergeometricTopic);
}

}  // namespace

extern const GraphTopicRecord kHypergeometricTopic;

namespace {

void ReadHypergeometricStyles(StyleTopics& topics) {
    if (gHypergeometricDistributionWindow) topics.Topics.SetOpen(kHypergeometricTopic);
}

// Ties the key "Fill" to entry 29. The layout topic below repeats the pair for its own section, so
// both must name the same entry.
constexpr StyleFillKey kHypergeometricFills[] = {{"Fill", 29}};

// The window, or its interactive graph.
bool HypergeometricShown(const StyleTopics& t, bool) {
    return t.Topics.Open(kHypergeometricTopic) || GraphMode == kModeHypergeometricDistribution;
}

// The window's bars take the brush in the place of the lines (its "Contour"
// switch counts as unchecked until the window has it).
void HypergeometricLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    // Asks for the open window alone, not HypergeometricShown: in the interactive graph without
    // the window the lines keep their place at the top.
    if (!t.Topics.Open(kHypergeometricTopic)) return;
    dialog.BrushAtTop();
    dialog.ShowObjectSlot(29);
}

// The interactive graph's bars have the brush row below the lines.
bool HypergeometricObjectBrush(const StyleTopics&, bool) { return GraphMode == kModeHypergeometricDistribution; }

// Both cases show slot 29, but the lines are switched on only for the interactive graph, and only
// when linear is set.
void HypergeometricBrushLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool linear) {
    if (HypergeometricShown(t, linear)) dialog.ShowObjectSlot(29);
    if (linear && GraphMode == kModeHypergeometricDistribution) dialog.LinesOn();
}

void HypergeometricBrushChosen(const StyleTopics& t, bool linear, std::int32_t colour) {
    // FillColours is shared by the topics, so the test keeps a colour chosen for another graph
    // from overwriting this entry.
    if (HypergeometricShown(t, linear)) FillColours[29] = colour;
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kHypergeometricLayout{
    &FrameLayoutItems<gHypergeometricDistributionWindow>,
    &RunExampleWithItem<gHypergeometricDistributionWindow, &DistributionWindow::Beispiell11Click, &DistributionWindow::BeispielDichte1>,
    36, u"U29", 1, {{{u"Fill", 29}}}, TopicLayoutRow(45)};
// This is the definition behind the declarations above; the initializer makes it one despite
// extern. Designated initializers must follow the order in which the members are declared, and
// members left out keep their defaults.
extern const GraphTopicRecord kHypergeometricTopic{
    .Name = "Hypergeometric distribution (Form29)",
    .Places = {.Readers = 620, .Caption = 590, .CreationView = 30, .ResetView = 50, .Help = 220, .Layout = 200,
               .Example = 210},
    .Caption = HypergeometricCaption,
    .ReadViewForms = ReadHypergeometricForms,
    .ViewPreset = HypergeometricView,
    .ReadCurveTopics = ReadHypergeometricCurves,
    .ReadWindowTopics = ReadHypergeometricWindow,
    .ReadLegendTopics = ReadHypergeometricLegend,
    .Legend = {.Place = 310, .Add = AddHypergeometricLegendBlock},
    .ReadStyleTopics = ReadHypergeometricStyles,
    .Layout = &kHypergeometricLayout,
    .IsColourExample = &IsOpenTopicItem<gHypergeometricDistributionWindow, &DistributionWindow::Beispiell11, &DistributionWindow::Beispiel21>,
    .HelpContext = HypergeometricHelp,
    .ExampleStyleRecord = 36,
    .StyleSection = {.Place = 480, .Section = "U29", .SlotCount = 1, .Fills = kHypergeometricFills,
                     .Open = HypergeometricShown},
    .Scaling = {.Layout = {110, HypergeometricLayout}, .ObjectBrush = HypergeometricObjectBrush,
                .BrushLayout = {40, HypergeometricBrushLayout}, .ObjectBrushChosen = HypergeometricBrushChosen},
    .Figure = {130, HypergeometricFigure},
};
// Constructing this object hands over the record. It stands after the record because objects in
// one source file are initialized in the order of their definitions.
const GraphTopicRegistration kHypergeometricTopicRegistration{kHypergeometricTopic};

}  // namespace kv
