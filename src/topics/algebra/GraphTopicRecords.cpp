// What the 2D graph window asks of the algebra topics.
#include "core/forms/NumberFieldText.h"
#include "core/forms/StylePreviews.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/modes/FunctionMarkers.h"
#include "graph2d/painters/CurvePens.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphModes.h"
#include "graph2d/window/GraphState.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/Unit2.h"
#include "graph2d/window/ViewMapping.h"
#include "graph2d/window/WindowTopics.h"
#include "platform/base/NumberText.h"
#include "platform/base/Error.h"
#include "platform/ui/Menus.h"
#include "topics/algebra/AlgebraGraphValues.h"
#include "topics/algebra/ParabolaLineGraph.h"
#include "topics/algebra/PolynomialRoots.h"
#include "topics/algebra/Unit107.h"
#include "topics/algebra/Unit116.h"
#include "topics/algebra/Unit132.h"
#include "topics/algebra/Unit133.h"
#include "topics/algebra/Unit22.h"
#include "topics/algebra/Unit224.h"
#include "topics/algebra/Unit297.h"
#include "topics/algebra/Unit80.h"
#include "topics/algebra/Unit86.h"
#include "topics/algebra/Unit87.h"
#include "topics/algebra/Unit94.h"

namespace kv {

using namespace captions;

namespace {

// The polynomial of the equation form from its coefficient edits; an edit
// that holds no number throws.
QString EquationPolynomial(const TForm107& form) {
    return EquationPolynomialText({T(form.Ed_4), T(form.Ed_3), T(form.Ed_2), T(form.Ed_1), T(form.Ed_0)});
}

// The numerator or denominator of the rational-functions form: the
// coefficients whose edits are not empty, with their powers of X.
QString RationalPolynomial(const Edit* const (&edits)[6]) {
    // Entry i belongs to edit i, from X^5 down to the constant, which has no factor. RationalPart
    // numbers its coefficients in the same order, so the caption and the drawn curve agree as long
    // as both keep it.
    const char* powers[] = {"*X^5", "*X^4", "*X^3", "*X^2", "*X", ""};
    QString polynomial;
    for (int i = 0; i < 6; ++i) {
        const QString stripped = S(edits[i]);
        if (stripped.isEmpty()) continue;
        QString piece = TrimTrailingZeros(T(edits[i])) + QString::fromLatin1(powers[i]);
        // A positive number gets its plus sign here, while a negative one brings its own minus: 2,
        // an empty edit and -3 give 2*X^5-3*X^3. The first edit needs no sign. StrToFloat throws
        // on text that is no number, which ends the whole caption.
        if (i > 0 && StrToFloat(stripped) > 0) piece.prepend(u'+');
        polynomial += piece;
    }
    // When the first edits are empty, the first piece written still carries its plus: a lone 4 in
    // the second edit gives +4*X^4, shortened here to 4*X^4.
    if (polynomial.startsWith(u'+')) polynomial.remove(0, 1);
    return polynomial;
}

// Names the term in the caption when exactly one of the seven boxes is checked and it is among the
// first five. The last two boxes, like none or several checked ones, lead to the general title.
// Both polynomials are built before the boxes are looked at, so an unreadable coefficient throws
// even where the general title would have been used.
QString RationalCaption(const TForm22& form) {
    const Edit* const numerator[6] = {form.Ed_A_1, form.Ed_A_2, form.Ed_A_3, form.Ed_A_4, form.Ed_A_5, form.Ed_A_6};
    const Edit* const denominator[6] = {form.Ed_B_1, form.Ed_B_2, form.Ed_B_3, form.Ed_B_4, form.Ed_B_5, form.Ed_B_6};
    const QString term =
        QStringLiteral("(") + RationalPolynomial(numerator) + QStringLiteral(")/(") + RationalPolynomial(denominator) +
        QStringLiteral(")");
    const CheckBox* boxes[7] = {form.Chb_Funktion, form.Chb_Ab_1, form.Chb_Ab_2, form.Chb_Asymp,
                                form.Chb_Pol, form.Chb_Oben, form.Chb_Unten};
    int checked = 0, only = -1;
    for (int i = 0; i < 7; ++i) {
        if (boxes[i] && boxes[i]->Checked()) {
            ++checked;
            // Holds the last checked box, and therefore means something only while checked is 1;
            // the switch is reached in that case alone.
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
    default: return QStringLiteral("Rational functions");
    }
}

// Like the other caption functions here, it writes while its form exists and otherwise leaves the
// text it was given untouched. Several of them can therefore run over one caption without a closed
// topic erasing what an open one wrote.
void PolynomialsICaption(QString& caption) {
    if (Form297) caption = QStringLiteral("Polynomials I");
}

void NewtonCaption(QString& caption) {
    if (Form86) caption = QStringLiteral("Representation of the function f(x) = ") + NewtonPolynomialText;
}

void PolynomialDivisionCaption(QString& caption) {
    if (Form87) caption = QStringLiteral("Representation of the separate functions of polynomial division and results");
}

// The two flags tell which of the two lines exists, and the four conditions exclude one another,
// so exactly one assignment is made. Line(0) belongs to the first line and Line(1) to the second.
// CramerValue decides by the same flags which line curve 0 draws; caption and curve must be
// changed together.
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

void FirstOrderEquationCaption(QString& caption) {
    if (Form116)
        caption =
            QStringLiteral("Representation of the results of differential equation dy = ") + T(Form116->Ed_Formel);
}

void SecondOrderEquationCaption(QString& caption) {
    if (Form132)
        caption = QStringLiteral("Representation of the results of differential equation y") +
                  QString(2, QChar(0x00B4)) + QStringLiteral(" = ") + T(Form132->Ed_Formel1);
}

void EquationSystemCaption(QString& caption) {
    if (Form133) caption = QStringLiteral("Representation of the results of a differential equation system (1. order)");
}

void RationalFunctionsCaption(QString& caption) {
    if (Form22) caption = RationalCaption(*Form22);   // the term is read first: a bad coefficient stops here
}

void DirectionFieldsCaption(QString& caption) {
    if (Form224)
        caption = QStringLiteral("Direction fields of differential equations  f(x,y) = ") + T(Form224->Ed_Formel);
}

void EquationsCaption(QString& caption) {
    if (Form107) caption = QStringLiteral("Representation of function f(x) = ") + EquationPolynomial(*Form107);
}

// The form pointer is handed over in forms, and PolynomialDivisionView tests that copy instead of
// the global variable. Without this reader the preset would see no open form and set no range.
void ReadPolynomialDivisionForms(ViewPresetForms& forms) {
    forms.Form87 = Form87;
}

// Acts at every stage except CreationSection, and then only for an example graph with the form
// open. The scaling decides between two ranges that share -5 to 5 in their first pair; the second
// pair is -20 to 20 without linear scaling and -7 to 3 with it.
void PolynomialDivisionView(ViewPresetStage stage, const ViewPresetForms& forms) {
    if (stage == ViewPresetStage::CreationSection || !(forms.Form87 && ExampleGraphView)) return;
    if (!LinearScaling) SetViewRange(-5, 5, -20, 20);
    else SetViewRange(-5, 5, -7, 3);
}

void ReadRationalFunctionsForms(ViewPresetForms& forms) {
    forms.Form22 = Form22;
}

// Unlike the preset of polynomial division, this one acts at the Creation stage alone; at other
// stages the range stays as it is.
void RationalFunctionsView(ViewPresetStage stage, const ViewPresetForms& forms) {
    if (stage == ViewPresetStage::Creation && forms.Form22 && ExampleGraphView) SetViewRange(-7, 7, -5, 5);
}

void ReadRationalCurves(CurveTopics& topics) {
    topics.Form22 = Form22 != nullptr;
    if (Form22) topics.DerivativeStepShift = true;
}

// Sets the pen from the topic's style record, 7 here, and the item belonging to curve j. With the
// form closed the canvas keeps its pen. The unnamed last parameter is not used, but the signature
// has to match the CurvePen entry of the record.
void RationalPen(Canvas& canvas, int j, std::uint8_t&) {
    if (Form22) PenFromStyle(canvas, 7, CurveItem(j));
}

void ReadParabolaLineCurves(CurveTopics& topics) {
    topics.Form80 = Form80 != nullptr;
    // Called whether or not Form80 is open, unlike the readers below that return early for a
    // closed form.
    ReadParabolaLineMarks(topics);
}

void ParabolaLinePen(Canvas& canvas, int j, std::uint8_t&) {
    if (Form80) PenFromStyle(canvas, 6, CurveItem(j));
}

void ReadNewtonCurves(CurveTopics& topics) {
    topics.Form86 = Form86 != nullptr;
}

void NewtonPen(Canvas& canvas, int j, std::uint8_t&) {
    if (Form86) PenFromStyle(canvas, 9, CurveItem(j));
}

void ReadPolynomialDivisionCurves(CurveTopics& topics) {
    topics.Form87 = Form87 != nullptr;
}

void PolynomialDivisionPen(Canvas& canvas, int j, std::uint8_t&) {
    if (Form87) PenFromStyle(canvas, 8, CurveItem(j));
}

// The chained assignment sets both flags, also to false when the form is closed; the marks
// themselves are then left alone. CramerValues holds the solution in places 0 and 1, followed by
// slope and constant of the first line in 2 and 3 and of the second in 4 and 5, as CramerValue
// reads them.
void ReadCramerCurves(CurveTopics& topics) {
    topics.Form94 = topics.Marks.Form94 = Form94 != nullptr;
    if (!Form94) return;
    CramerMarks& marks = topics.Marks.Cramer;
    marks.Mark = Checked(Form94->Chb_Punkt);
    // The label is tested for null before it is asked, so a form without it counts as showing no
    // solution and gives an empty text.
    marks.SolutionShown = Form94->Lbl_Loesung && Form94->Lbl_Loesung->Visible();
    marks.Solution = Form94->Lbl_Loesung ? Form94->Lbl_Loesung->Caption() : QString();
    marks.X = CramerValues[0];
    marks.Y = CramerValues[1];
}

void CramerPen(Canvas& canvas, int j, std::uint8_t&) {
    // The 31 also stands in kCramerLayout and as ExampleStyleRecord of the topic record. All three
    // refer to one style record, so they have to be changed together.
    if (Form94) PenFromStyle(canvas, 31, CurveItem(j));
}

// The solution's points and pen while the window shows them.
void ReadFirstOrderEquationCurves(CurveTopics& topics) {
    // An open form is not enough: DiffEquationGraph must be set too. Otherwise the figure is left
    // as the caller passed it, without Shown being set.
    if (!Form116 || !DiffEquationGraph) return;
    OdeSolutionFigure& figure = topics.FirstOrderOde;
    figure.Shown = true;
    figure.MarkRange = Checked(Form116->Chb_Bereich);
    figure.RangeStart = MarkerX1;
    figure.RangeEnd = MarkerX2;
    // Each list is tested on its own, as either pointer can be null; the matching coordinate list
    // of the figure then stays as it was.
    if (OdeFirstOrderLists[0]) figure.X = *OdeFirstOrderLists[0];
    if (OdeFirstOrderLists[1]) figure.Y = *OdeFirstOrderLists[1];
    // This topic's record has neither a CurvePen nor a CurveValues entry, so colour, line style
    // and width travel with the points in the figure. Item 0 of record 32 supplies them, the bold
    // setting giving width 2 instead of 1.
    const TopicGraphStyle& style = GraphStyles[32];
    figure.Colour = style.Colors[0];
    figure.Style = style.Styles[0];
    figure.Width = style.Bold[0] ? 2 : 1;
}

void ReadEquationsCurves(CurveTopics& topics) {
    topics.Form107 = topics.Marks.Form107 = Form107 != nullptr;
    if (!Form107) return;
    EquationRootMarks& marks = topics.Marks.EquationRoots;
    marks.Mark = Checked(Form107->Chb_Punkte);
    marks.Text = Checked(Form107->Chb_Pkt);
    // The roots and their second list are taken over separately, each if it exists, so a form
    // opened without a calculation yields no marks from here.
    if (EquationRoots) marks.Roots = *EquationRoots;
    if (EquationRootsY) marks.Rows = *EquationRootsY;
}

// The curve number is ignored: whichever curve is drawn, it takes item 0 of the style record.
void EquationsPen(Canvas& canvas, int, std::uint8_t&) {
    if (Form107) PenFromStyle(canvas, 29, 0);
}

// The degree chooses how many coefficients make the polynomial.
void ReadPolynomialsICurves(CurveTopics& topics) {
    topics.Form297 = Form297 != nullptr;
    if (Form297) topics.DerivativeStepShift = true;
    // The degree is replaced only when the spin control exists; without it topics keeps the degree
    // it came with, which PolynomialsIValueOfCurve later passes on.
    if (Form297 && Form297->Spin_Grad) topics.PolynomialDegree = Form297->Spin_Grad->Value();
}

void PolynomialsIPen(Canvas& canvas, int j, std::uint8_t&) {
    if (Form297) PenFromStyle(canvas, 117, CurveItem(j));
}

// The curve values of the algebra topics: closed forms of the numbers the
// topic windows stored.

void QuarticValue(const CurveTopics&, int, long double x, long double& y) {
    const auto& c = EquationCoefficients;
    GuardedValue(y, [&] {
        return c[0] * GeneralPower(x, 4) + c[1] * GeneralPower(x, 3) + c[2] * GeneralPower(x, 2) + c[3] * x + c[4];
    });
}

// Supplies the closed formula outside the formula list. With the form closed or the list in use it
// returns an empty source. Newton interpolation follows the same rule; Polynomials I, linear
// systems, parabola and rational functions have the test on formulaList the other way round.
CurveValueSource EquationsValues(const CurveTopics& topics, bool formulaList) {
    if (!topics.Form107 || formulaList) return {};
    return {QuarticValue, true};
}

// Six stored numbers, highest power first, make a polynomial of up to fifth degree. With 0, 0, 0,
// 1, 2, 3 and x = 2 the sum is 4 + 4 + 3 = 11.
void NewtonValue(const CurveTopics&, int, long double x, long double& y) {
    const auto& k = NewtonValues;
    GuardedValue(y, [&] {
        return k[0] * GeneralPower(x, 5) + k[1] * GeneralPower(x, 4) + k[2] * GeneralPower(x, 3) +
               k[3] * GeneralPower(x, 2) + k[4] * x + k[5];
    });
}

CurveValueSource NewtonCurveValues(const CurveTopics& topics, bool formulaList) {
    if (!topics.Form86 || formulaList) return {};
    return {NewtonValue, true};
}

// Curve 0 is the polynomial; a further curve is its derivative by the kind
// of its item ("0", "1", "2").
void PolynomialsIValueOfCurve(const CurveTopics& topics, int j, long double x, long double& y) {
    DerivativeOrder = 0;
    int derivative = 0;
    if (j > 0) {
        const QString kind = CurveKind(j);
        // A kind other than the three known ones becomes -1 and is passed on as such, so
        // PolynomialsIValue has to answer for it through defined.
        derivative = kind == u"0" ? 0 : kind == u"1" ? 1 : kind == u"2" ? 2 : -1;
    }
    bool defined = false;
    const long double value = PolynomialsIValue(topics.PolynomialDegree, derivative, x, defined);
    // Where no value is defined, y keeps what the caller put there; it is not set to 0.
    if (defined) y = value;
}

CurveValueSource PolynomialsICurveValues(const CurveTopics& topics, bool formulaList) {
    if (!topics.Form297 || !formulaList) return {};
    return {PolynomialsIValueOfCurve, true};
}

// The second line for the further curves; curve 0 the line that exists.
void CramerValue(const CurveTopics&, int j, long double x, long double& y) {
    // With c[4] = 2, c[5] = -1 and x = 3 the second line gives y = 5. If neither flag is set, or a
    // further curve is asked for without a second line, y stays unchanged.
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
    if (!topics.Form94 || !formulaList) return {};
    return {CramerValue, true};
}

// The index is the power here, so a[0] is the constant: the reverse of the order in QuarticValue.
// With 1, 2, 3 and x = 2 the sum is 1 + 4 + 12 = 17. N follows from the array, which lets one
// function serve tables of different length.
template <std::size_t N>
long double PowerSeries(const std::array<double, N>& a, long double x) {
    long double sum = 0;
    for (std::size_t i = 0; i < N; ++i) sum += a[i] * GeneralPower(x, static_cast<long double>(i));
    return sum;
}

// The curves of "Polynomial functions" by their marker word.
void PolynomialFunctionsValue(const CurveTopics&, int j, long double x, long double& y) {
    // The word in the curve's line, not its number, chooses the formula. A word that matches none
    // of the six leaves y unchanged.
    const QString word = CurveLine(j);
    if (word == u"X1") y = PowerSeries(PolyFuncCoeffsA, x);
    else if (word == u"X2") y = PowerSeries(PolyFuncCoeffsB, x);
    else if (word == u"X3") y = PowerSeries(PolyFuncCoeffsC, x);
    else if (word == u"X4") y = PowerSeries(PolyFuncCoeffsD, x);
    else if (word == u"X5") {
        long double sum = 0;
        // Eight terms take their factor from PolyFuncTableB and their exponent from the same place
        // in PolyFuncTableA. The ninth factor is added without a power, as the constant.
        for (int i = 0; i <= 7; ++i) sum += PolyFuncTableB[i] * GeneralPower(x, PolyFuncTableA[i]);
        y = sum + PolyFuncTableB[8];
    } else if (word == u"X6") {
        long double sum = 0;
        // Nine terms with their own factors and exponents; unlike X5 there is no separate
        // constant, so one needs a term of its own with exponent 0.
        for (int i = 0; i <= 8; ++i) sum += PolyFuncSumFactors[i] * GeneralPower(x, PolyFuncSumExponents[i]);
        y = sum;
    }
}

// The single function keeps its value while the window is open.
CurveValueSource PolynomialDivisionCurveValues(const CurveTopics& topics, bool formulaList) {
    if (!topics.Form87) return {};
    // Outside the formula list the function pointer is null although the source is not empty, so
    // the pointer has to be tested before a call.
    return {formulaList ? PolynomialFunctionsValue : nullptr, true};
}

// The parabola for the further curves; curve 0 by its marker word.
void ParabolaLineValue(const CurveTopics&, int j, long double x, long double& y) {
    // Places 0 to 2 hold the curve drawn for "Fall1", places 3 to 5 the parabola, each with the
    // square term first. With 1, -2, 3 in the latter and x = 2 the value is 4 - 4 + 3 = 3. Curve 0
    // with any other word keeps its y.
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
    if (!topics.Form80 || !formulaList) return {};
    return {ParabolaLineValue, true};
}

// One array holds both polynomials: first = 0 selects the numerator in places 0 to 5, first = 6
// the denominator in 6 to 11. Any other start would mix the two or run past the end. The powers
// fall from 5 to 0 within each half.
long double RationalPart(long double x, int first) {
    long double sum = 0;
    for (int i = 0; i < 6; ++i) sum += RationalCoefficients[first + i] * GeneralPower(x, 5 - i);
    return sum;
}
// The denominator becomes 0 at a pole, which is why the quotient goes through CheckedDiv instead
// of a plain division.
long double RationalValue(long double x) { return CheckedDiv(RationalPart(x, 0), RationalPart(x, 6)); }

// The curves of "Rational functions" by their marker word; the further
// curves only when the function has more than one term.
void RationalCurveValue(const CurveTopics&, int j, long double x, long double& y) {
    if (j > 0 && RationalTermCount <= 1) return;
    const QString word = CurveLine(j);
    // Step of the difference quotients below. They use points from x to x + 2h, all on the
    // right-hand side. For f = x * x at x = 1, X2 gives 2 + h = 2.00001 and X3 gives 2. A much
    // smaller step would lose the digits of the X3 differences, which are divided by h * h.
    constexpr long double h = 0.00001L;
    if (word == u"X1") y = RationalValue(x);
    else if (word == u"X2") y = CheckedDiv(RationalValue(x + h) - RationalValue(x), h);
    else if (word == u"X3")
        y = CheckedDiv((RationalValue(x + 2 * h) - RationalValue(x + h)) - (RationalValue(x + h) - RationalValue(x)), h * h);
    else if (word == u"X4") {
        long double sum = 0;
        // Seven terms, each a factor from RationalFractions with the exponent at the same place in
        // RationalWork; both must be filled for one and the same function.
        for (int i = 0; i <= 6; ++i) sum += RationalFractions[i] * GeneralPower(x, RationalWork[i]);
        y = sum;
    } else if (word == u"X6") y = RationalPart(x, 0);
    else if (word == u"X7") y = RationalPart(x, 6);
}

CurveValueSource RationalCurveValues(const CurveTopics& topics, bool formulaList) {
    if (!topics.Form22 || !formulaList) return {};
    return {RationalCurveValue, true};
}

void ReadDirectionFieldsWindow(WindowTopics& topics) {
    topics.DirectionFieldsOpen = Form224 != nullptr;
}

// What the legends take from the windows.

QString TextOf(const Edit* edit) {
    return edit ? edit->Text() : QString();
}

void ReadEquationsLegend(LegendTopics& topics) {
    if (!Form107) return;
    EquationLegendValues& v = topics.Equation;
    v.Open = true;
    // The caption function lets this error pass, but the legend has more to show than the
    // polynomial. The exception comes before the assignment, so Polynomial keeps its earlier text
    // and the roots below are still read.
    try {
        v.Polynomial = EquationPolynomial(*Form107);
    } catch (const ConvertError&) {
        // A coefficient that is no number leaves the line with "f(x) = " alone.
    }
    v.ShowValues = Checked(Form107->Chb_Werte);
    if (EquationRoots) v.Roots = *EquationRoots;
    if (EquationRootsY) v.Rows = *EquationRootsY;
}

void ReadPolynomialsILegend(LegendTopics& topics) {
    if (!Form297) return;
    const TForm297& form = *Form297;
    PolynomialsLegendValues& v = topics.Polynomials;
    v.Open = true;
    v.Function = form.Lbl_Funktion ? form.Lbl_Funktion->Caption() : QString();
    v.FirstDerivative = Checked(form.Chb_Ableit1);
    v.SecondDerivative = Checked(form.Chb_Ableit2);
    // A polynomial of degree n has n + 1 coefficients, so degree 3 gives 4; without the spin
    // control one is assumed.
    v.Count = form.Spin_Grad ? form.Spin_Grad->Value() + 1 : 1;
    for (std::size_t j = 0; j < v.Condition.size(); ++j) {
        for (std::size_t k = 0; k < 4; ++k) {
            // Four buttons in a row belong to each condition: for j = 2 and k = 1 the button is
            // number 9. The first checked one counts, and a group with none checked leaves
            // Condition[j] as it was.
            if (Checked(form.RadioButtons[4 * j + k])) {
                v.Condition[j] = static_cast<int>(k);
                break;
            }
        }
        if (form.Lbl[j]) v.Coefficients[j] = form.Lbl[j]->Caption();
    }
}

// The three readers for differential equations fill the same kind of structure, with one formula
// and one start value here. TextOf turns a missing edit into an empty text, so a partly built form
// still gives a legend.
void ReadFirstOrderEquationLegend(LegendTopics& topics) {
    if (!Form116) return;
    OdeLegendValues& v = topics.FirstOrderOde;
    v.Open = true;
    v.Formulas[0] = TextOf(Form116->Ed_Formel);
    v.Starts[0] = TextOf(Form116->Ed_Start);
    v.From = TextOf(Form116->Ed_Von_Anz);
    v.To = TextOf(Form116->Ed_Bis_Anz);
    v.Steps = TextOf(Form116->Ed_Anz);
}

void ReadSecondOrderEquationLegend(LegendTopics& topics) {
    if (!Form132) return;
    OdeLegendValues& v = topics.SecondOrderOde;
    v.Open = true;
    v.Formulas[0] = TextOf(Form132->Ed_Formel1);
    // Starts has three places because the equation system needs them; the second order uses two
    // and leaves the third empty.
    v.Starts = {TextOf(Form132->Ed_Start1), TextOf(Form132->Ed_Start2), QString()};
    v.From = TextOf(Form132->Ed_Von_Anz);
    v.To = TextOf(Form132->Ed_Bis_Anz);
    v.Steps = TextOf(Form132->Ed_Anz);
}

void ReadEquationSystemLegend(LegendTopics& topics) {
    if (!Form133) return;
    OdeLegendValues& v = topics.OdeSystem;
    v.Open = true;
    v.Formulas = {TextOf(Form133->Ed_Formel1), TextOf(Form133->Ed_Formel2), TextOf(Form133->Ed_Formel3)};
    v.Starts = {TextOf(Form133->Ed_Start1), TextOf(Form133->Ed_Start2), TextOf(Form133->Ed_Start3)};
    v.From = TextOf(Form133->Ed_Von_Anz);
    v.To = TextOf(Form133->Ed_Bis_Anz);
    v.Steps = TextOf(Form133->Ed_Anz);
}

// Without a line the graph window is renamed.
void CramerNoLinesCaption() {
    if (Form2) Form2->SetCaption(QStringLiteral("KALVORIA - Graph"));
}

void ReadCramerLegend(LegendTopics& topics) {
    if (!Form94) return;
    topics.Cramer.Open = true;
    // The function is handed over without being called, so merely reading the legend topics does
    // not rename the graph window.
    topics.Cramer.NoLinesCaption = CramerNoLinesCaption;
}

// The style readers assign the flag in either case, so a closed form clears it. The legend readers
// differ: they return early and leave their part of the topics as it was.
void ReadPolynomialsIStyles(StyleTopics& topics) {
    topics.PolynomialsI = Form297 != nullptr;
}

void ReadNewtonStyles(StyleTopics& topics) {
    topics.Newton = Form86 != nullptr;
}

void ReadPolynomialDivisionStyles(StyleTopics& topics) {
    topics.PolynomialDivision = Form87 != nullptr;
}

void ReadCramerStyles(StyleTopics& topics) {
    topics.LinearSystems = Form94 != nullptr;
}

void RedrawCramerSwatches() {
    if (!Form94) return;
    DrawPenPreview(*Form94->Image7, 1);
    DrawPenPreview(*Form94->Image8, 2);
}

void ReadFirstOrderEquationStyles(StyleTopics& topics) {
    topics.FirstOrderEquation = Form116 != nullptr;
}

void RedrawFirstOrderEquationSwatches() {
    // Form and image are both tested, so a redraw request that arrives without either has no
    // effect.
    if (Form116 && Form116->Image1) DrawPenPreview(*Form116->Image1, 1);
}

void ReadSecondOrderEquationStyles(StyleTopics& topics) {
    topics.SecondOrderEquation = Form132 != nullptr;
}

void ReadEquationSystemStyles(StyleTopics& topics) {
    topics.EquationSystem = Form133 != nullptr;
}

void ReadRationalFunctionsStyles(StyleTopics& topics) {
    topics.RationalFunctions = Form22 != nullptr;
}

void ReadDirectionFieldsStyles(StyleTopics& topics) {
    topics.DirectionFields = Form224 != nullptr;
}

void ReadEquationsStyles(StyleTopics& topics) {
    topics.Equations = Form107 != nullptr;
}

void ReadParabolaLineStyles(StyleTopics& topics) {
    topics.ParabolaLine = Form80 != nullptr;
}

// Each of these functions returns 0 while its form is closed, leaving the choice to another topic.
// The parabola alone has two contexts: 30000 while a graph mode is active, and 1006 when GraphMode
// is kModeNone.
int ParabolaLineHelp() { return Form80 ? (GraphMode != kModeNone ? 30000 : 1006) : 0; }
int PolynomialDivisionHelp() { return Form87 ? 1007 : 0; }
int CramerHelp() { return Form94 ? 1018 : 0; }
int RationalFunctionsHelp() { return Form22 ? 1046 : 0; }
int NewtonHelp() { return Form86 ? 1047 : 0; }
int EquationsHelp() { return Form107 ? 1061 : 0; }
int FirstOrderEquationHelp() { return Form116 ? 1062 : 0; }
int SecondOrderEquationHelp() { return Form132 ? 1063 : 0; }
int EquationSystemHelp() { return Form133 ? 1064 : 0; }
int DirectionFieldsHelp() { return Form224 ? 1083 : 0; }
int PolynomialsIHelp() { return Form297 ? 30063 : 0; }

}  // namespace

// The extern gives the constant external linkage, which a const at namespace scope lacks by
// default, so other source files can refer to it. Hooks not named keep their default, and the
// named ones must follow the order of declaration in GraphTopicRecord.
extern const GraphTopicRecord kPolynomialsITopic{
    .Name = "Polynomials I (Form297)",
    .Places = {.Readers = 270, .Caption = 40, .CurvePen = 90, .CurveValues = 60, .Help = 630},
    .Caption = PolynomialsICaption,
    .ReadCurveTopics = ReadPolynomialsICurves,
    .CurvePen = PolynomialsIPen,
    .CurveValues = PolynomialsICurveValues,
    .ReadLegendTopics = ReadPolynomialsILegend,
    .ReadStyleTopics = ReadPolynomialsIStyles,
    .HelpContext = PolynomialsIHelp,
};
// Defined after the record it refers to. No other line here uses this object by name; its effect
// lies in being constructed at program start.
const GraphTopicRegistration kPolynomialsITopicRegistration{kPolynomialsITopic};
extern const GraphTopicRecord kNewtonTopic{
    .Name = "Newton interpolation (Form86)",
    .Places = {.Readers = 240, .Caption = 260, .CurvePen = 130, .CurveValues = 30, .Help = 290},
    .Caption = NewtonCaption,
    .ReadCurveTopics = ReadNewtonCurves,
    .CurvePen = NewtonPen,
    .CurveValues = NewtonCurveValues,
    .ReadStyleTopics = ReadNewtonStyles,
    .HelpContext = NewtonHelp,
};
const GraphTopicRegistration kNewtonTopicRegistration{kNewtonTopic};
// The view has two places, CreationView and ResetView, because PolynomialDivisionView also acts at
// stages after the creation.
extern const GraphTopicRecord kPolynomialDivisionTopic{
    .Name = "Polynomial division (Form87)",
    .Places = {.Readers = 260, .Caption = 270, .CreationView = 60, .ResetView = 160, .CurvePen = 70,
               .CurveValues = 110, .Help = 70},
    .Caption = PolynomialDivisionCaption,
    .ReadViewForms = ReadPolynomialDivisionForms,
    .ViewPreset = PolynomialDivisionView,
    .ReadCurveTopics = ReadPolynomialDivisionCurves,
    .CurvePen = PolynomialDivisionPen,
    .CurveValues = PolynomialDivisionCurveValues,
    .ReadStyleTopics = ReadPolynomialDivisionStyles,
    .HelpContext = PolynomialDivisionHelp,
};
const GraphTopicRegistration kPolynomialDivisionTopicRegistration{kPolynomialDivisionTopic};
// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kCramerLayout{
    &FrameLayoutItems<Form94>,
    &RunExampleWithSender<Form94, &TForm94::Beispiel2Click>, 31, u"U94", 2, {}, TopicLayoutRow(36)};
// Form94 appears as a template argument of the layout and example functions. They are thereby tied
// to the variable itself and see whichever window is open when called, not the null pointer of
// program start.
extern const GraphTopicRecord kCramerTopic{
    .Name = "Linear systems (Form94)",
    .Places = {.Readers = 190, .Caption = 280, .CurvePen = 170, .CurveValues = 100, .Help = 180, .Layout = 250,
               .Example = 160},
    .Caption = CramerCaption,
    .ReadCurveTopics = ReadCramerCurves,
    .CurvePen = CramerPen,
    .CurveValues = CramerCurveValues,
    .ReadLegendTopics = ReadCramerLegend,
    .ReadStyleTopics = ReadCramerStyles,
    .RedrawStyleSwatches = RedrawCramerSwatches,
    .Layout = &kCramerLayout,
    .IsColourExample = &IsOpenTopicItem<Form94, &TForm94::Beispiel2, &TForm94::Beispiel4>,
    .HelpContext = CramerHelp,
    .ExampleStyleRecord = 31,
};
const GraphTopicRegistration kCramerTopicRegistration{kCramerTopic};
// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kFirstOrderEquationLayout{
    &FrameLayoutItems<Form116>,
    &RunExampleWithSender<Form116, &TForm116::Beispiel2graphisch1Click>, 32, u"U116", 1, {}, TopicLayoutRow(37)};
// Has no curve pen and no curve values: ReadFirstOrderEquationCurves delivers the finished points
// along with their pen.
extern const GraphTopicRecord kFirstOrderEquationTopic{
    .Name = "Differential equation (Form116)",
    .Places = {.Readers = 230, .Caption = 320, .Help = 430, .Layout = 260, .Example = 170},
    .Caption = FirstOrderEquationCaption,
    .ReadCurveTopics = ReadFirstOrderEquationCurves,
    .ReadLegendTopics = ReadFirstOrderEquationLegend,
    .ReadStyleTopics = ReadFirstOrderEquationStyles,
    .RedrawStyleSwatches = RedrawFirstOrderEquationSwatches,
    .Layout = &kFirstOrderEquationLayout,
    .IsColourExample = &IsOpenTopicItem<Form116, &TForm116::Beispiel1graphisch1, &TForm116::Beispiel2graphisch1>,
    .HelpContext = FirstOrderEquationHelp,
    .ExampleStyleRecord = 32,
};
const GraphTopicRegistration kFirstOrderEquationTopicRegistration{kFirstOrderEquationTopic};
// Contributes caption, legend, style flag and help context, but no curve hooks; the same holds for
// the equation system below.
extern const GraphTopicRecord kSecondOrderEquationTopic{
    .Name = "Differential equation 2nd order (Form132)",
    .Places = {.Readers = 290, .Caption = 330, .Help = 440},
    .Caption = SecondOrderEquationCaption,
    .ReadLegendTopics = ReadSecondOrderEquationLegend,
    .ReadStyleTopics = ReadSecondOrderEquationStyles,
    .HelpContext = SecondOrderEquationHelp,
};
const GraphTopicRegistration kSecondOrderEquationTopicRegistration{kSecondOrderEquationTopic};
extern const GraphTopicRecord kEquationSystemTopic{
    .Name = "Differential equation system (Form133)",
    .Places = {.Readers = 210, .Caption = 340, .Help = 450},
    .Caption = EquationSystemCaption,
    .ReadLegendTopics = ReadEquationSystemLegend,
    .ReadStyleTopics = ReadEquationSystemStyles,
    .HelpContext = EquationSystemHelp,
};
const GraphTopicRegistration kEquationSystemTopicRegistration{kEquationSystemTopic};
// Only CreationView is given, matching RationalFunctionsView, which ignores the other stages.
// There is no legend reader.
extern const GraphTopicRecord kRationalFunctionsTopic{
    .Name = "Rational functions (Form22)",
    .Places = {.Readers = 280, .Caption = 460, .CreationView = 150, .CurvePen = 100, .CurveValues = 130, .Help = 280},
    .Caption = RationalFunctionsCaption,
    .ReadViewForms = ReadRationalFunctionsForms,
    .ViewPreset = RationalFunctionsView,
    .ReadCurveTopics = ReadRationalCurves,
    .CurvePen = RationalPen,
    .CurveValues = RationalCurveValues,
    .ReadStyleTopics = ReadRationalFunctionsStyles,
    .HelpContext = RationalFunctionsHelp,
};
const GraphTopicRegistration kRationalFunctionsTopicRegistration{kRationalFunctionsTopic};
extern const GraphTopicRecord kDirectionFieldsTopic{
    .Name = "Direction fields (Form224)",
    .Places = {.Readers = 200, .Caption = 520, .Help = 520},
    .Caption = DirectionFieldsCaption,
    .ReadWindowTopics = ReadDirectionFieldsWindow,
    .ReadStyleTopics = ReadDirectionFieldsStyles,
    .HelpContext = DirectionFieldsHelp,
};
const GraphTopicRegistration kDirectionFieldsTopicRegistration{kDirectionFieldsTopic};
// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kEquationsLayout{
    &FrameLayoutItems<Form107>,
    &RunExampleWithSender<Form107, &TForm107::Beispiel1mitGraph1Click>, 29, u"U107", 1, {}, TopicLayoutRow(35)};
// IsOpenTopicItem takes a varying number of menu items: three here, two for the linear systems and
// four for the parabola. An example added to the window's menu has to be entered in this list to
// count as a colour example.
extern const GraphTopicRecord kEquationsTopic{
    .Name = "Equations of 2nd to 4th degree (Form107)",
    .Places = {.Readers = 220, .Caption = 530, .CurvePen = 50, .CurveValues = 10, .Help = 420, .Layout = 240,
               .Example = 140},
    .Caption = EquationsCaption,
    .ReadCurveTopics = ReadEquationsCurves,
    .CurvePen = EquationsPen,
    .CurveValues = EquationsValues,
    .ReadLegendTopics = ReadEquationsLegend,
    .ReadStyleTopics = ReadEquationsStyles,
    .Layout = &kEquationsLayout,
    .IsColourExample = &IsOpenTopicItem<Form107, &TForm107::Beispiel31, &TForm107::Beispiel1mitGraph1, &TForm107::Beispiel51>,
    .HelpContext = EquationsHelp,
    .ExampleStyleRecord = 29,
};
const GraphTopicRegistration kEquationsTopicRegistration{kEquationsTopic};

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kParabolaLineLayout{
    &FrameLayoutItems<Form80>,
    &RunExampleWithSender<Form80, &TForm80::Beispiel4Click>, 6, u"U80", 2, {}, TopicLayoutRow(10)};
extern const GraphTopicRecord kParabolaLineTopic{
    .Name = "Parabola - Straight line (Form80)",
    .Places = {.Readers = 250, .Caption = 240, .CurvePen = 150, .CurveValues = 120, .Help = 60, .Layout = 80,
               .Example = 60},
    .Caption = ParabolaLineCaption,
    .ReadCurveTopics = ReadParabolaLineCurves,
    .CurvePen = ParabolaLinePen,
    .CurveValues = ParabolaLineCurveValues,
    .ReadLegendTopics = ReadParabolaLineLegend,
    .ReadStyleTopics = ReadParabolaLineStyles,
    .RedrawStyleSwatches = RedrawParabolaLineSwatches,
    .Layout = &kParabolaLineLayout,
    .IsColourExample = &IsOpenTopicItem<Form80, &TForm80::Beispiel2, &TForm80::Beispiel4,
                                        &TForm80::Beispiel3graphisch1, &TForm80::Beispiel4graphisch1>,
    .HelpContext = ParabolaLineHelp,
    .ExampleStyleRecord = 6,
};
const GraphTopicRegistration kParabolaLineTopicRegistration{kParabolaLineTopic};

}  // namespace kv
