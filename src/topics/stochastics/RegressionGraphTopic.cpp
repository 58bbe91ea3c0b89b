// What the 2D graph window asks of the topic Regression (gRegressionWindow).
#include <cmath>
#include <numbers>

#include "core/settings/GraphStyles.h"
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/painters/CurvePens.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/CaptionTexts.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "platform/base/NumberText.h"
#include "graph2d/state/StochasticsGraphState.h"
#include "topics/stochastics/RegressionLegend.h"
#include "topics/stochastics/MeasuredValuesWindow.h"
#include "topics/stochastics/RegressionWindow.h"
#include "topics/stochastics/StochasticsCurveTopics.h"

namespace kv {

using namespace captions;

// Draws the regression curve and its measured points in the 2D graph window and supplies their
// caption, legend and styles. ReadRegressionCurves copies the kind and the points from
// gRegressionWindow into the topic's entry; RegressionPoints then paints the points, and
// RegressionValue computes the curve for each x. The coefficients do not pass through that entry:
// they are the shared RegressionCoefA and RegressionCoefB, set when the regression window hands
// over its graph. The functions are reached through kRegressionTopic, which also serves as the key
// of the stored entries.
extern const GraphTopicRecord kRegressionTopic;

namespace {

void RegressionTopicCaption(QString& caption) {
    // The list is tested as well as the window, because the global pointer alone does not show
    // that the list has been built.
    if (!(gRegressionWindow && gRegressionWindow->Lb_Regress_Art)) return;
    const QString c = RegressionCaption(gRegressionWindow->Lb_Regress_Art->currentRow(), RegressionCoefA, RegressionCoefB);
    // Only a null string keeps the old caption; an empty string that is not null would replace it.
    if (!c.isNull()) caption = c;
}

void ReadRegressionCurves(CurveTopics& topics) {
    if (!gRegressionWindow) return;
    topics.Topics.SetOpen(kRegressionTopic);
    // A reference to the stored entry, so the assignments below fill it in place.
    RegressionCurves& curves = topics.Topics.Put<RegressionCurves>(kRegressionTopic);
    if (gRegressionWindow->Lb_Regress_Art) curves.Kind = gRegressionWindow->Lb_Regress_Art->ItemIndex();
    RegressionPointsFigure& points = curves.Points;
    points.Shown = RegressionGraph != 0;
    // With RegressionGraph at 0 the lists keep their defaults, and RegressionPoints skips them
    // because Shown is false.
    if (points.Shown) {
        points.X = gRegressionWindow->GraphXValues;
        points.Y = gRegressionWindow->GraphYValues;
        points.Fill = FillColours[kFillRegressionPoints];
    }
}

void RegressionPen(Canvas& canvas, int, std::uint8_t&) {
    // Style record 39 is also the one named in the layout and as ExampleStyleRecord, so pen and
    // saved style stay together.
    if (gRegressionWindow) PenFromStyle(canvas, 39, 0);
}

// The regression curve of the kind chosen in the window; no own guard, so a
// fault keeps the step's value.
void RegressionValue(const RegressionCurves& curves, int, long double x, long double& y) {
    // Widened from double so that the whole expression is computed in long double.
    const long double a = RegressionCoefA, b = RegressionCoefB;
    // The numbers follow the order of the list Lb_Regress_Art. For a = 2, b = 3 and x = 5, kind 0
    // gives 13, kind 2 gives 3 * 25 = 75, kind 3 gives 3 + 2 / 5 = 3.4 and kind 4 gives 3 * 32 =
    // 96.
    switch (curves.Kind) {
    case 0: y = a * x + b; break;
    case 1: y = a * CheckedLn(x) + b; break;
    case 2: y = b * GeneralPower(x, a); break;
    case 3: y = b + CheckedDiv(a, x); break;
    case 4: y = b * GeneralPower(a, x); break;
    case 5: y = a * std::sin(x) + b; break;
    // An unknown kind leaves y as the caller passed it.
    default: return;
    }
    // Checked after the switch because the products and sums can overflow even when the helper
    // calls succeed.
    y = CheckFinite(y);
}

CurveValueSource RegressionCurveValues(const CurveTopics& topics, bool formulaList) {
    // An empty source leaves the values to others: when the topic is closed, and when the curves
    // come from the formula list.
    if (!topics.Topics.Open(kRegressionTopic) || formulaList) return {};
    // Values points into topics, so the source must not be used after that object is gone.
    return {.Value = CurveValueOf<RegressionCurves, RegressionValue>,
            .Values = &topics.Topics.Get<RegressionCurves>(kRegressionTopic),
            .HidesFormula = true};
}

void ReadRegressionLegend(LegendTopics& topics) {
    if (!gRegressionWindow) return;
    topics.Topics.SetOpen(kRegressionTopic);
    RegressionLegendValues& values = topics.Topics.Put<RegressionLegendValues>(kRegressionTopic);
    values.Open = true;
    // Each control is tested on its own; one that does not exist leaves the default in its field.
    if (gRegressionWindow->Lb_Regress_Art) values.Kind = gRegressionWindow->Lb_Regress_Art->ItemIndex();
    // Count and correlation are taken as shown in the window, so the legend repeats its rounding,
    // such as six decimals for the correlation.
    if (gRegressionWindow->Lbl_Links) values.Count = Trim(gRegressionWindow->Lbl_Links->Caption());
    if (gRegressionWindow->Lbl_Koeff) values.Correlation = Trim(gRegressionWindow->Lbl_Koeff->Caption());
    values.A = RegressionCoefA;
    values.B = RegressionCoefB;
    // The first item gives the slot; text that is no whole number counts as 0, and an empty list
    // leaves the default.
    if (GraphItemList && !GraphItemList->isEmpty()) values.Slot = StrToIntDef(GraphItemList->at(0), 0);
}

void AddRegressionLegendBlock(std::vector<LegendItem>& items, const LegendTopics& topics) {
    AddRegressionLegend(items, topics.Topics.Get<RegressionLegendValues>(kRegressionTopic));
}

int RegressionHelp() { return gRegressionWindow ? 1023 : 0; }

// The measured points lie under the regression curve the loop plots next.
FigureStep RegressionPoints(FigureCanvas& canvas, const CurveTopics& topics, int) {
    // Find is used with a null test, since the step also runs when no regression entry was stored;
    // drawing continues in either case.
    const RegressionCurves* curves = topics.Topics.Find<RegressionCurves>(kRegressionTopic);
    if (curves && curves->Points.Shown) PaintRegressionPoints(canvas.Curves(), curves->Points);
    return FigureStep::Continue;
}

}  // namespace

extern const GraphTopicRecord kRegressionTopic;

namespace {

void ReadRegressionStyles(StyleTopics& topics) {
    // StyleTopics keeps its own open marks, so the mark set for the curves does not count here and
    // has to be set again.
    if (gRegressionWindow) topics.Topics.SetOpen(kRegressionTopic);
}

constexpr StyleFillKey kRegressionFills[] = {{"Fill", 30}};

// The measured points are filled with the object brush.
bool RegressionObjectBrush(const StyleTopics& t, bool) { return t.Topics.Open(kRegressionTopic); }

// Shows slot 30, the one RegressionBrushChosen writes and kRegressionFills saves; the three have
// to change together.
void RegressionBrushLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    if (t.Topics.Open(kRegressionTopic)) dialog.ShowObjectSlot(30);
}

void RegressionBrushChosen(const StyleTopics& t, bool, std::int32_t colour) {
    if (t.Topics.Open(kRegressionTopic)) FillColours[30] = colour;
}

// The caption of every line of the topic.
void RegressionLineCaptions(const StyleTopics& t, bool, int, int, QStringList& captions) {
    if (t.Topics.Open(kRegressionTopic)) PutCaption(captions, QStringLiteral("Function "));
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kRegressionLayout{
    &FrameLayoutItems<gRegressionWindow>,
    &RunExampleWithSender<gRegressionWindow, &RegressionWindow::Beispiel21Click>, 39, u"U37", 1, {{{u"Fill", 30}}}, TopicLayoutRow(48)};
// Fill slot 30, style record 39 and section U37 stand here and in kRegressionLayout and must
// agree. The colour examples are the second item of each pair: Beispiel12, Beispiel22 and
// Beispiel32.
extern const GraphTopicRecord kRegressionTopic{
    .Name = "Regression (Form37)",
    .Places = {.Readers = 710, .Caption = 620, .CurvePen = 210, .CurveValues = 50, .Help = 230, .Layout = 220,
               .Example = 220},
    .Caption = RegressionTopicCaption,
    .ReadCurveTopics = ReadRegressionCurves,
    .CurvePen = RegressionPen,
    .CurveValues = RegressionCurveValues,
    .ReadLegendTopics = ReadRegressionLegend,
    .Legend = {.Place = 350, .Add = AddRegressionLegendBlock},
    .ReadStyleTopics = ReadRegressionStyles,
    .Layout = &kRegressionLayout,
    .IsColourExample = &IsOpenTopicItem<gRegressionWindow, &RegressionWindow::Beispiel12, &RegressionWindow::Beispiel22, &RegressionWindow::Beispiel32>,
    .HelpContext = RegressionHelp,
    .ExampleStyleRecord = 39,
    .StyleSection = {.Place = 520, .Section = "U37", .SlotCount = 1, .Fills = kRegressionFills},
    .Scaling = {.ObjectBrush = RegressionObjectBrush, .BrushLayout = {50, RegressionBrushLayout},
                .LineCaptions = {540, RegressionLineCaptions}, .ObjectBrushChosen = RegressionBrushChosen},
    .Figure = {80, RegressionPoints},
};
// Takes the finished record during static initialization, which is why it stands after the
// definition.
const GraphTopicRegistration kRegressionTopicRegistration{kRegressionTopic};

}  // namespace kv
