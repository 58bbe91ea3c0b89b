// The graph window's view of the "Parabola - Straight line" window.
#include "topics/algebra/ParabolaLineGraph.h"

#include "graph2d/legends/LegendTopics.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "platform/base/Error.h"
#include "topics/algebra/AlgebraGraphMarks.h"
#include "topics/algebra/ParabolaLineLegend.h"
#include "topics/algebra/ParabolaLineResults.h"
#include "topics/algebra/ParabolaLineWindow.h"

namespace kv {

// Copies what the parabola window holds into the structures from which the graph window draws its
// caption, legend and point marks. Each function first tests the window's global pointer or works
// on values read earlier, so with no window open the caption and the topic entries stay as they
// were. Check boxes and result lists are stored under this record as the key, and the legend block
// later fetches its values by the same key.
extern const GraphTopicRecord kParabolaLineTopic;

namespace {

// A list that was never created reads as empty, so callers need no null test of their own. The
// result is a separate list value, not a pointer into the window's global.
QStringList ListOf(const std::unique_ptr<QStringList>& list) { return list ? *list : QStringList(); }

}  // namespace

void ParabolaLineCaption(QString& caption) {
    if (!gParabolaLineWindow) return;
    QString first, second;
    FormatFirstQuadratic(first);
    FormatSecondQuadratic(second);
    if (!first.isEmpty() && !second.isEmpty())
        caption = QStringLiteral("Representation of the functions  f1(x) = ") + first + QStringLiteral("  and  ") +
                  QStringLiteral("f2(x) = ") + second;
    else if (!first.isEmpty())
        caption = QStringLiteral("Representation of the function f1(x) = ") + first;
    else if (!second.isEmpty())
        caption = QStringLiteral("Representation of the function f2(x) = ") + second;
}

void ReadParabolaLineMarks(CurveTopics& topics) {
    if (!gParabolaLineWindow) return;
    ParabolaLinePoints& points = topics.Topics.Put<ParabolaLinePoints>(kParabolaLineTopic);
    points.MarkZeros = gParabolaLineWindow->Chb_NP->Checked();
    points.MarkIntersections = gParabolaLineWindow->Chb_SP->Checked();
    points.Labels = gParabolaLineWindow->Chb_Pkt->Checked();
    // The indices follow the Marks array of AnalyseParabolaLine: 0 and 1 are the x and y texts of
    // the same points, 2 the zeros of both functions.
    points.IntersectionX = ListOf(ParabolaLineMarks[0]);
    points.IntersectionY = ListOf(ParabolaLineMarks[1]);
    points.ZerosX = ListOf(ParabolaLineMarks[2]);
}

void ReadParabolaLineLegend(LegendTopics& topics) {
    if (!gParabolaLineWindow) return;
    topics.Topics.SetOpen(kParabolaLineTopic);
    ParabolaLineLegendValues& v = topics.Topics.Put<ParabolaLineLegendValues>(kParabolaLineTopic);
    v.Open = true;
    // Both texts share one try block, so when the first conversion throws, the second is not
    // attempted either. Open is set before it, so the block is still shown.
    try {
        FormatFirstQuadratic(v.First);
        FormatSecondQuadratic(v.Second);
    } catch (const ConvertError&) {
        // An edit that holds no number leaves its line with "f1(x) = " alone.
    }
    v.ShowValues = gParabolaLineWindow->Chb_Werte->Checked();
    // The list numbers do not match the function numbers: 1 holds the intersections, 2 function 1
    // and 3 function 2.
    v.Intersections = ListOf(ParabolaLineLegend1);
    v.FirstLines = ListOf(ParabolaLineLegend2);
    v.SecondLines = ListOf(ParabolaLineLegend3);
}

void AddParabolaLineLegendBlock(std::vector<LegendItem>& items, const LegendTopics& topics) {
    AddParabolaLineLegend(items, topics.Topics.Get<ParabolaLineLegendValues>(kParabolaLineTopic));
}

void RedrawParabolaLineSwatches() {
    if (gParabolaLineWindow) gParabolaLineWindow->DrawPenPreviews();
}

}  // namespace kv
