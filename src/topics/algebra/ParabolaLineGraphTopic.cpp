// What the 2D graph window asks of the topic Parabola - Straight line (gParabolaLineWindow).
#include "graph2d/painters/CurvePens.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/painters/GraphMarks.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "platform/ui/Menus.h"
#include "topics/algebra/AlgebraGraphMarks.h"
#include "topics/algebra/ParabolaLineGraph.h"
#include "topics/algebra/ParabolaLineWindow.h"
#include "topics/algebra/CramersRuleWindow.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kParabolaLineTopic;

namespace {

void ReadParabolaLineCurves(CurveTopics& topics) {
    if (gParabolaLineWindow) topics.Topics.SetOpen(kParabolaLineTopic);
    ReadParabolaLineMarks(topics);
}

void ParabolaLinePen(Canvas& canvas, int j, std::uint8_t&) {
    if (gParabolaLineWindow) PenFromStyle(canvas, 6, CurveItem(j));
}

// The parabola for the further curves; curve 0 by its marker word.
void ParabolaLineValue(const void*, int j, long double x, long double& y) {
    const auto& q = ParabolaLineCoefficients;
    if (j > 0) {
        y = q[3] * x * x + q[4] * x + q[5];
        return;
    }
    const QString line = CurveLine(j);
    if (line == u"Fall1") y = q[0] * x * x + q[1] * x + q[2];
    else if (line == u"Fall2") y = q[3] * x * x + q[4] * x + q[5];
}

CurveValueSource ParabolaLineCurveValues(const CurveTopics& topics, bool formulaList) {
    if (!topics.Topics.Open(kParabolaLineTopic) || !formulaList) return {};
    return {.Value = ParabolaLineValue, .HidesFormula = true};
}

// The window's graph; the mouse topics that keep the window hidden behind
// them ask for their own pages by their graph modes.
int ParabolaLineHelp() { return gParabolaLineWindow && GraphMode == kModeNone ? 1086 : 0; }

// The zeros and intersection points, in the plain graph mode.
void ParabolaLineMarks(Canvas& canvas, const CurveTopics& topics, const MarkArea&, int) {
    const ParabolaLinePoints* points = topics.Topics.Find<ParabolaLinePoints>(kParabolaLineTopic);
    if (points && GraphMode == kModeNone) DrawParabolaLineCircles(canvas, *points);
}

}  // namespace

extern const GraphTopicRecord kParabolaLineTopic;

namespace {

void ReadParabolaLineStyles(StyleTopics& topics) {
    if (gParabolaLineWindow) topics.Topics.SetOpen(kParabolaLineTopic);
}

// The captions of the topic's lines, by item number.
void ParabolaLineLineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    if (t.Topics.Open(kParabolaLineTopic))
        PutCaption(captions, NthCaption({u"Function 1 ", u"Function 2 "}, item));
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kParabolaLineLayout{
    &FrameLayoutItems<gParabolaLineWindow>,
    &RunExampleWithSender<gParabolaLineWindow, &ParabolaLineWindow::Beispiel4Click>, 6, u"U80", 2, {}, TopicLayoutRow(10)};
extern const GraphTopicRecord kParabolaLineTopic{
    .Name = "Parabola - Straight line (Form80)",
    .Places = {.Readers = 250, .Caption = 240, .CurvePen = 150, .CurveValues = 120, .Help = 60, .Layout = 80,
               .Example = 60},
    .Caption = ParabolaLineCaption,
    .ReadCurveTopics = ReadParabolaLineCurves,
    .CurvePen = ParabolaLinePen,
    .CurveValues = ParabolaLineCurveValues,
    .ReadLegendTopics = ReadParabolaLineLegend,
    .Legend = {.Place = 140, .Add = AddParabolaLineLegendBlock},
    .ReadStyleTopics = ReadParabolaLineStyles,
    .RedrawStyleSwatches = RedrawParabolaLineSwatches,
    .Layout = &kParabolaLineLayout,
    .IsColourExample = &IsOpenTopicItem<gParabolaLineWindow, &ParabolaLineWindow::Beispiel2, &ParabolaLineWindow::Beispiel4,
                                        &ParabolaLineWindow::Beispiel3graphisch1, &ParabolaLineWindow::Beispiel4graphisch1>,
    .HelpContext = ParabolaLineHelp,
    .ExampleStyleRecord = 6,
    .StyleSection = {.Place = 90, .Section = "U80", .SlotCount = 2},
    .Scaling = {.LineCaptions = {180, ParabolaLineLineCaptions}},
    .Marks = {50, ParabolaLineMarks},
};
const GraphTopicRegistration kParabolaLineTopicRegistration{kParabolaLineTopic};

}  // namespace kv
