// What the 2D graph window asks of the topic Rational functions (gRationalFunctionsWindow).
#include "core/settings/GraphStyles.h"
#include "graph2d/legends/ItemLines.h"
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/painters/CurvePens.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/painters/GraphMarks.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/ViewPresetForms.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "topics/algebra/AlgebraGraphValues.h"
#include "topics/algebra/RationalFunctionsGraph.h"
#include "topics/algebra/RationalFunctionsWindow.h"
#include "topics/algebra/CramersRuleWindow.h"
#include "topics/calculus/CalculusGraphMarks.h"

namespace kv {

using namespace captions;

// Connects the rational functions window to the 2D graph window through one record of callbacks.
// The readers copy an open flag, the point marks and the legend texts out of the window, and the
// drawing callbacks work from those copies. Curve values come instead from shared coefficient
// arrays that the window's Graph button fills before it opens the graph. That button also writes
// the marker words X1 to X7 and the item numbers 0 to 6, which tie a curve to its formula, pen and
// caption. While no window is open the readers set nothing.
extern const GraphTopicRecord kRationalFunctionsTopic;

namespace {

// A specific caption needs exactly one ticked box: the function alone gives "Representation of
// function f(x) = ...", while the function plus its 1st derivative makes checked = 2 and gives the
// plain topic name.
QString RationalCaption(const RationalFunctionsWindow& form) {
    const QString term =
        QStringLiteral("(") + FormatRationalNumerator(form) + QStringLiteral(")/(") + FormatRationalDenominator(form) +
        QStringLiteral(")");
    const CheckBox* boxes[7] = {form.Chb_Funktion, form.Chb_Ab_1, form.Chb_Ab_2, form.Chb_Asymp,
                                form.Chb_Pol, form.Chb_Oben, form.Chb_Unten};
    int checked = 0, only = -1;
    for (int i = 0; i < 7; ++i) {
        if (boxes[i] && boxes[i]->Checked()) {
            ++checked;
            only = i;
        }
    }
    if (checked != 1) return QStringLiteral("Rational functions");
    switch (only) {
    case 0: return QStringLiteral("Representation of function f(x) = ") + term;
    case 1: return QStringLiteral("Representation of 1st derivative of f(x) = ") + term;
    case 2: return QStringLiteral("Representation of 2nd derivative of f(x) = ") + term;
    case 3: return QStringLiteral("Representation of asymptotes of function f(x) = ") + term;
    case 4: return QStringLiteral("Representation of pole lines of function f(x) = ") + term;
    // f1(x) and f2(x), indexes 5 and 6, land here and take the general caption even when ticked
    // alone.
    default: return QStringLiteral("Rational functions");
    }
}

// The shared lists exist only between the window's FormCreate and FormClose, so a null pointer
// counts as an empty list. The result is a copy that later clearing does not touch.
QStringList ListOf(const std::unique_ptr<QStringList>& list) { return list ? *list : QStringList(); }

RationalMarks RationalMarksOf(const RationalFunctionsWindow& form) {
    RationalMarks marks;
    AnalysisPoints& p = marks.Points;
    p.Points = Checked(form.Chb_Punkte);
    p.Labels = Checked(form.Chb_Pkt);
    p.MaxZeroLabel = QStringLiteral("Max/Z");
    // The result lists hold x texts in 0 to 2 and the matching y texts in 3 to 5, so a kind's y
    // list lies three places after its x list.
    p.ZerosX = ListOf(RationalResultLists[0]), p.ZerosY = ListOf(RationalResultLists[3]);
    p.ExtremaX = ListOf(RationalResultLists[1]), p.ExtremaY = ListOf(RationalResultLists[4]);
    p.InflectionX = ListOf(RationalResultLists[2]), p.InflectionY = ListOf(RationalResultLists[5]);
    // The extrema lists are laid out differently, with x and y side by side: maxima in 0 and 1,
    // minima in 2 and 3.
    p.MaximaX = ListOf(RationalExtremaLists[0]), p.MaximaY = ListOf(RationalExtremaLists[1]);
    p.MinimaX = ListOf(RationalExtremaLists[2]), p.MinimaY = ListOf(RationalExtremaLists[3]);
    marks.SignPoles = Checked(form.Chb_Pol);
    marks.PolesX = ListOf(RationalPoles);
    if (GraphItemList) {
        for (const QString& line : *GraphItemList) {
            std::int32_t n = -1;
            // A line that is no number still adds an entry, -1, so that marks.Items[k] keeps
            // belonging to line k of the list.
            marks.Items.push_back(TryStrToInt(Trim(line), n) ? n : -1);
        }
    }
    return marks;
}

RationalLegendValues RationalLegendValuesOf(const RationalFunctionsWindow& form) {
    // The values are set by position, so their order must follow the fields of
    // RationalLegendValues: range from, range to, whole function, numerator, denominator,
    // asymptote.
    return {TrimTrailingZeros(T(form.Ed_Von)), TrimTrailingZeros(T(form.Ed_Bis)), FormatRationalFunction(form),
            FormatRationalNumerator(form), FormatRationalDenominator(form),
            form.Lbl_Asymp ? form.Lbl_Asymp->Caption() : QString()};
}

void RationalFunctionsCaption(QString& caption) {
    if (gRationalFunctionsWindow) caption = RationalCaption(*gRationalFunctionsWindow);   // the term is read first: a bad coefficient stops here
}

void ReadRationalFunctionsForms(ViewPresetForms& forms) {
    if (gRationalFunctionsWindow) forms.Topics.SetOpen(kRationalFunctionsTopic);
}

// The fixed range applies only while the graph is being created and only for an example, since
// GraphicExampleClick raises ExampleGraphView just around its call of Btn_GraphClick. A graph of
// the user's own input keeps the range it has.
void RationalFunctionsView(ViewPresetStage stage, const ViewPresetForms& forms) {
    if (stage == ViewPresetStage::Creation && forms.Topics.Open(kRationalFunctionsTopic) && ExampleGraphView)
        SetViewRange(-7, 7, -5, 5);
}

void ReadRationalCurves(CurveTopics& topics) {
    if (!gRationalFunctionsWindow) return;
    topics.VerticalMarkerLines = true;
    topics.Topics.SetOpen(kRationalFunctionsTopic);
    topics.DerivativeStepShift = true;
    // Taken as a snapshot, so RationalPointMarks can draw later without reading check boxes or
    // result lists again.
    topics.Topics.Put<RationalMarks>(kRationalFunctionsTopic) = RationalMarksOf(*gRationalFunctionsWindow);
}

void RationalPointMarks(Canvas& canvas, const CurveTopics& topics, const MarkArea& area, int j) {
    // Find yields nothing when ReadRationalCurves met no open window, and then no marks are drawn.
    if (const RationalMarks* marks = topics.Topics.Find<RationalMarks>(kRationalFunctionsTopic))
        DrawRationalMarks(canvas, *marks, area, j);
}

void ReadRationalLegend(LegendTopics& topics) {
    if (!gRationalFunctionsWindow) return;
    topics.Topics.SetOpen(kRationalFunctionsTopic);
    topics.Topics.Put<RationalLegendValues>(kRationalFunctionsTopic) = RationalLegendValuesOf(*gRationalFunctionsWindow);
}

void AddRationalFunctionsLegend(std::vector<LegendItem>& items, const LegendTopics& topics) {
    if (const auto* values = topics.Topics.Find<RationalLegendValues>(kRationalFunctionsTopic))
        AddRationalLegend(items, *values);
}

void RationalPen(Canvas& canvas, int j, std::uint8_t&) {
    // j counts the drawn curves, not the check boxes. With function and asymptote ticked, j = 1 is
    // the asymptote, so the style is chosen through CurveItem(j) and not through j itself.
    if (gRationalFunctionsWindow) PenFromStyle(canvas, 7, CurveItem(j));
}

// Sums six terms from x^5 down to x^0; first is 0 for the numerator and 6 for the denominator. For
// 1.6x^2 - 4 at x = 2, only i = 3 and i = 5 contribute: 1.6 * 4 - 4 = 2.4.
long double RationalPart(long double x, int first) {
    long double sum = 0;
    for (int i = 0; i < 6; ++i) sum += RationalCoefficients[first + i] * GeneralPower(x, 5 - i);
    return sum;
}

// At a root of the denominator the divisor is 0, so what happens at a pole is decided by
// CheckedDiv.
long double RationalValue(long double x) { return CheckedDiv(RationalPart(x, 0), RationalPart(x, 6)); }

// The curves of "Rational functions" by their marker word; the further
// curves only when the function has more than one term.
void RationalCurveValue(const void*, int j, long double x, long double& y) {
    // Returning here leaves y as the caller passed it, as does a word without a branch below, such
    // as X5 for the pole lines.
    if (j > 0 && RationalTermCount <= 1) return;
    const QString word = CurveLine(j);
    // Step of the forward differences, which look to the right of x. For f(x) = x^2 at x = 1 the
    // first derivative comes out as 2 + h = 2.00001, and the second as 2 apart from rounding.
    constexpr long double h = 0.00001L;
    if (word == u"X1") y = RationalValue(x);
    else if (word == u"X2") y = CheckedDiv(RationalValue(x + h) - RationalValue(x), h);
    else if (word == u"X3")
        y = CheckedDiv((RationalValue(x + 2 * h) - RationalValue(x + h)) - (RationalValue(x + h) - RationalValue(x)), h * h);
    else if (word == u"X4") {
        long double sum = 0;
        // The asymptote is a sum of up to seven terms, with factors in RationalFractions and
        // exponents in RationalWork. ShowOutcome stores both from the same analysis, so they must
        // be replaced together.
        for (int i = 0; i <= 6; ++i) sum += RationalFractions[i] * GeneralPower(x, RationalWork[i]);
        y = sum;
    } else if (word == u"X6") y = RationalPart(x, 0);
    else if (word == u"X7") y = RationalPart(x, 6);
}

CurveValueSource RationalCurveValues(const CurveTopics& topics, bool formulaList) {
    // An empty source means this topic supplies no values; it does so only for a graph drawn from
    // the formula list.
    if (!topics.Topics.Open(kRationalFunctionsTopic) || !formulaList) return {};
    return {.Value = RationalCurveValue, .HidesFormula = true};
}

int RationalFunctionsHelp() { return gRationalFunctionsWindow ? 1046 : 0; }

}  // namespace

extern const GraphTopicRecord kRationalFunctionsTopic;

namespace {

void ReadRationalFunctionsStyles(StyleTopics& topics) {
    if (gRationalFunctionsWindow) topics.Topics.SetOpen(kRationalFunctionsTopic);
}

// The captions of the topic's lines, by item number.
void RationalFunctionsLineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    if (t.Topics.Open(kRationalFunctionsTopic))
        PutCaption(captions, NthCaption({u"Function ", u"1st derivative ", u"2nd derivative ", u"Asymptote ",
                                         u"Pole line ", u"f1(x) ", u"f2(x) "},
                                        item));
}

}  // namespace

// Its graph layouts run "Example 2 graphically" with the layout item as sender.
constexpr GraphLayoutTopic kRationalFunctionsLayout{
    &FrameLayoutItems<gRationalFunctionsWindow>, &RunExampleWithSender<gRationalFunctionsWindow, &RationalFunctionsWindow::GraphicExampleClick>, 7, u"U22", 7, {},
    TopicLayoutRow(11)};

// The extern gives this const object external linkage, and the earlier declarations let the
// callbacks use it as their key before it is defined. Style record 7 and the seven slots of U22
// must agree with RationalPen and with the window's StyleIndex and seven pen samples.
extern const GraphTopicRecord kRationalFunctionsTopic{
    .Name = "Rational functions (Form22)",
    .Places = {.Readers = 280, .Caption = 460, .CreationView = 150, .CurvePen = 100, .CurveValues = 130, .Help = 280,
               .Layout = 75, .Example = 55},
    .Caption = RationalFunctionsCaption,
    .ReadViewForms = ReadRationalFunctionsForms,
    .ViewPreset = RationalFunctionsView,
    .ReadCurveTopics = ReadRationalCurves,
    .CurvePen = RationalPen,
    .CurveValues = RationalCurveValues,
    .ReadLegendTopics = ReadRationalLegend,
    .Legend = {.Place = 135, .Add = AddRationalFunctionsLegend},
    .ReadStyleTopics = ReadRationalFunctionsStyles,
    .Layout = &kRationalFunctionsLayout,
    .IsColourExample = &IsOpenTopicItem<gRationalFunctionsWindow, &RationalFunctionsWindow::Beispiel1graphisch1, &RationalFunctionsWindow::Beispiel2graphisch1,
                                        &RationalFunctionsWindow::Beispiel3graphisch1>,
    .HelpContext = RationalFunctionsHelp,
    .ExampleStyleRecord = 7,
    .StyleSection = {.Place = 100, .Section = "U22", .SlotCount = 7},
    .Scaling = {.LineCaptions = {190, RationalFunctionsLineCaptions}},
    .Marks = {90, RationalPointMarks},
};
// Passes the record on when the program starts; it stands after the record because it is built
// from it.
const GraphTopicRegistration kRationalFunctionsTopicRegistration{kRationalFunctionsTopic};

}  // namespace kv
