// What the 2D graph window asks of the topic Intersection of functions (gEquationsWindow).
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
#include "topics/calculus/EquationsWindow.h"

namespace kv {

using namespace captions;

// The functions below use the record as the key for their values, while the record itself names
// these functions, so it has to be declared before both. The extern also gives the constant
// external linkage, which a const object at namespace scope would not have by itself.
extern const GraphTopicRecord kIntersectionTopic;

namespace {

// Only the number of ticked boxes chooses the text, not which ones they are: any two give the f1
// and f2 wording, all three the wording with the equation. With none ticked, or without the
// window, the caption passed in stays as it is.
void IntersectionCaption(QString& caption) {
    if (!gEquationsWindow) return;
    const int checked = int(Checked(gEquationsWindow->Chb_Li)) + int(Checked(gEquationsWindow->Chb_Re)) + int(Checked(gEquationsWindow->Chb_Beide));
    if (checked == 2)
        caption = QStringLiteral("Representation of the functions f1(x) = ") + Line(0) +
                  QStringLiteral("  and  f2(x) = ") + Line(1);
    if (checked == 1) caption = QStringLiteral("Representation of the function f(x) = ") + Line(0);
    if (checked == 3)
        caption = QStringLiteral("Representation of separate functions and equation f(x) = ") + Line(0);
}

// Takes over what the marks need from the window, so that EquationResultMarks later draws from the
// topics alone. Without the window nothing is stored and no marks appear.
void ReadIntersectionCurves(CurveTopics& topics) {
    if (!gEquationsWindow) return;
    topics.SgnLineCurves = topics.VerticalMarkerLines = true;
    EquationMarks& marks = topics.Topics.Put<EquationMarks>(kIntersectionTopic);
    marks.Mark = Checked(gEquationsWindow->Chb_SP);
    marks.Number = Checked(gEquationsWindow->Chb_Pkt);
    // Each result list is tested by itself, since either pointer may be null; a missing one leaves
    // its coordinate as Put delivered it.
    if (EquationsResultLists[0]) marks.X = *EquationsResultLists[0];
    if (EquationsResultLists[1]) marks.Y = *EquationsResultLists[1];
}

void ReadIntersectionLegend(LegendTopics& topics) {
    if (!gEquationsWindow) return;
    topics.Topics.SetOpen(kIntersectionTopic);
    // The values are filled by position: the two interval limits without trailing zeros, then the
    // left and the right side of the equation.
    topics.Topics.Put<EquationsWindowLegendValues>(kIntersectionTopic) =
        EquationsWindowLegendValues{TrimTrailingZeros(T(gEquationsWindow->Ed_Von)), TrimTrailingZeros(T(gEquationsWindow->Ed_Bis)),
                                    T(gEquationsWindow->Ed_Gl_Links), T(gEquationsWindow->Ed_Gl_Rechts)};
}

void AddIntersectionLegend(std::vector<LegendItem>& items, const LegendTopics& topics) {
    // Values exist only if the window was there when the legend was read; otherwise Find yields
    // null and no entry is added.
    if (const auto* values = topics.Topics.Find<EquationsWindowLegendValues>(kIntersectionTopic))
        AddEquationsWindowLegend(items, *values);
}

void IntersectionPen(Canvas& canvas, int j, std::uint8_t&) {
    // Style record 30 is also the one named by the layout and the example below; the three places
    // must agree, or curves and layouts would use different styles.
    if (gEquationsWindow) PenFromStyle(canvas, 30, CurveItem(j));
}

int IntersectionHelp() { return gEquationsWindow ? 1017 : 0; }

}  // namespace

extern const GraphTopicRecord kIntersectionTopic;

namespace {

void ReadIntersectionStyles(StyleTopics& topics) {
    // This open mark is what IntersectionLineCaptions tests, so the captions appear only if the
    // window existed at reading time.
    if (gEquationsWindow) topics.Topics.SetOpen(kIntersectionTopic);
}

// The captions of the topic's lines, by item number.
void IntersectionLineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    // The order of the three captions is tied to the item numbers, and their count matches the
    // three slots of the style section below.
    if (t.Topics.Open(kIntersectionTopic))
        PutCaption(captions, NthCaption({u"Complete equation ", u"Left function ", u"Right function "}, item));
}

void EquationResultMarks(Canvas& canvas, const CurveTopics& topics, const MarkArea&, int) {
    const EquationMarks* marks = topics.Topics.Find<EquationMarks>(kIntersectionTopic);
    // Values may be stored with the mark box unticked, so both the pointer and the flag are tested
    // before drawing.
    if (marks && marks->Mark) DrawEquationResults(canvas, *marks);
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kIntersectionLayout{
    &OpenTopicItems<4, gEquationsWindow, &EquationsWindow::GraphLayout11, &EquationsWindow::GraphLayout21, &EquationsWindow::GraphLayout31,
                    &EquationsWindow::GraphLayout41>,
    &RunExampleWithSender<gEquationsWindow, &EquationsWindow::Beispiel3graphisch1Click>, 30, u"U75", 3, {}, TopicLayoutRow(34)};
// The record exists whether or not the window is open, which is why the functions it names test
// the window or the stored values first.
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
    .IsColourExample = &IsOpenTopicItem<gEquationsWindow, &EquationsWindow::Beispiel1graphisch1, &EquationsWindow::Beispiel2graphisch1,
                                        &EquationsWindow::Beispiel3graphisch1>,
    .HelpContext = IntersectionHelp,
    .ExampleStyleRecord = 30,
    .StyleSection = {.Place = 400, .Section = "U75", .SlotCount = 3},
    .Scaling = {.LineCaptions = {430, IntersectionLineCaptions}},
    .Marks = {70, EquationResultMarks},
};
// This has to stay below the record: objects of one source file are initialised in the order of
// their definitions.
const GraphTopicRegistration kIntersectionTopicRegistration{kIntersectionTopic};

}  // namespace kv
