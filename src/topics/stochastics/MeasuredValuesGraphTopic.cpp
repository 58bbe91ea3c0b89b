// What the 2D graph window asks of the topic Measured values (gMeasuredValuesWindow).
#include <cmath>
#include <numbers>

#include "core/settings/GraphStyles.h"
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/ViewPresetForms.h"
#include "platform/ui/EscapeKey.h"
#include "topics/stochastics/GraphTopicHelpers.h"
#include "topics/stochastics/MeasuredValuesHistogram.h"
#include "topics/stochastics/MeasuredValuesLegend.h"
#include "topics/stochastics/VariableWidthHistogram.h"

namespace kv {

using namespace captions;

// Declared ahead of its definition because the callbacks use the record as the key of their topic
// data, while the definition in turn needs the callbacks.
extern const GraphTopicRecord kMeasuredValuesTopic;

namespace {

void MeasuredValuesCaption(QString& caption) {
    if (gMeasuredValuesWindow) caption = QStringLiteral("Statistical analysis of measured values");
}

// Records the open window in the forms, where MeasuredValuesView looks it up instead of testing
// the window pointer again.
void ReadMeasuredValuesForms(ViewPresetForms& forms) {
    if (gMeasuredValuesWindow) forms.Topics.SetOpen(kMeasuredValuesTopic);
}

// Leaves the view range alone outside creation and reset, and also when the topic is not open or
// ExampleGraphView is not set.
void MeasuredValuesView(ViewPresetStage stage, const ViewPresetForms& forms) {
    if (!CreationOrReset(stage) || !(forms.Topics.Open(kMeasuredValuesTopic) && ExampleGraphView)) return;
    if (!LinearScaling) SetViewRange(-5, 5, -5, 5);
    else SetViewRange(-20, 20, -14, 6);
}

// The normal curve over the bars is the density times the number of values
// and the class width: the count a class of that width at x would hold, so
// that it stands at the scale of the bars (a bar of k values has the height
// k) and is read on the same axis. Set from the classes on every redraw.
long double MeasuredValuesCurveScale = 1;

// Takes the width from the first class alone, so it holds for classes of equal width. With the
// lower bound 0, the first upper bound 2 and the counts 3, 5, 2 the scale is 10 * 2 = 20, and a
// density of 0.2 is drawn at height 4. Without classes, values or a positive width the factor 1
// leaves the density as it is.
long double HistogramCurveScale(const MeasuredValuesHistogram& h) {
    if (h.UpperBounds.empty()) return 1;
    long double count = 0;
    for (double c : h.Counts) count += c;
    const long double width = h.UpperBounds.front() - h.FirstClassLow;
    return count > 0 && width > 0 ? count * width : 1;
}

// Collects what the painter and the normal curve need. An open window marks the topic open even if
// MeasuredValuesGraph is not set, but the histogram is stored only when both hold;
// MeasuredValuesClasses relies on that difference.
void ReadMeasuredValuesCurves(CurveTopics& topics) {
    if (gMeasuredValuesWindow) topics.Topics.SetOpen(kMeasuredValuesTopic);
    // Assigned in both directions, so a closed window also clears the flag.
    topics.TenthYLabels = gMeasuredValuesWindow != nullptr;
    if (!gMeasuredValuesWindow || !MeasuredValuesGraph) return;
    MeasuredValuesHistogram& h = topics.Topics.Put<MeasuredValuesHistogram>(kMeasuredValuesTopic);
    h.Shown = true;
    // In other modes the painter gets FixedWidth false and draws no bars of the window's own
    // classes.
    h.FixedWidth = GraphMode == kModeNone;
    h.ShowValues = gMeasuredValuesWindow->Chb_Werte->Checked();
    h.NormalCurve = NormalCurveShown != 0;
    // Index 1 holds the lower bound of the first class, 2 the variance and 3 the mean;
    // MeasuredValuesDensity reads 2 and 3 from the same array.
    h.FirstClassLow = StatisticsGraphValues[1];
    h.Variance = StatisticsGraphValues[2];
    h.Mean = StatisticsGraphValues[3];
    // A text that is not a number becomes 0 instead of being dropped, which keeps bounds and
    // counts aligned by index. The painter refuses lists of different length.
    for (const QString& bound : gMeasuredValuesWindow->ClassUpperBounds) h.UpperBounds.push_back(StrToFloatDef(bound, 0));
    for (const QString& count : gMeasuredValuesWindow->ClassCounts) h.Counts.push_back(StrToFloatDef(count, 0));
    h.BarColour = static_cast<TColor>(FillColours[26]);
    // Has to follow both loops, since the scale is worked out from the filled bounds and counts.
    // The early return above leaves the previous scale in place.
    MeasuredValuesCurveScale = HistogramCurveScale(h);
}

void MeasuredValuesPen(Canvas& canvas, int, std::uint8_t&) {
    if (gMeasuredValuesWindow) PenFromStyle(canvas, 33, 0);
}

// Combines the scale left by the last ReadMeasuredValuesCurves with the variance and mean as they
// stand in the shared array at the time of the call. The curve fits the bars only if that reader
// has run since the classes changed.
void MeasuredValuesDensity(const void*, int, long double x, long double& y) {
    GuardedValue(y, [&] {
        return MeasuredValuesCurveScale * NormalDensity(StatisticsGraphValues[2], StatisticsGraphValues[3], x);
    });
}

// An empty source is returned for a closed topic and for the formula list, so the density is
// offered for the drawn curve only.
CurveValueSource MeasuredValuesCurveValues(const CurveTopics& topics, bool formulaList) {
    if (!topics.Topics.Open(kMeasuredValuesTopic) || formulaList) return {};
    return {.Value = MeasuredValuesDensity, .HidesFormula = true};
}

void ReadMeasuredValuesWindow(WindowTopics& topics) {
    if (gMeasuredValuesWindow) topics.YValuesInTenths = true;
}

// The class-width panel shows the width the histogram counted with; the
// statistics window keeps the classes.
void HandBackClassWidth(const QString& width, const QStringList& upperBounds, const QStringList& counts) {
    // Called through the HandBack pointer stored by the legend reader, so panel and window are
    // each tested here again rather than taken as still open.
    if (gMeasuredValuesPanel) gMeasuredValuesPanel->Label1->SetCaption(width);
    if (gMeasuredValuesWindow) {
        // Both lists are replaced together because ReadMeasuredValuesCurves parses them as pairs
        // of bound and count.
        gMeasuredValuesWindow->ClassUpperBounds = upperBounds;
        gMeasuredValuesWindow->ClassCounts = counts;
    }
}

// Stores up to two value sets under the same key, told apart by their type: the legend values
// whenever the window is open, and the class-width values only if the panel is open too.
void ReadMeasuredValuesLegend(LegendTopics& topics) {
    if (!gMeasuredValuesWindow) return;
    const MeasuredValuesWindow& w = *gMeasuredValuesWindow;
    topics.Topics.SetOpen(kMeasuredValuesTopic);
    MeasuredValuesLegendValues& v = topics.Topics.Put<MeasuredValuesLegendValues>(kMeasuredValuesTopic);
    v.Open = true;
    v.VariableWidth = w.Chb_Bedien->Checked();
    v.ClassWidth = w.Ed_Klasse->Text();
    v.NormalCurve = w.Chb_Normalverteil->Checked();
    // The first entry of the item list gives the slot; a text that is not a whole number gives 0,
    // and an empty list leaves the default.
    if (GraphItemList && !GraphItemList->isEmpty()) v.NormalSlot = StrToIntDef(GraphItemList->at(0).trimmed(), 0);
    v.Count = w.Lbl_Anzahl->Caption();
    v.Results = w.Chb_Werte->Checked();
    // The mean error stands last here, whereas MeasuredValuesResultLabels puts it seventh, so the
    // two orders must not be mixed by index.
    const Label* labels[] = {w.Lbl_Min,     w.Lbl_Max,      w.Lbl_Mittel, w.Lbl_Median,
                             w.Lbl_Varianz, w.Lbl_Standard, w.LbL_Geom,   w.LbL_Harmon,
                             w.LbL_Quadrat, w.LbL_Koeff,    w.Lbl_FehlerMittel};
    // The bound is the size of Results11, not of labels: enlarging Results11 needs as many more
    // pointers in the array above.
    for (std::size_t k = 0; k < v.Results11.size(); ++k) v.Results11[k] = labels[k]->Caption();
    v.BarColour = static_cast<TColor>(FillColours[26]);

    if (!gMeasuredValuesPanel) return;
    ClassWidthHistogramValues& h = topics.Topics.Put<ClassWidthHistogramValues>(kMeasuredValuesTopic);
    h.Open = true;
    h.Width = gMeasuredValuesPanel->ClassWidth();
    h.MarkBars = gMeasuredValuesPanel->Chb_Werte->Checked();
    h.SortedValues = w.SortedValues;
    // The lower end is the window's separate VariableWidthMinimum, while the upper end is the
    // maximum of the computed statistics.
    h.Minimum = w.VariableWidthMinimum;
    h.Maximum = w.Statistics.Maximum;
    h.Count = v.Count;
    h.Results = v.Results11;
    h.HandBack = HandBackClassWidth;
}

void AddMeasuredValuesLegendBlock(std::vector<LegendItem>& items, const LegendTopics& topics) {
    AddMeasuredValuesLegend(items, topics.Topics.Get<MeasuredValuesLegendValues>(kMeasuredValuesTopic));
}

int MeasuredValuesHelp() { return gMeasuredValuesWindow ? 1065 : 0; }

// The classes' bars, drawn before the normal curve; without that curve the
// bars are the whole graph.
FigureStep MeasuredValuesClasses(FigureCanvas& canvas, const CurveTopics& topics, int) {
    // Finds no histogram if ReadMeasuredValuesCurves returned early, and then the paint goes on
    // without this topic.
    const MeasuredValuesHistogram* h = topics.Topics.Find<MeasuredValuesHistogram>(kMeasuredValuesTopic);
    if (!h || !h->Shown) return FigureStep::Continue;
    const HistogramView view{ViewOriginX, ViewOriginY, ViewScaleX, ViewScaleY, GraphTopOffset};
    PaintMeasuredValuesHistogram(canvas.Curves(), *h, view);
    canvas.EndPaintBoxCanvases();
    SetScreenCursor(CursorShape::Default);
    return h->NormalCurve ? FigureStep::Continue : FigureStep::Finish;
}

}  // namespace

extern const GraphTopicRecord kMeasuredValuesTopic;

namespace {

void ReadMeasuredValuesStyles(StyleTopics& topics) {
    if (gMeasuredValuesWindow) topics.Topics.SetOpen(kMeasuredValuesTopic);
}

// The bars of the classes are filled with the object brush.
bool MeasuredValuesObjectBrush(const StyleTopics& t, bool) { return t.Topics.Open(kMeasuredValuesTopic); }

void MeasuredValuesBrushLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    if (t.Topics.Open(kMeasuredValuesTopic)) dialog.ShowObjectSlot(26);
}

// Slot 26 is the one the dialog shows for this topic and the one both readers take BarColour from,
// so these places have to change together.
void MeasuredValuesBrushChosen(const StyleTopics& t, bool, std::int32_t colour) {
    if (t.Topics.Open(kMeasuredValuesTopic)) FillColours[26] = colour;
}

// The caption of every line of the topic.
void MeasuredValuesLineCaptions(const StyleTopics& t, bool, int, int, QStringList& captions) {
    if (t.Topics.Open(kMeasuredValuesTopic)) PutCaption(captions, QStringLiteral("Normal distribution "));
}

// Keeps the two histograms apart: in this mode ReadMeasuredValuesCurves sets FixedWidth to false,
// so the fixed classes are not painted as well.
bool IsMeasuredValuesMode() { return GraphMode == kModeMeasuredValues; }

// The histogram of the class width the panel sets.
IllustrationEnd VariableWidthHistogramBlock(Canvas& layer) {
    PaintVariableWidthHistogram(layer);
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kMeasuredValuesForms[] = {
    OwnParameterForm<MeasuredValuesPanel, gMeasuredValuesPanel>(530, "Form292", kModeMeasuredValues),
};

}  // namespace

// The histogram with a variable class width draws from the values the
// topic's legend reader took.
void PaintVariableWidthHistogram(Canvas& layer) {
    // The call below goes to the overload with two arguments, not back into this function.
    if (!MeasuredValuesGraph) return;
    PaintVariableWidthHistogram(layer,
                                CurrentLegendTopics().Topics.Get<ClassWidthHistogramValues>(kMeasuredValuesTopic));
}

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kMeasuredValuesLayout{
    &FrameLayoutItems<gMeasuredValuesWindow>,
    &RunExampleWithSender<gMeasuredValuesWindow, &MeasuredValuesWindow::Beispiel31Click>, 33, u"U11", 1, {}, TopicLayoutRow(41)};
// Designated initialisers have to follow the member order of GraphTopicRecord, so a further
// callback goes in at its member's position. Style record 33 and section U11 also stand in
// kMeasuredValuesLayout and have to agree with it.
extern const GraphTopicRecord kMeasuredValuesTopic{
    .Name = "Measured values (Form11)",
    .Places = {.Readers = 670, .Caption = 560, .CreationView = 70, .ResetView = 130, .CurvePen = 180,
               .CurveValues = 40, .Help = 460, .Layout = 160, .Example = 180},
    .Caption = MeasuredValuesCaption,
    .ReadViewForms = ReadMeasuredValuesForms,
    .ViewPreset = MeasuredValuesView,
    .ReadCurveTopics = ReadMeasuredValuesCurves,
    .CurvePen = MeasuredValuesPen,
    .CurveValues = MeasuredValuesCurveValues,
    .ReadWindowTopics = ReadMeasuredValuesWindow,
    .ReadLegendTopics = ReadMeasuredValuesLegend,
    .Legend = {.Place = 330, .Add = AddMeasuredValuesLegendBlock},
    .ReadStyleTopics = ReadMeasuredValuesStyles,
    .Layout = &kMeasuredValuesLayout,
    .IsColourExample = &IsOpenTopicItem<gMeasuredValuesWindow, &MeasuredValuesWindow::Beispiel31, &MeasuredValuesWindow::Beispiel41>,
    .HelpContext = MeasuredValuesHelp,
    .ExampleStyleRecord = 33,
    .Illustration = {.Place = 30, .Runs = IsMeasuredValuesMode, .Paint = VariableWidthHistogramBlock},
    .ParameterForms = kMeasuredValuesForms,
    .StyleSection = {.Place = 450, .Section = "U11", .SlotCount = 1},
    .Scaling = {.ObjectBrush = MeasuredValuesObjectBrush, .BrushLayout = {60, MeasuredValuesBrushLayout},
                .LineCaptions = {500, MeasuredValuesLineCaptions}, .ObjectBrushChosen = MeasuredValuesBrushChosen},
    .Figure = {110, MeasuredValuesClasses},
};
// Stands after the record because objects of one source file are initialised in the order of their
// definitions.
const GraphTopicRegistration kMeasuredValuesTopicRegistration{kMeasuredValuesTopic};

}  // namespace kv
