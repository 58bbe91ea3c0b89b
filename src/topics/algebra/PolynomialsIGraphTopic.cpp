// What the 2D graph window asks of the topic Polynomials I (gPolynomialsIWindow).
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/painters/CurvePens.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/painters/GraphMarks.h"
#include "platform/base/Strings.h"
#include "topics/algebra/AlgebraGraphValues.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/styles/TopicMenuItems.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/algebra/EquationLegends.h"
#include "topics/algebra/PolynomialsIGraph.h"
#include "topics/algebra/PolynomialsIWindow.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kPolynomialsITopic;

namespace {

void PolynomialsICaption(QString& caption) {
    if (gPolynomialsIWindow) caption = QStringLiteral("Polynomials I");
}

// The window creates these lists when it opens and drops them when it closes, so a missing list
// counts as empty.
QStringList ListOf(PolyList list) {
    const auto& p = PolyResultLists[list];
    return p ? *p : QStringList();
}

QString Typed(const MaskEdit* edit) { return edit ? StripBlanks(edit->Text()) : QStringLiteral("0"); }

PolynomialsIMarks PolynomialsIMarksOf(const PolynomialsIWindow& form) {
    PolynomialsIMarks marks;
    marks.MarkRange = Checked(form.Chb_Mark);
    marks.BrushRange = Checked(form.Chb_0);
    marks.Conditions = Checked(form.Chb_Beding);
    // The range stays text here. DrawPolynomialsIMarks converts it, and does so only while one of
    // the two range marks is switched on.
    marks.From = Typed(form.Ed_Von);
    marks.To = Typed(form.Ed_Bis);
    marks.Degree = form.Spin_Grad ? form.Spin_Grad->Value() : 0;
    // Each row owns four consecutive buttons, so button 1 of row 2 is index 9. The first checked
    // one gives the kind; with none checked, Kinds keeps its -1.
    for (std::size_t c = 0; c < 6; ++c) {
        for (std::size_t k = 0; k < 4; ++k) {
            if (Checked(form.RadioButtons[4 * c + k])) {
                marks.Kinds[c] = static_cast<int>(k);
                break;
            }
        }
        // The shared arrays count conditions from 1, hence c + 1. They hold the numbers of the
        // last calculation, while kind and degree are read from the controls as they stand now, so
        // an edit changed since then does not move its point.
        marks.X[c] = PolyConditionX[c + 1];
        marks.Y[c] = PolyConditionValue[c + 1];
    }
    AnalysisPoints& p = marks.Points;
    p.Points = p.Labels = Checked(form.Chb_Pkt);
    p.ZerosX = ListOf(kPolyZerosX), p.ZerosY = ListOf(kPolyZerosY);
    p.MaximaX = ListOf(kPolyMaximaX), p.MaximaY = ListOf(kPolyMaximaY);
    p.MinimaX = ListOf(kPolyMinimaX), p.MinimaY = ListOf(kPolyMinimaY);
    p.ExtremaX = ListOf(kPolyExtremaX), p.ExtremaY = ListOf(kPolyExtremaY);
    p.InflectionX = ListOf(kPolyInflectionX), p.InflectionY = ListOf(kPolyInflectionY);
    return marks;
}

// The degree chooses how many coefficients make the polynomial.
void ReadPolynomialsICurves(CurveTopics& topics) {
    if (!gPolynomialsIWindow) return;
    topics.Topics.SetOpen(kPolynomialsITopic);
    topics.DerivativeStepShift = true;
    PolynomialsICurves& curves = topics.Topics.Put<PolynomialsICurves>(kPolynomialsITopic);
    // Without the spin control Degree stays 0, which PolynomialsIValue rejects, so the curves get
    // no value.
    if (gPolynomialsIWindow->Spin_Grad) curves.Degree = gPolynomialsIWindow->Spin_Grad->Value();
    topics.Topics.Put<PolynomialsIMarks>(kPolynomialsITopic) = PolynomialsIMarksOf(*gPolynomialsIWindow);
}

void PolynomialsIPointMarks(Canvas& canvas, const CurveTopics& topics, const MarkArea& area, int j) {
    // With no stored marks there is nothing to draw.
    if (const PolynomialsIMarks* marks = topics.Topics.Find<PolynomialsIMarks>(kPolynomialsITopic))
        DrawPolynomialsIMarks(canvas, *marks, area, j);
}

void PolynomialsIPen(Canvas& canvas, int j, std::uint8_t&) {
    if (gPolynomialsIWindow) PenFromStyle(canvas, 117, CurveItem(j));
}

// Curve 0 is the polynomial; a further curve is its derivative by the kind
// of its item ("0", "1", "2").
void PolynomialsIValueOfCurve(const PolynomialsICurves& curves, int j, long double x, long double& y) {
    DerivativeOrder = 0;
    int derivative = 0;
    if (j > 0) {
        // The position alone does not tell the derivative: when just the second derivative is
        // ticked, the window hands over the kinds "0" and "2", and curve 1 is the second
        // derivative.
        const QString kind = CurveKind(j);
        // Another kind becomes -1, which PolynomialsIValue reports as undefined.
        derivative = kind == u"0" ? 0 : kind == u"1" ? 1 : kind == u"2" ? 2 : -1;
    }
    bool defined = false;
    const long double value = PolynomialsIValue(curves.Degree, derivative, x, defined);
    // When the value is undefined, y stays as the caller set it.
    if (defined) y = value;
}

// An empty source means that this topic supplies no curve values. A filled one points into topics
// instead of holding its own copy of the curve data, so topics must outlive it.
CurveValueSource PolynomialsICurveValues(const CurveTopics& topics, bool formulaList) {
    if (!topics.Topics.Open(kPolynomialsITopic) || !formulaList) return {};
    return {.Value = CurveValueOf<PolynomialsICurves, PolynomialsIValueOfCurve>,
            .Values = &topics.Topics.Get<PolynomialsICurves>(kPolynomialsITopic),
            .HidesFormula = true};
}

void ReadPolynomialsILegend(LegendTopics& topics) {
    if (!gPolynomialsIWindow) return;
    const PolynomialsIWindow& form = *gPolynomialsIWindow;
    topics.Topics.SetOpen(kPolynomialsITopic);
    PolynomialsLegendValues& v = topics.Topics.Put<PolynomialsLegendValues>(kPolynomialsITopic);
    v.Open = true;
    v.Function = form.Lbl_Funktion ? form.Lbl_Funktion->Caption() : QString();
    v.FirstDerivative = Checked(form.Chb_Ableit1);
    v.SecondDerivative = Checked(form.Chb_Ableit2);
    // A polynomial of order n has n + 1 coefficients, so order 3 gives 4.
    v.Count = form.Spin_Grad ? form.Spin_Grad->Value() + 1 : 1;
    for (std::size_t j = 0; j < v.Condition.size(); ++j) {
        for (std::size_t k = 0; k < 4; ++k) {
            if (Checked(form.RadioButtons[4 * j + k])) {
                v.Condition[j] = static_cast<int>(k);
                break;
            }
        }
        // The row label reads a(n) while the row fixes a coefficient; for the other kinds it holds
        // the opening of the condition, such as f'(.
        if (form.Lbl[j]) v.Coefficients[j] = form.Lbl[j]->Caption();
    }
}

void AddPolynomialsILegend(std::vector<LegendItem>& items, const LegendTopics& topics) {
    AddPolynomialsLegend(items, topics.Topics.Get<PolynomialsLegendValues>(kPolynomialsITopic));
}

int PolynomialsIHelp() { return gPolynomialsIWindow ? 30063 : 0; }

}  // namespace

extern const GraphTopicRecord kPolynomialsITopic;

namespace {

void ReadPolynomialsIStyles(StyleTopics& topics) {
    // The open mark is enough here, because the line captions are fixed texts and need nothing
    // from the window.
    if (gPolynomialsIWindow) topics.Topics.SetOpen(kPolynomialsITopic);
}

// The captions of the topic's lines, by item number.
void PolynomialsILineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    if (t.Topics.Open(kPolynomialsITopic))
        PutCaption(captions, NthCaption({u"Function ", u"1st derivative ", u"2nd derivative "}, item));
}

}  // namespace

// Its graph layouts run "Example 2 graphically" with the layout item as sender.
constexpr GraphLayoutTopic kPolynomialsILayout{
    &FrameLayoutItems<gPolynomialsIWindow>, &RunExampleWithSender<gPolynomialsIWindow, &PolynomialsIWindow::Beispiel4Click>, 117, u"U297", 3, {},
    TopicLayoutRow(8)};

// Designated initialisers must follow the order in which GraphTopicRecord declares its members, so
// a new entry goes in its declared place. The style record 117 recurs in the pen, in the layout
// and in kPolynomialsIStyleRecord, and the section name U297 in the layout; change them together.
extern const GraphTopicRecord kPolynomialsITopic{
    .Name = "Polynomials I (Form297)",
    .Places = {.Readers = 270, .Caption = 40, .CurvePen = 90, .CurveValues = 60, .Help = 630,
               .Layout = 86, .Example = 85},
    .Caption = PolynomialsICaption,
    .ReadCurveTopics = ReadPolynomialsICurves,
    .CurvePen = PolynomialsIPen,
    .CurveValues = PolynomialsICurveValues,
    .ReadLegendTopics = ReadPolynomialsILegend,
    .Legend = {.Place = 90, .Add = AddPolynomialsILegend},
    .ReadStyleTopics = ReadPolynomialsIStyles,
    .Layout = &kPolynomialsILayout,
    .IsColourExample = &IsOpenTopicItem<gPolynomialsIWindow, &PolynomialsIWindow::Beispiel2, &PolynomialsIWindow::Beispiel4>,
    .HelpContext = PolynomialsIHelp,
    .ExampleStyleRecord = 117,
    .StyleSection = {.Place = 70, .Section = "U297", .SlotCount = 3},
    .Scaling = {.LineCaptions = {60, PolynomialsILineCaptions}},
    .Marks = {110, PolynomialsIPointMarks},
};
// Registers the topic during static initialisation. Objects of one source file are initialised in
// the order of their definitions, so this has to stand after the record.
const GraphTopicRegistration kPolynomialsITopicRegistration{kPolynomialsITopic};

}  // namespace kv
