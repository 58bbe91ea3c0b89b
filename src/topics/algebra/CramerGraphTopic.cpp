// What the 2D graph window asks of the topic Linear systems (gCramersRuleWindow).
#include "core/forms/StylePreviews.h"
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/painters/CurvePens.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/painters/GraphMarks.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/GraphWindow.h"
#include "topics/algebra/AlgebraGraphMarks.h"
#include "topics/algebra/CramerLegend.h"
#include "topics/algebra/CramersRuleWindow.h"

namespace kv {

using namespace captions;

// Connects the two-line linear system window to the 2D graph window through one record of
// callbacks. The reader callbacks mark the topic as open while gCramersRuleWindow exists, and the
// curve, legend, caption and mark callbacks then test that mark instead of the window. The flags
// CramerFirstNonzero and CramerSecondNonzero decide which lines exist, for the graph caption and
// the curve values alike, and CramerValues supplies the line coefficients and the solution point.
// The declaration stands ahead of the definition because the callbacks use the record as their
// key.
extern const GraphTopicRecord kCramerTopic;

namespace {

void CramerCaption(QString& caption) {
    if (!gCramersRuleWindow) return;
    const QString single = QStringLiteral("Representation of function f(x) = ");
    // The four conditions exclude one another and cover both flags completely, so exactly one
    // caption is set. Without the window the caller's caption stays unchanged.
    if (CramerSecondNonzero && !CramerFirstNonzero) caption = single + Line(1);
    if (CramerFirstNonzero && !CramerSecondNonzero) caption = single + Line(0);
    if (!CramerFirstNonzero && !CramerSecondNonzero) caption = QStringLiteral("Graph");
    if (CramerFirstNonzero && CramerSecondNonzero)
        caption = QStringLiteral("Representation of functions  f1(x) = ") + Line(0) +
                  QStringLiteral("  and  f2(x) = ") + Line(1);
}

void ReadCramerCurves(CurveTopics& topics) {
    if (!gCramersRuleWindow) return;
    topics.Topics.SetOpen(kCramerTopic);
    // The marks are a snapshot: CramerSolutionMarks later draws from this record and does not go
    // back to the window's controls.
    CramerMarks& marks = topics.Topics.Put<CramerMarks>(kCramerTopic);
    marks.Mark = Checked(gCramersRuleWindow->Chb_Punkt);
    // The label may be missing, so it is tested before use; the solution then counts as not shown
    // and its text is empty.
    marks.SolutionShown = gCramersRuleWindow->Lbl_Loesung && gCramersRuleWindow->Lbl_Loesung->Visible();
    marks.Solution = gCramersRuleWindow->Lbl_Loesung ? gCramersRuleWindow->Lbl_Loesung->Caption() : QString();
    marks.X = CramerValues[0];
    marks.Y = CramerValues[1];
}

void CramerPen(Canvas& canvas, int j, std::uint8_t&) {
    // Style record 31 is also named in kCramerLayout and in ExampleStyleRecord below; the three
    // have to agree.
    if (gCramersRuleWindow) PenFromStyle(canvas, 31, CurveItem(j));
}

// The second line for the further curves; curve 0 the line that exists.
void CramerValue(const void*, int j, long double x, long double& y) {
    const auto& c = CramerValues;
    // A line is slope times x plus intercept, with c[2], c[3] for the first and c[4], c[5] for the
    // second. With c[2] = 2 and c[3] = 1, curve 0 at x = 3 gives 7.
    if (j > 0) {
        // When the second line does not exist, y keeps the value the caller passed in.
        if (CramerSecondNonzero) y = c[4] * x + c[5];
    } else if (CramerSecondNonzero && !CramerFirstNonzero) {
        // If only the second line exists it is drawn as curve 0, so a single line is always the
        // first curve. With neither line, y stays unchanged.
        y = c[4] * x + c[5];
    } else if (CramerFirstNonzero) {
        y = c[2] * x + c[3];
    }
}

CurveValueSource CramerCurveValues(const CurveTopics& topics, bool formulaList) {
    // An empty source is returned unless the topic was open at reading time and the formula list
    // is asked for; CramerValue is then not offered.
    if (!topics.Topics.Open(kCramerTopic) || !formulaList) return {};
    return {.Value = CramerValue, .HidesFormula = true};
}

void ReadCramerLegend(LegendTopics& topics) {
    // The existence of the window is recorded here once; the legend block and the legend painting
    // rely on this mark.
    if (gCramersRuleWindow) topics.Topics.SetOpen(kCramerTopic);
}

void AddCramerLegendBlock(std::vector<LegendItem>& items, const LegendTopics& topics) {
    if (topics.Topics.Open(kCramerTopic)) AddCramerLegend(items);
}

// Painting the legend without a line renames the graph window.
void CramerLegendPainting(const LegendTopics& topics) {
    if (topics.Topics.Open(kCramerTopic) && CramerLegendWithoutLines() && gGraphWindow)
        gGraphWindow->SetCaption(QStringLiteral("KALVORIA - Graph"));
}

void RedrawCramerSwatches() {
    if (!gCramersRuleWindow) return;
    DrawPenPreview(*gCramersRuleWindow->Image7, 1);
    DrawPenPreview(*gCramersRuleWindow->Image8, 2);
}

// Gives 0 in place of a help number while the window does not exist.
int CramerHelp() { return gCramersRuleWindow ? 1018 : 0; }

void CramerSolutionMarks(Canvas& canvas, const CurveTopics& topics, const MarkArea&, int) {
    // Nothing was put for this topic if the window was absent at reading time, hence the null test
    // before drawing.
    const CramerMarks* marks = topics.Topics.Find<CramerMarks>(kCramerTopic);
    if (marks && ShowsCramerSolution(*marks)) DrawCramerSolution(canvas, *marks);
}

}  // namespace

extern const GraphTopicRecord kCramerTopic;

namespace {

void ReadCramerStyles(StyleTopics& topics) {
    if (gCramersRuleWindow) topics.Topics.SetOpen(kCramerTopic);
}

// The captions of the topic's lines, by item number.
void CramerLineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    // The item number picks the caption, so the order of the two texts must match the order of the
    // lines.
    if (t.Topics.Open(kCramerTopic))
        PutCaption(captions, NthCaption({u"Straight line 1 ", u"Straight line 2 "}, item));
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kCramerLayout{
    &FrameLayoutItems<gCramersRuleWindow>,
    &RunExampleWithSender<gCramersRuleWindow, &CramersRuleWindow::Beispiel2Click>, 31, u"U94", 2, {}, TopicLayoutRow(36)};
// The extern gives the constant external linkage, which a namespace-scope const would otherwise
// lack. Designated initialisers must follow the member order of GraphTopicRecord, and members not
// named keep their defaults. The section "U94" and the count 2 also appear in kCramerLayout, so a
// change here has to be made there too.
extern const GraphTopicRecord kCramerTopic{
    .Name = "Linear systems (Form94)",
    .Places = {.Readers = 190, .Caption = 280, .CurvePen = 170, .CurveValues = 100, .Help = 180, .Layout = 250,
               .Example = 160},
    .Caption = CramerCaption,
    .ReadCurveTopics = ReadCramerCurves,
    .CurvePen = CramerPen,
    .CurveValues = CramerCurveValues,
    .ReadLegendTopics = ReadCramerLegend,
    .Legend = {.Place = 190, .Add = AddCramerLegendBlock, .Painting = CramerLegendPainting},
    .ReadStyleTopics = ReadCramerStyles,
    .RedrawStyleSwatches = RedrawCramerSwatches,
    .Layout = &kCramerLayout,
    .IsColourExample = &IsOpenTopicItem<gCramersRuleWindow, &CramersRuleWindow::Beispiel2, &CramersRuleWindow::Beispiel4>,
    .HelpContext = CramerHelp,
    .ExampleStyleRecord = 31,
    .StyleSection = {.Place = 410, .Section = "U94", .SlotCount = 2},
    .Scaling = {.LineCaptions = {440, CramerLineCaptions}},
    .Marks = {40, CramerSolutionMarks},
};
// Stands after the record's definition, so the record is initialised before the registration
// receives it.
const GraphTopicRegistration kCramerTopicRegistration{kCramerTopic};

}  // namespace kv
