// What the 2D graph window asks of the topic Linear systems (Form94).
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
#include "topics/algebra/Unit94.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kCramerTopic;

namespace {

void CramerCaption(QString& caption) {
    if (!Form94) return;
    const QString single = QStringLiteral("Representation of function f(x) = ");
    if (CramerSecondNonzero && !CramerFirstNonzero) caption = single + Line(1);
    if (CramerFirstNonzero && !CramerSecondNonzero) caption = single + Line(0);
    if (!CramerFirstNonzero && !CramerSecondNonzero) caption = QStringLiteral("Graph");
    if (CramerFirstNonzero && CramerSecondNonzero)
        caption = QStringLiteral("Representation of functions  f1(x) = ") + Line(0) +
                  QStringLiteral("  and  f2(x) = ") + Line(1);
}

void ReadCramerCurves(CurveTopics& topics) {
    if (!Form94) return;
    topics.Topics.SetOpen(kCramerTopic);
    CramerMarks& marks = topics.Topics.Put<CramerMarks>(kCramerTopic);
    marks.Mark = Checked(Form94->Chb_Punkt);
    marks.SolutionShown = Form94->Lbl_Loesung && Form94->Lbl_Loesung->Visible();
    marks.Solution = Form94->Lbl_Loesung ? Form94->Lbl_Loesung->Caption() : QString();
    marks.X = CramerValues[0];
    marks.Y = CramerValues[1];
}

void CramerPen(Canvas& canvas, int j, std::uint8_t&) {
    if (Form94) PenFromStyle(canvas, 31, CurveItem(j));
}

// The second line for the further curves; curve 0 the line that exists.
void CramerValue(const void*, int j, long double x, long double& y) {
    const auto& c = CramerValues;
    if (j > 0) {
        if (CramerSecondNonzero) y = c[4] * x + c[5];
    } else if (CramerSecondNonzero && !CramerFirstNonzero) {
        y = c[4] * x + c[5];
    } else if (CramerFirstNonzero) {
        y = c[2] * x + c[3];
    }
}

CurveValueSource CramerCurveValues(const CurveTopics& topics, bool formulaList) {
    if (!topics.Topics.Open(kCramerTopic) || !formulaList) return {};
    return {.Value = CramerValue, .HidesFormula = true};
}

void ReadCramerLegend(LegendTopics& topics) {
    if (Form94) topics.Topics.SetOpen(kCramerTopic);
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
    if (!Form94) return;
    DrawPenPreview(*Form94->Image7, 1);
    DrawPenPreview(*Form94->Image8, 2);
}

int CramerHelp() { return Form94 ? 1018 : 0; }

void CramerSolutionMarks(Canvas& canvas, const CurveTopics& topics, const MarkArea&, int) {
    const CramerMarks* marks = topics.Topics.Find<CramerMarks>(kCramerTopic);
    if (marks && ShowsCramerSolution(*marks)) DrawCramerSolution(canvas, *marks);
}

}  // namespace

extern const GraphTopicRecord kCramerTopic;

namespace {

void ReadCramerStyles(StyleTopics& topics) {
    if (Form94) topics.Topics.SetOpen(kCramerTopic);
}

// The captions of the topic's lines, by item number.
void CramerLineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    if (t.Topics.Open(kCramerTopic))
        PutCaption(captions, NthCaption({u"Straight line 1 ", u"Straight line 2 "}, item));
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kCramerLayout{
    &FrameLayoutItems<Form94>,
    &RunExampleWithSender<Form94, &TForm94::Beispiel2Click>, 31, u"U94", 2, {}, TopicLayoutRow(36)};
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
    .IsColourExample = &IsOpenTopicItem<Form94, &TForm94::Beispiel2, &TForm94::Beispiel4>,
    .HelpContext = CramerHelp,
    .ExampleStyleRecord = 31,
    .StyleSection = {.Place = 410, .Section = "U94", .SlotCount = 2},
    .Scaling = {.LineCaptions = {440, CramerLineCaptions}},
    .Marks = {40, CramerSolutionMarks},
};
const GraphTopicRegistration kCramerTopicRegistration{kCramerTopic};

}  // namespace kv
