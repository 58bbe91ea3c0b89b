// What the 2D graph window asks of the topic Intersection of functions (Form75).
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
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/calculus/CalculusGraphMarks.h"
#include "topics/calculus/FormulaListLegends.h"
#include "topics/calculus/Unit75.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kIntersectionTopic;

namespace {

void IntersectionCaption(QString& caption) {
    if (!Form75) return;
    const int checked = int(Checked(Form75->Chb_Li)) + int(Checked(Form75->Chb_Re)) + int(Checked(Form75->Chb_Beide));
    if (checked == 2)
        caption = QStringLiteral("Representation of the functions f1(x) = ") + Line(0) +
                  QStringLiteral("  and  f2(x) = ") + Line(1);
    if (checked == 1) caption = QStringLiteral("Representation of the function f(x) = ") + Line(0);
    if (checked == 3)
        caption = QStringLiteral("Representation of separate functions and equation f(x) = ") + Line(0);
}

void ReadIntersectionCurves(CurveTopics& topics) {
    if (!Form75) return;
    topics.SgnLineCurves = topics.VerticalMarkerLines = true;
    EquationMarks& marks = topics.Topics.Put<EquationMarks>(kIntersectionTopic);
    marks.Mark = Checked(Form75->Chb_SP);
    marks.Number = Checked(Form75->Chb_Pkt);
    if (EquationsResultLists[0]) marks.X = *EquationsResultLists[0];
    if (EquationsResultLists[1]) marks.Y = *EquationsResultLists[1];
}

void ReadIntersectionLegend(LegendTopics& topics) {
    if (!Form75) return;
    topics.Topics.SetOpen(kIntersectionTopic);
    topics.Topics.Put<EquationsWindowLegendValues>(kIntersectionTopic) =
        EquationsWindowLegendValues{TrimTrailingZeros(T(Form75->Ed_Von)), TrimTrailingZeros(T(Form75->Ed_Bis)),
                                    T(Form75->Ed_Gl_Links), T(Form75->Ed_Gl_Rechts)};
}

void AddIntersectionLegend(std::vector<LegendItem>& items, const LegendTopics& topics) {
    if (const auto* values = topics.Topics.Find<EquationsWindowLegendValues>(kIntersectionTopic))
        AddEquationsWindowLegend(items, *values);
}

void IntersectionPen(Canvas& canvas, int j, std::uint8_t&) {
    if (Form75) PenFromStyle(canvas, 30, CurveItem(j));
}

int IntersectionHelp() { return Form75 ? 1017 : 0; }

}  // namespace

extern const GraphTopicRecord kIntersectionTopic;

namespace {

void ReadIntersectionStyles(StyleTopics& topics) {
    if (Form75) topics.Topics.SetOpen(kIntersectionTopic);
}

// The captions of the topic's lines, by item number.
void IntersectionLineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    if (t.Topics.Open(kIntersectionTopic))
        PutCaption(captions, NthCaption({u"Complete equation ", u"Left function ", u"Right function "}, item));
}

void EquationResultMarks(Canvas& canvas, const CurveTopics& topics, const MarkArea&, int) {
    const EquationMarks* marks = topics.Topics.Find<EquationMarks>(kIntersectionTopic);
    if (marks && marks->Mark) DrawEquationResults(canvas, *marks);
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kIntersectionLayout{
    &OpenTopicItems<4, Form75, &TForm75::GraphLayout11, &TForm75::GraphLayout21, &TForm75::GraphLayout31,
                    &TForm75::GraphLayout41>,
    &RunExampleWithSender<Form75, &TForm75::Beispiel3graphisch1Click>, 30, u"U75", 3, {}, TopicLayoutRow(34)};
extern const GraphTopicRecord kIntersectionTopic{
    .Name = "Intersection of functions (Form75)",
    .Places = {.Readers = 380, .Caption = 230, .CurvePen = 20, .Help = 170, .Layout = 230, .Example = 150},
    .Caption = IntersectionCaption,
    .ReadCurveTopics = ReadIntersectionCurves,
    .CurvePen = IntersectionPen,
    .ReadLegendTopics = ReadIntersectionLegend,
    .Legend = {.Place = 170, .Add = AddIntersectionLegend},
    .ReadStyleTopics = ReadIntersectionStyles,
    .Layout = &kIntersectionLayout,
    .IsColourExample = &IsOpenTopicItem<Form75, &TForm75::Beispiel1graphisch1, &TForm75::Beispiel2graphisch1,
                                        &TForm75::Beispiel3graphisch1>,
    .HelpContext = IntersectionHelp,
    .ExampleStyleRecord = 30,
    .StyleSection = {.Place = 400, .Section = "U75", .SlotCount = 3},
    .Scaling = {.LineCaptions = {430, IntersectionLineCaptions}},
    .Marks = {70, EquationResultMarks},
};
const GraphTopicRegistration kIntersectionTopicRegistration{kIntersectionTopic};

}  // namespace kv
