// What the 2D graph window asks of the topic Equations of 2nd to 4th degree (gPolynomialEquationsWindow).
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
#include "platform/ui/Menus.h"
#include "topics/algebra/AlgebraGraphMarks.h"
#include "topics/algebra/EquationLegends.h"
#include "topics/algebra/PolynomialRoots.h"
#include "topics/algebra/PolynomialEquationsWindow.h"
#include "topics/algebra/CramersRuleWindow.h"

namespace kv {

using namespace captions;

// Connects the window for equations of 2nd to 4th degree with the 2D graph window, which draws the
// polynomial, circles its real roots and lists them in the legend. The Read functions mark the
// topic as open and store check boxes and roots under this record as key, and the drawing
// functions look them up there. The curve itself is computed from the global EquationCoefficients,
// while the caption and the legend text are built from the edits. Those two sources agree only as
// long as the edits are unchanged since the coefficients were stored.
extern const GraphTopicRecord kEquationsTopic;

namespace {

// The polynomial of the equation form from its coefficient edits; an edit
// that holds no number throws.
QString EquationPolynomial(const PolynomialEquationsWindow& form) {
    return EquationPolynomialText({T(form.Ed_4), T(form.Ed_3), T(form.Ed_2), T(form.Ed_1), T(form.Ed_0)});
}

void EquationsCaption(QString& caption) {
    // If a coefficient is no number, the exception leaves this function before the assignment, so
    // the caption keeps its old text. It is not caught here, unlike in the legend reader.
    if (gPolynomialEquationsWindow) caption = QStringLiteral("Representation of function f(x) = ") + EquationPolynomial(*gPolynomialEquationsWindow);
}

void ReadEquationsCurves(CurveTopics& topics) {
    if (!gPolynomialEquationsWindow) return;
    // EquationsValues tests this open mark; without it the topic would offer no curve.
    topics.Topics.SetOpen(kEquationsTopic);
    EquationRootMarks& marks = topics.Topics.Put<EquationRootMarks>(kEquationsTopic);
    marks.Mark = Checked(gPolynomialEquationsWindow->Chb_Punkte);
    marks.Text = Checked(gPolynomialEquationsWindow->Chb_Pkt);
    // The root lists exist only as pointers that may be null; then the marks stay without roots.
    // Rows holds the list row texts that go with the roots.
    if (EquationRoots) marks.Roots = *EquationRoots;
    if (EquationRootsY) marks.Rows = *EquationRootsY;
}

void EquationsPen(Canvas& canvas, int, std::uint8_t&) {
    // Slot 0 of style record 29 is the single pen of the topic, the same record that the layout
    // and the topic record name.
    if (gPolynomialEquationsWindow) PenFromStyle(canvas, 29, 0);
}

// The curve values of the algebra topics: closed forms of the numbers the
// topic windows stored.
void QuarticValue(const void*, int, long double x, long double& y) {
    // The coefficients run from x^4 at index 0 to the constant at index 4, and a lower degree
    // simply has zeros in front. With 0, 0, 1, -3, 2 and x = 3 the sum is 9 - 9 + 2 = 2.
    const auto& c = EquationCoefficients;
    GuardedValue(y, [&] {
        return c[0] * GeneralPower(x, 4) + c[1] * GeneralPower(x, 3) + c[2] * GeneralPower(x, 2) + c[3] * x + c[4];
    });
}

CurveValueSource EquationsValues(const CurveTopics& topics, bool formulaList) {
    // An empty source means that this topic supplies no values: either its window was closed at
    // reading time or the caller asks for the formula list.
    if (!topics.Topics.Open(kEquationsTopic) || formulaList) return {};
    return {.Value = QuarticValue, .HidesFormula = true};
}

void ReadEquationsLegend(LegendTopics& topics) {
    if (!gPolynomialEquationsWindow) return;
    topics.Topics.SetOpen(kEquationsTopic);
    EquationLegendValues& v = topics.Topics.Put<EquationLegendValues>(kEquationsTopic);
    v.Open = true;
    // Only the polynomial text can fail on a bad coefficient. Catching the error here lets the
    // "Show values" setting and the roots below still be read.
    try {
        v.Polynomial = EquationPolynomial(*gPolynomialEquationsWindow);
    } catch (const ConvertError&) {
        // A coefficient that is no number leaves the line with "f(x) = " alone.
    }
    v.ShowValues = Checked(gPolynomialEquationsWindow->Chb_Werte);
    // Roots and rows are matched by index in the legend, so both must come from the same solution.
    if (EquationRoots) v.Roots = *EquationRoots;
    if (EquationRootsY) v.Rows = *EquationRootsY;
}

void AddEquationsLegend(std::vector<LegendItem>& items, const LegendTopics& topics) {
    AddEquationLegend(items, topics.Topics.Get<EquationLegendValues>(kEquationsTopic));
}

int EquationsHelp() { return gPolynomialEquationsWindow ? 1061 : 0; }

void EquationRootsMarks(Canvas& canvas, const CurveTopics& topics, const MarkArea&, int) {
    const EquationRootMarks* marks = topics.Topics.Find<EquationRootMarks>(kEquationsTopic);
    // Find gives a null pointer when nothing was stored for the topic, so the pointer is tested
    // before the check box value.
    if (marks && marks->Mark) DrawEquationRootCircles(canvas, *marks);
}

}  // namespace

extern const GraphTopicRecord kEquationsTopic;

namespace {

void ReadEquationsStyles(StyleTopics& topics) {
    if (gPolynomialEquationsWindow) topics.Topics.SetOpen(kEquationsTopic);
}

// The caption of every line of the topic.
void EquationsLineCaptions(const StyleTopics& t, bool, int, int, QStringList& captions) {
    // The item number is ignored because the topic has one curve, and so one caption.
    if (t.Topics.Open(kEquationsTopic)) PutCaption(captions, QStringLiteral("Function "));
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kEquationsLayout{
    &FrameLayoutItems<gPolynomialEquationsWindow>,
    &RunExampleWithSender<gPolynomialEquationsWindow, &PolynomialEquationsWindow::Beispiel1mitGraph1Click>, 29, u"U107", 1, {}, TopicLayoutRow(35)};
// Record 29, section "U107" and the count of one slot are repeated in kEquationsLayout and must be
// kept equal there. The functions named here are found by their addresses, so the definition has
// to follow them.
extern const GraphTopicRecord kEquationsTopic{
    .Name = "Equations of 2nd to 4th degree (Form107)",
    .Places = {.Readers = 220, .Caption = 530, .CurvePen = 50, .CurveValues = 10, .Help = 420, .Layout = 240,
               .Example = 140},
    .Caption = EquationsCaption,
    .ReadCurveTopics = ReadEquationsCurves,
    .CurvePen = EquationsPen,
    .CurveValues = EquationsValues,
    .ReadLegendTopics = ReadEquationsLegend,
    .Legend = {.Place = 100, .Add = AddEquationsLegend},
    .ReadStyleTopics = ReadEquationsStyles,
    .Layout = &kEquationsLayout,
    .IsColourExample = &IsOpenTopicItem<gPolynomialEquationsWindow, &PolynomialEquationsWindow::Beispiel31, &PolynomialEquationsWindow::Beispiel1mitGraph1, &PolynomialEquationsWindow::Beispiel51>,
    .HelpContext = EquationsHelp,
    .ExampleStyleRecord = 29,
    .StyleSection = {.Place = 380, .Section = "U107", .SlotCount = 1},
    .Scaling = {.LineCaptions = {420, EquationsLineCaptions}},
    .Marks = {30, EquationRootsMarks},
};
// Stands after the record so that the record is initialised before it is handed over.
const GraphTopicRegistration kEquationsTopicRegistration{kEquationsTopic};

}  // namespace kv
