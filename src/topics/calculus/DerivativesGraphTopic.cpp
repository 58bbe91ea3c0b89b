// What the 2D graph window asks of the topic Derivatives (gDifferentiationWindow).
#include <algorithm>

#include "graph2d/legends/LegendTopics.h"
#include "graph2d/painters/CurvePens.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/painters/GraphMarks.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/CaptionTexts.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/calculus/CalculusGraphMarks.h"
#include "topics/calculus/DifferentiationState.h"
#include "topics/calculus/FormulaListLegends.h"
#include "topics/calculus/DifferentiationWindow.h"

namespace kv {

using namespace captions;

// The functions below use the record as the key for their data, yet it can be defined only after
// them, as it holds their addresses. The extern is needed because a const object would otherwise
// be local to this file.
extern const GraphTopicRecord kDerivativesTopic;

namespace {

// Leaves the caption untouched while the window is closed, so a text already there stands.
void DerivativesCaption(QString& caption) {
    if (!gDifferentiationWindow) return;
    caption = DerivativeCaption(Checked(gDifferentiationWindow->Chb_2), Checked(gDifferentiationWindow->Chb_3), Checked(gDifferentiationWindow->Chb_4)) +
              T(gDifferentiationWindow->Ed_Formel);
}

// Copies the window's settings and point lists into topics under this topic's key.
// AnalysisPointMarks later draws from that copy; with the window closed nothing is put there and
// no marks appear.
void ReadDerivativesCurves(CurveTopics& topics) {
    if (!gDifferentiationWindow) return;
    topics.VerticalMarkerLines = true;
    topics.Topics.SetOpen(kDerivativesTopic);
    topics.Derived.DerivativeKinds = true;
    topics.SgnTermCurve = topics.DerivativeStepShift = true;
    AnalysisPoints& points = topics.Topics.Put<AnalysisPoints>(kDerivativesTopic);
    points.Points = Checked(gDifferentiationWindow->Chb_1);
    points.Labels = Checked(gDifferentiationWindow->Chb_Pkt);
    points.Poles = Checked(gDifferentiationWindow->Chb_Pole);
    // Lists 2 to 12 of the curve discussion: zeros, extrema and inflection
    // points (x, then y), poles, maxima and minima (x and y).
    auto list = [](int k) { return DerivativeLists[k] ? *DerivativeLists[k] : QStringList(); };
    // The indexes count from 0. Zeros, extrema and inflection points have x at k and y at k + 3,
    // so the extrema are lists 2 and 5; maxima and minima have x and y next to each other. A list
    // that does not exist yet is read as empty.
    points.ZerosX = list(1), points.ExtremaX = list(2), points.InflectionX = list(3);
    points.ZerosY = list(4), points.ExtremaY = list(5), points.InflectionY = list(6);
    points.PolesX = list(7);
    points.MaximaX = list(8), points.MaximaY = list(9), points.MinimaX = list(10), points.MinimaY = list(11);
}

void ReadDerivativesLegend(LegendTopics& topics) {
    if (!gDifferentiationWindow) return;
    topics.Topics.SetOpen(kDerivativesTopic);
    // The range ends lose the trailing zeros of their edits, while the formula is taken as typed.
    topics.Topics.Put<DerivativesLegendValues>(kDerivativesTopic) = DerivativesLegendValues{
        TrimTrailingZeros(T(gDifferentiationWindow->Ed_Von)), TrimTrailingZeros(T(gDifferentiationWindow->Ed_Bis)), T(gDifferentiationWindow->Ed_Formel)};
}

void AddDerivativesLegendBlock(std::vector<LegendItem>& items, const LegendTopics& topics) {
    // Finds values only if ReadDerivativesLegend has put them there, so a closed window adds no
    // block.
    if (const auto* values = topics.Topics.Find<DerivativesLegendValues>(kDerivativesTopic))
        AddDerivativesLegend(items, *values);
}

void DerivativesPen(Canvas& canvas, int j, std::uint8_t&) {
    // The slot in record 5 comes from the curve's item number, not from its position. With only
    // the second derivative ticked, the items are 0 and 2, and the derivative keeps its own pen.
    if (gDifferentiationWindow) PenFromStyle(canvas, 5, CurveItem(j));
}

CurveValueSource DerivativesCurveValues(const CurveTopics& topics, bool formulaList) {
    // Only a formula list gets a source of its own, one that hides the formula; a single term gets
    // the default source.
    if (!topics.Topics.Open(kDerivativesTopic) || !formulaList) return {};
    return {.HidesFormula = true};
}

int DerivativesHelp() { return gDifferentiationWindow ? 1005 : 0; }

}  // namespace

extern const GraphTopicRecord kDerivativesTopic;

namespace {

void ReadDerivativesStyles(StyleTopics& topics) {
    // Opening the topic here is what lets DerivativesLineCaptions answer; no values need to be
    // stored.
    if (gDifferentiationWindow) topics.Topics.SetOpen(kDerivativesTopic);
}

// The captions of the topic's lines, by item number.
void DerivativesLineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    // The captions follow the item numbers that Btn_GraphClick writes to GraphItemList: 0 the
    // function, 1 to 3 the derivatives, 4 the poles. Reordering them would label the wrong lines.
    if (t.Topics.Open(kDerivativesTopic))
        PutCaption(
            captions,
            NthCaption({u"Function ", u"1st derivative ", u"2nd derivative ", u"3rd derivative ", u"Poles "}, item));
}

void AnalysisPointMarks(Canvas& canvas, const CurveTopics& topics, const MarkArea& area, int j) {
    // Called with curve index j, which is passed on so that DrawAnalysisPoints can tell the curves
    // apart.
    if (const AnalysisPoints* points = topics.Topics.Find<AnalysisPoints>(kDerivativesTopic))
        DrawAnalysisPoints(canvas, *points, area, j);
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kDerivativesLayout{
    &FrameLayoutItems<gDifferentiationWindow>,
    &RunExampleWithSender<gDifferentiationWindow, &DifferentiationWindow::GraphicExampleClick>, 5, u"UKD", 5, {}, TopicLayoutRow(7)};
// Ties the functions above to the graph window. Style record 5 is also named in DerivativesPen and
// kDerivativesLayout, and the section with its five slots in the layout too, matching the five
// line captions; change them together.
extern const GraphTopicRecord kDerivativesTopic{
    .Name = "Derivatives (Form111)",
    .Places = {.Readers = 320, .Caption = 180, .CurvePen = 80, .CurveValues = 150, .Help = 50, .Layout = 70,
               .Example = 50},
    .Caption = DerivativesCaption,
    .ReadCurveTopics = ReadDerivativesCurves,
    .CurvePen = DerivativesPen,
    .CurveValues = DerivativesCurveValues,
    .ReadLegendTopics = ReadDerivativesLegend,
    .Legend = {.Place = 155, .Add = AddDerivativesLegendBlock},
    .ReadStyleTopics = ReadDerivativesStyles,
    .Layout = &kDerivativesLayout,
    .IsColourExample = &IsOpenTopicItem<gDifferentiationWindow, &DifferentiationWindow::Beispiel4, &DifferentiationWindow::Beispiel5, &DifferentiationWindow::Beispiel6>,
    .HelpContext = DerivativesHelp,
    .ExampleStyleRecord = 5,
    .StyleSection = {.Place = 60, .Section = "UKD", .SlotCount = 5},
    .Scaling = {.LineCaptions = {50, DerivativesLineCaptions}},
    .Marks = {100, AnalysisPointMarks},
};
// Stands after the record because objects in one file are initialised in the order of their
// definition.
const GraphTopicRegistration kDerivativesTopicRegistration{kDerivativesTopic};

}  // namespace kv
