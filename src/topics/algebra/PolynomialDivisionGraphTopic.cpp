// What the 2D graph window asks of the topic Polynomial division (gPolynomialFunctionsWindow).
#include "graph2d/legends/ItemLines.h"
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/painters/CurvePens.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/styles/TopicMenuItems.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/ViewPresetForms.h"
#include "topics/algebra/PolynomialFunctionsWindow.h"
#include "topics/algebra/CramersRuleWindow.h"

namespace kv {

using namespace captions;

// Declared ahead because the functions below use the record's identity as their key, while the
// record in turn holds pointers to those functions.
extern const GraphTopicRecord kPolynomialDivisionTopic;

namespace {

void PolynomialDivisionCaption(QString& caption) {
    if (gPolynomialFunctionsWindow) caption = QStringLiteral("Representation of the separate functions of polynomial division and results");
}

// Notes once that the window is open. The view step then asks the collected forms and not the
// window pointer; the curve, legend and style readers below work the same way.
void ReadPolynomialDivisionForms(ViewPresetForms& forms) {
    if (gPolynomialFunctionsWindow) forms.Topics.SetOpen(kPolynomialDivisionTopic);
}

// Sets a range only outside the creation section, and only for an example view of this topic;
// otherwise the present view range is kept.
void PolynomialDivisionView(ViewPresetStage stage, const ViewPresetForms& forms) {
    if (stage == ViewPresetStage::CreationSection || !(forms.Topics.Open(kPolynomialDivisionTopic) && ExampleGraphView))
        return;
    if (!LinearScaling) SetViewRange(-5, 5, -20, 20);
    else SetViewRange(-5, 5, -7, 3);
}

void ReadPolynomialDivisionCurves(CurveTopics& topics) {
    if (gPolynomialFunctionsWindow) topics.Topics.SetOpen(kPolynomialDivisionTopic);
}

void PolynomialDivisionPen(Canvas& canvas, int j, std::uint8_t&) {
    // The same 8 is given to the legend lines, the graph layout and ExampleStyleRecord, so these
    // places have to change together.
    if (gPolynomialFunctionsWindow) PenFromStyle(canvas, 8, CurveItem(j));
}

template <std::size_t N>
long double PowerSeries(const std::array<double, N>& a, long double x) {
    // The index is the power: for the coefficients 1, 0, 2 and x = 3 the sum is 1 + 0 + 18 = 19.
    // All N terms are evaluated, including those with a zero coefficient.
    long double sum = 0;
    for (std::size_t i = 0; i < N; ++i) sum += a[i] * GeneralPower(x, static_cast<long double>(i));
    return sum;
}

// The curves of "Polynomial functions" by their marker word.
void PolynomialFunctionsValue(const void*, int j, long double x, long double& y) {
    // The word in the curve's line picks the coefficient table. X1 to X4 are plain power series,
    // X5 and X6 carry their own exponents. An unknown word leaves y as the caller passed it.
    const QString word = CurveLine(j);
    if (word == u"X1") y = PowerSeries(PolyFuncCoeffsA, x);
    else if (word == u"X2") y = PowerSeries(PolyFuncCoeffsB, x);
    else if (word == u"X3") y = PowerSeries(PolyFuncCoeffsC, x);
    else if (word == u"X4") y = PowerSeries(PolyFuncCoeffsD, x);
    else if (word == u"X5") {
        // Entries 0 to 7 are pairs of factor and exponent, so the index is not the power here.
        // Entry 8 of the factors is added as a constant, and its exponent is not read.
        long double sum = 0;
        for (int i = 0; i <= 7; ++i) sum += PolyFuncTableB[i] * GeneralPower(x, PolyFuncTableA[i]);
        y = sum + PolyFuncTableB[8];
    } else if (word == u"X6") {
        // Here all nine entries are pairs of factor and exponent, with no separate constant.
        long double sum = 0;
        for (int i = 0; i <= 8; ++i) sum += PolyFuncSumFactors[i] * GeneralPower(x, PolyFuncSumExponents[i]);
        y = sum;
    }
}

// The single function keeps its value while the window is open.
CurveValueSource PolynomialDivisionCurveValues(const CurveTopics& topics, bool formulaList) {
    // An empty source is returned while the topic is not open, so this topic then supplies no
    // values.
    if (!topics.Topics.Open(kPolynomialDivisionTopic)) return {};
    // The value function is given only for a formula list. Without one it is null, yet the formula
    // is hidden in both cases.
    return {.Value = formulaList ? PolynomialFunctionsValue : nullptr, .HidesFormula = true};
}

// The six curve texts the window made when it opened the graph.
struct PolynomialFunctionsLegend {
    std::array<QString, 6> Texts{};   // by item: polynomial 1, 2, product, quotient, remainder, sum
};

void ReadPolynomialFunctionsLegend(LegendTopics& topics) {
    if (!gPolynomialFunctionsWindow) return;
    topics.Topics.SetOpen(kPolynomialDivisionTopic);
    const PolynomialFunctionsWindow& w = *gPolynomialFunctionsWindow;
    // The order must match kNames in AddPolynomialFunctionsLegend, as name and text are joined by
    // index alone. The sum comes last here. The texts are held as strings of the legend's own, so
    // adding the items later does not need the window.
    topics.Topics.Put<PolynomialFunctionsLegend>(kPolynomialDivisionTopic).Texts = {
        w.LegendPoly1Text, w.LegendPoly2Text, w.LegendProductText, w.LegendQuotientText, w.LegendRemainderText,
        w.LegendSumText};
}

void AddPolynomialFunctionsLegend(std::vector<LegendItem>& items, const LegendTopics& topics) {
    const auto* legend = topics.Topics.Find<PolynomialFunctionsLegend>(kPolynomialDivisionTopic);
    // Nothing was stored if the window was closed when the topics were read, and then no items are
    // added.
    if (!legend) return;
    static const char* const kNames[] = {"Polynomial 1 f(x) = ", "Polynomial 2 f(x) = ", "Product f(x) = ",
                                         "Quotient f(x) = ",     "Remainder f(x) = ",    "Sum f(x) = "};
    AddItemLines(items, 8, 0, [legend](int, int n) {
        // Item numbers outside the six names give an empty text; the test has to come before both
        // arrays are indexed. The lambda holds a pointer into the topics, which must stay alive
        // while it is called.
        if (n < 0 || n > 5) return QString();
        return QString::fromLatin1(kNames[n]) + legend->Texts[static_cast<std::size_t>(n)];
    });
}

// Returns 0 as its no-help value while the window is closed.
int PolynomialDivisionHelp() { return gPolynomialFunctionsWindow ? 1007 : 0; }

}  // namespace

// Repeating the declaration is allowed; the single definition follows below.
extern const GraphTopicRecord kPolynomialDivisionTopic;

namespace {

void ReadPolynomialDivisionStyles(StyleTopics& topics) {
    if (gPolynomialFunctionsWindow) topics.Topics.SetOpen(kPolynomialDivisionTopic);
}

// The captions of the topic's lines, by item number.
void PolynomialDivisionLineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    // The captions follow the item order of the legend, from polynomial 1 to the sum, so that a
    // line has the same name in both places. The list is left alone while the topic is not open.
    if (t.Topics.Open(kPolynomialDivisionTopic))
        PutCaption(
            captions,
            NthCaption({u"Polynomial 1 ", u"Polynomial 2 ", u"Product ", u"Quotient ", u"Remainder ", u"Sum "}, item));
}

}  // namespace

// Its graph layouts run "Example 2 graphically" with the layout item as sender.
constexpr GraphLayoutTopic kPolynomialFunctionsLayout{
    &FrameLayoutItems<gPolynomialFunctionsWindow>, &RunExampleWithSender<gPolynomialFunctionsWindow, &PolynomialFunctionsWindow::Beispiel4Click>, 8, u"U87", 6, {},
    TopicLayoutRow(12)};

// Ties the functions above to the graph window. The slot count of 6 matches the six captions and
// the six legend names, so another curve would need an entry in each of them as well as a marker
// word in PolynomialFunctionsValue.
extern const GraphTopicRecord kPolynomialDivisionTopic{
    .Name = "Polynomial division (Form87)",
    .Places = {.Readers = 260, .Caption = 270, .CreationView = 60, .ResetView = 160, .CurvePen = 70,
               .CurveValues = 110, .Help = 70, .Layout = 87, .Example = 87},
    .Caption = PolynomialDivisionCaption,
    .ReadViewForms = ReadPolynomialDivisionForms,
    .ViewPreset = PolynomialDivisionView,
    .ReadCurveTopics = ReadPolynomialDivisionCurves,
    .CurvePen = PolynomialDivisionPen,
    .CurveValues = PolynomialDivisionCurveValues,
    .ReadLegendTopics = ReadPolynomialFunctionsLegend,
    .Legend = {.Place = 132, .Add = AddPolynomialFunctionsLegend},
    .ReadStyleTopics = ReadPolynomialDivisionStyles,
    .Layout = &kPolynomialFunctionsLayout,
    .IsColourExample = &IsOpenTopicItem<gPolynomialFunctionsWindow, &PolynomialFunctionsWindow::Beispiel2, &PolynomialFunctionsWindow::Beispiel4>,
    .HelpContext = PolynomialDivisionHelp,
    .ExampleStyleRecord = 8,
    .StyleSection = {.Place = 110, .Section = "U87", .SlotCount = 6},
    .Scaling = {.LineCaptions = {200, PolynomialDivisionLineCaptions}},
};
// Stands after the record because objects in one file are initialised in the order of their
// definitions.
const GraphTopicRegistration kPolynomialDivisionTopicRegistration{kPolynomialDivisionTopic};

}  // namespace kv
