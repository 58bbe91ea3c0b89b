// What the 2D graph window asks of the topic Newton interpolation (gNewtonInterpolationWindow).
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/painters/CurvePens.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/painters/GraphMarks.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/styles/TopicMenuItems.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/TextControls.h"
#include "topics/algebra/NewtonInterpolationGraph.h"
#include "topics/algebra/NewtonInterpolationWindow.h"
#include "topics/algebra/CramersRuleWindow.h"

namespace kv {

using namespace captions;

// Plugs the Newton interpolation window into the 2D graph window as one record of callbacks,
// registered at the end. The read callbacks copy the window's state into the caller's topic
// collections with kNewtonTopic as the key; the mark and legend callbacks later work from those
// copies and not from the window. Caption, pen, curve values and help use live globals at the time
// of the call. While the window pointer is null, the read callbacks neither open the topic nor
// store anything.
extern const GraphTopicRecord kNewtonTopic;

namespace {

void NewtonCaption(QString& caption) {
    // Without the window the caller's caption stays as it was passed in.
    if (gNewtonInterpolationWindow) caption = QStringLiteral("Representation of the function f(x) = ") + NewtonPolynomialText;
}

// Returns a copy, so a snapshot stays usable after the window has freed its lists; a null list
// counts as empty.
QStringList ListOf(const std::unique_ptr<QStringList>& list) { return list ? *list : QStringList(); }

NewtonMarks NewtonMarksOf(const NewtonInterpolationWindow& form) {
    NewtonMarks marks;
    AnalysisPoints& p = marks.Points;
    p.Points = Checked(form.Chb_Extrema);
    p.Labels = Checked(form.Chb_Pkt);
    p.MaxZeroLabel = QStringLiteral("Z/Max");
    // The first six lists hold three x lists and then their three y lists, so x list i belongs to
    // y list i + 3: inflection points are 2 and 5. From 6 on, x and y alternate: maxima are 6 and
    // 7, minima 8 and 9.
    p.ZerosX = ListOf(NewtonLists[0]), p.ZerosY = ListOf(NewtonLists[3]);
    p.ExtremaX = ListOf(NewtonLists[1]), p.ExtremaY = ListOf(NewtonLists[4]);
    p.InflectionX = ListOf(NewtonLists[2]), p.InflectionY = ListOf(NewtonLists[5]);
    p.MaximaX = ListOf(NewtonLists[6]), p.MaximaY = ListOf(NewtonLists[7]);
    p.MinimaX = ListOf(NewtonLists[8]), p.MinimaY = ListOf(NewtonLists[9]);
    marks.ShowPairs = Checked(form.Chb_Punkte);
    marks.MarkPairs = Checked(form.Chb_Stellen);
    marks.PairsX = ListOf(NewtonPointsX);
    marks.PairsY = ListOf(NewtonPointsY);
    return marks;
}

void ReadNewtonCurves(CurveTopics& topics) {
    if (!gNewtonInterpolationWindow) return;
    topics.Topics.SetOpen(kNewtonTopic);
    topics.VerticalMarkerLines = true;
    topics.Topics.Put<NewtonMarks>(kNewtonTopic) = NewtonMarksOf(*gNewtonInterpolationWindow);
}

void NewtonPointMarks(Canvas& canvas, const CurveTopics& topics, const MarkArea& area, int j) {
    if (const NewtonMarks* marks = topics.Topics.Find<NewtonMarks>(kNewtonTopic)) DrawNewtonMarks(canvas, *marks, area, j);
}

void ReadNewtonLegend(LegendTopics& topics) {
    if (!gNewtonInterpolationWindow) return;
    const NewtonInterpolationWindow& form = *gNewtonInterpolationWindow;
    topics.Topics.SetOpen(kNewtonTopic);
    NewtonLegendValues& v = topics.Topics.Put<NewtonLegendValues>(kNewtonTopic);
    v.From = TrimTrailingZeros(T(form.Ed_Von));
    v.To = TrimTrailingZeros(T(form.Ed_Bis));
    if (form.Memo1) {
        Strings& lines = form.Memo1->Lines();
        // Stops after five lines, as many as AddNewtonLegend writes: one after "f(x) = " and up to
        // four below it.
        for (int i = 0; i < lines.Count() && i < 5; ++i) v.MemoLines << Trim(lines[i]);
    }
    // The number is parsed into n first, so Slot changes only on a successful conversion; a
    // missing or empty item list, or a first entry that is no number, leaves it at -1.
    std::int32_t n = -1;
    if (GraphItemList && !GraphItemList->isEmpty() && TryStrToInt(Trim(GraphItemList->at(0)), n)) v.Slot = n;
}

void AddNewtonLegendBlock(std::vector<LegendItem>& items, const LegendTopics& topics) {
    if (const auto* values = topics.Topics.Find<NewtonLegendValues>(kNewtonTopic)) AddNewtonLegend(items, *values);
}

void NewtonPen(Canvas& canvas, int j, std::uint8_t&) {
    // Record 9 has to agree with kNewtonStyleRecord, from which the legend takes its key and text
    // colour, or curve and legend would drift apart.
    if (gNewtonInterpolationWindow) PenFromStyle(canvas, 9, CurveItem(j));
}

// Context and curve index are ignored. The coefficients run from x^5 in k[0] down to the constant
// in k[5]: with 0, 0, 0, 1, 0, -1 and x = 3 the sum is 9 - 1 = 8.
void NewtonValue(const void*, int, long double x, long double& y) {
    const auto& k = NewtonValues;
    GuardedValue(y, [&] {
        return k[0] * GeneralPower(x, 5) + k[1] * GeneralPower(x, 4) + k[2] * GeneralPower(x, 3) +
               k[3] * GeneralPower(x, 2) + k[4] * x + k[5];
    });
}

CurveValueSource NewtonCurveValues(const CurveTopics& topics, bool formulaList) {
    // Asks the collected topics, not the window pointer, so the curve follows the state at
    // collection time; a request for the formula list also gets an empty source.
    if (!topics.Topics.Open(kNewtonTopic) || formulaList) return {};
    return {.Value = NewtonValue, .HidesFormula = true};
}

int NewtonHelp() { return gNewtonInterpolationWindow ? 1047 : 0; }

}  // namespace

extern const GraphTopicRecord kNewtonTopic;

namespace {

void ReadNewtonStyles(StyleTopics& topics) {
    if (gNewtonInterpolationWindow) topics.Topics.SetOpen(kNewtonTopic);
}

// The captions of the topic's lines, by item number.
void NewtonLineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    if (t.Topics.Open(kNewtonTopic))
        PutCaption(captions, NthCaption({u"Function "}, item));
}

}  // namespace

// Its graph layouts run "Example 1 graphically".
constexpr GraphLayoutTopic kNewtonLayout{&FrameLayoutItems<gNewtonInterpolationWindow>,
                                         &RunExampleWithItem<gNewtonInterpolationWindow, &NewtonInterpolationWindow::GraphicExampleClick, &NewtonInterpolationWindow::Beispiel2>,
                                         9, u"U86", 1, {}, TopicLayoutRow(13)};

// The keyword extern gives this const object external linkage, matching the declarations above
// that let the callbacks use it as their key before it is defined.
extern const GraphTopicRecord kNewtonTopic{
    .Name = "Newton interpolation (Form86)",
    .Places = {.Readers = 240, .Caption = 260, .CurvePen = 130, .CurveValues = 30, .Help = 290, .Layout = 85,
               .Example = 65},
    .Caption = NewtonCaption,
    .ReadCurveTopics = ReadNewtonCurves,
    .CurvePen = NewtonPen,
    .CurveValues = NewtonCurveValues,
    .ReadLegendTopics = ReadNewtonLegend,
    .Legend = {.Place = 247, .Add = AddNewtonLegendBlock},
    .ReadStyleTopics = ReadNewtonStyles,
    .Layout = &kNewtonLayout,
    .IsColourExample = &IsOpenTopicItem<gNewtonInterpolationWindow, &NewtonInterpolationWindow::Beispiel2, &NewtonInterpolationWindow::Beispiel4>,
    .HelpContext = NewtonHelp,
    .ExampleStyleRecord = 9,
    .StyleSection = {.Place = 120, .Section = "U86", .SlotCount = 1},
    .Scaling = {.LineCaptions = {210, NewtonLineCaptions}},
    .Marks = {95, NewtonPointMarks},
};
// Has to stay below the record: within one source file, objects are initialised in the order of
// their definition.
const GraphTopicRegistration kNewtonTopicRegistration{kNewtonTopic};

}  // namespace kv
