// What the 2D graph window asks of the calculus topics.
#include <algorithm>

#include "core/formula/FormulaEvaluator.h"
#include "core/forms/NumberFieldText.h"
#include "graph2d/draw/TopicPresets.h"
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/modes/TopicModeState.h"
#include "graph2d/painters/CurvePens.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/painters/PainterState.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphOptionsStore.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/CaptionTexts.h"
#include "graph2d/window/GraphModes.h"
#include "graph2d/window/GraphState.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/TopicPoints.h"
#include "graph2d/window/ViewMapping.h"
#include "graph2d/window/WindowTopics.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Menus.h"
#include "topics/calculus/CalculusGraphState.h"
#include "topics/calculus/IntegrationMethodsGraph.h"
#include "topics/calculus/TangentTopicState.h"
#include "topics/calculus/Unit10.h"
#include "topics/calculus/Unit108.h"
#include "topics/calculus/Unit111.h"
#include "topics/calculus/Unit115.h"
#include "topics/calculus/Unit117.h"
#include "topics/calculus/Unit20.h"
#include "topics/calculus/Unit223.h"
#include "topics/calculus/Unit240.h"
#include "topics/calculus/Unit241.h"
#include "topics/calculus/Unit25.h"
#include "topics/calculus/Unit32.h"
#include "topics/calculus/Unit39.h"
#include "topics/calculus/Unit55.h"
#include "topics/calculus/Unit67.h"
#include "topics/calculus/Unit75.h"

// The result lists of the zeros and differentiation windows live beside
// their calculations; the marks read them where those are built.
#if __has_include("topics/calculus/RootFinding.h")
#include "topics/calculus/RootFinding.h"
// Switches on the copying of ZeroSearchLists in ReadZerosCurves. Without it the marks still get
// their methods and check boxes, but their lists stay as they were.
#define KV_ZERO_SEARCH_LISTS 1
#endif
#if __has_include("topics/calculus/DifferentiationState.h")
#include "topics/calculus/DifferentiationState.h"
// Switches on the part of ReadDerivativesCurves that reads DerivativeLists; the check boxes of the
// marks are read either way.
#define KV_DERIVATIVE_LISTS 1
#endif

namespace kv {

using namespace captions;

namespace {

// Like the other caption functions here it changes the caption only when its window is open and a
// case fits; otherwise the text passed in stays. With one line the kind of the curve picks the
// wording, with several only their number is named, and with none nothing happens.
void FunctionsIICaption(QString& caption) {
    if (!Form10) return;
    if (LineCount() == 1) {
        const CheckBox* boxes[] = {Form10->Chb_1, Form10->Chb_2, Form10->Chb_3, Form10->Chb_4, Form10->Chb_5,
                                   Form10->Chb_6, Form10->Chb_7, Form10->Chb_8, Form10->Chb_9};
        const QString kind = ItemKind();
        bool ok = false;
        const int k = kind.toInt(&ok);
        // A kind of one digit selects its check box, so kind "3" asks Chb_4. The size test keeps
        // out texts such as "03", which toInt would accept too. Every other kind counts as
        // checked.
        const bool f = ok && kind.size() == 1 && k >= 0 && k <= 8 ? Checked(boxes[k]) : true;
        // A null prefix means that there is no wording for this kind, and the caption is left
        // alone.
        if (const QString prefix = FunctionKindCaption(kind, f); !prefix.isNull()) caption = prefix + Line(0);
    }
    if (LineCount() > 1)
        caption = QStringLiteral("Representation of ") + IntToStr(LineCount()) +
                  QStringLiteral(" mathematical functions ");
}

// The page is chosen by Rb_Param and Rb_Polar, and Chb_Ableit only changes the wording. The
// parametric form needs two formulas, X(k) and Y(k), the polar form one.
void ParametricCaption(QString& caption) {
    if (!Form20) return;
    const bool derivative = Checked(Form20->Chb_Ableit);
    if (Checked(Form20->Rb_Param)) {
        caption = derivative ? QStringLiteral("Representation of 1st derivative of parametric functions X(k) = ") +
                                   T(Form20->Ed_X) + QStringLiteral(" ; Y(k) = ") + T(Form20->Ed_Y)
                             : QStringLiteral("Representation of parametric functions X(k) = ") + T(Form20->Ed_X) +
                                   QStringLiteral("  and  Y(k) = ") + T(Form20->Ed_Y);
    }
    if (Checked(Form20->Rb_Polar)) {
        caption = (derivative ? QStringLiteral("Representation of 1st derivative of polar function r = f(w) = ")
                              : QStringLiteral("Representation of polar function r = f(w) = ")) +
                  T(Form20->Ed_Polar);
    }
}

// The three check boxes decide the words before the formula; Chb_1 is not asked, since it switches
// points in ReadDerivativesCurves and not a curve.
void DerivativesCaption(QString& caption) {
    if (!Form111) return;
    caption = DerivativeCaption(Checked(Form111->Chb_2), Checked(Form111->Chb_3), Checked(Form111->Chb_4)) +
              T(Form111->Ed_Formel);
}

// The page is recognised by its object name, so renaming a tab sheet would leave the caption
// unchanged. With GraphFormulaListMode 0 one function is named, taken from the edits; otherwise
// both are named, taken from the first two lines of the graph.
void IntegralCaption(QString& caption) {
    if (!Form108) return;
    const QString page = ActivePage(Form108->PageControl1);
    if (page == QStringLiteral("TabSheet1")) {
        const QString prefix = QStringLiteral("Representation of the integral of function f(x) = ");
        if (!GraphFormulaListMode) {
            // Two separate tests: when both edits hold a text the lower one wins, because it is
            // written second. When both are empty the caption stays.
            if (!S(Form108->Ed_Oben).isEmpty()) caption = prefix + S(Form108->Ed_Oben);
            if (!S(Form108->Ed_Unten).isEmpty()) caption = prefix + S(Form108->Ed_Unten);
        } else {
            caption = QStringLiteral("Representation of the integral of functions f1(x) = ") + Line(0) +
                      QStringLiteral("  and  f2(x) = ") + Line(1);
        }
    }
    if (page == QStringLiteral("TabSheet2"))
        caption = QStringLiteral("Representation of the integral of function r = f(w) = ") + S(Form108->Ed_Polar);
}

void CurveDiscussionCaption(QString& caption) {
    if (Form67) caption = QStringLiteral("Representation of function f(x) = ") + Line(0);
}

void TangentNormalCaption(QString& caption) {
    if (!Form55) return;
    caption = QStringLiteral("Tangent and normal of the function f(x) = ") +
              (GraphFormulaList ? Line(0) : GraphFunctionTerm);
    if (TangentNormalGraph) caption = QStringLiteral("Tangent - Secant  f(x) = ") + GraphFunctionTerm;
}

// Only the number of checked boxes counts, not which ones they are: one gives a single function,
// two give f1 and f2, three the separate functions with the equation. With none checked no test
// fits and the caption stays.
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

void ZerosCaption(QString& caption) {
    if (Form39) caption = QStringLiteral("Zero analysis of function f(x) = ") + T(Form39->Ed_Formel);
}

void FourierCaption(QString& caption) {
    if (Form115) caption = QStringLiteral("Representation of the Fourier serie of f(x) = ") + T(Form115->Ed_Analyse);
}

void HarmonicSynthesisCaption(QString& caption) {
    if (Form241) caption = QStringLiteral("Harmonic synthesis with f(x,k) =  ") + T(Form241->Ed_Formel);
}

void TaylorCaption(QString& caption) {
    if (Form240) caption = QStringLiteral("Taylor series f(x) = ") + T(Form240->Ed_Formel);
}

// All three wordings take the formula from Ed_Oben; the radio buttons choose the kind of sum and
// not another function.
void SumsCaption(QString& caption) {
    if (!Form32) return;
    if (Checked(Form32->Rb_Oben)) caption = QStringLiteral("Upper sums f(x) = ") + T(Form32->Ed_Oben);
    if (Checked(Form32->Rb_Unten)) caption = QStringLiteral("Lower sums f(x) = ") + T(Form32->Ed_Oben);
    if (Checked(Form32->Rb_Beide)) caption = QStringLiteral("Upper and lower sums f(x) = ") + T(Form32->Ed_Oben);
}

// On the first page Chb_Kontrolle comes before the choice of method: when it is checked the
// caption names no method. Otherwise the checked radio button adds the name of its method. The
// second page has its own formula in Ed_Verfahren.
void IntegrationMethodsCaption(QString& caption) {
    if (!Form223) return;
    const QString page = ActivePage(Form223->Pagecontrol1);
    if (page == QStringLiteral("TabSheet1")) {
        const QString f = T(Form223->Ed_Oben);
        if (Checked(Form223->Chb_Kontrolle)) {
            caption = QStringLiteral("Integration methods f(x) = ") + f;
        } else {
            if (Checked(Form223->Rb_Rechteck))
                caption = QStringLiteral("Integration methods - Rectangular method f(x) = ") + f;
            if (Checked(Form223->Rb_Trapez))
                caption = QStringLiteral("Integration methods - Trapezoidal method f(x) = ") + f;
            if (Checked(Form223->Rb_Simpson))
                caption = QStringLiteral("Integration methods - Simpson method f(x) = ") + f;
        }
    }
    if (page == QStringLiteral("TabSheet2"))
        caption = QStringLiteral("Integration methods f(x) = ") + T(Form223->Ed_Verfahren);
}

// The window can be open while the graph runs in another mode, so the mode is tested as well. With
// kModeNone the caption speaks of the curve family, with kModeFunctionParameters of the functions,
// and in other modes it stays untouched.
void CurveFamilyCaption(QString& caption) {
    if (!(Form25 && (GraphMode == kModeNone || GraphMode == kModeFunctionParameters))) return;
    const QString what = GraphMode == kModeNone ? QStringLiteral("the curve family") : QStringLiteral("the functions");
    if (Checked(Form25->Rb_Normal))
        caption = QStringLiteral("Representation of ") + what + QStringLiteral(" f(x,p) = ") + T(Form25->Ed_Formel);
    if (Checked(Form25->Rb_Param))
        caption = QStringLiteral("Representation of ") + what + QStringLiteral(" x = f(k,p) = ") + T(Form25->Ed_X) +
                  QStringLiteral("  and  y = f(k,p) = ") + T(Form25->Ed_Y);
    if (Checked(Form25->Rb_Polar))
        caption = QStringLiteral("Representation of ") + what + QStringLiteral(" r = f(w,p) = ") + T(Form25->Ed_Polar);
}

void PiecewiseCaption(QString& caption) {
    if (Form117) caption = QStringLiteral("Piecewise defined functions");
}

// The view functions decide from this copy and not from the window pointers. A topic that needs
// window values for its range therefore has a reading function like this one beside its view
// function.
void ReadSumsForms(ViewPresetForms& forms) {
    forms.Form32 = Form32;
}

// The fixed range is meant for the examples: it is set on creation only, and only while
// ExampleGraphView is on. A reset leaves the range alone.
void SumsView(ViewPresetStage stage, const ViewPresetForms& forms) {
    if (stage == ViewPresetStage::Creation && forms.Form32 && ExampleGraphView) SetViewRange(-6, 6, -2, 2);
}

void ReadFourierForms(ViewPresetForms& forms) {
    forms.Form115 = Form115;
    // Trimmed here because FourierView compares the whole text; a blank at either end would
    // otherwise hide the example.
    if (Form115 && Form115->Ed_Analyse) forms.Form115Analyse = Trim(Form115->Ed_Analyse->Text());
}

// The example of a frequency-modulated wave gets a range that shows it.
void FourierView(ViewPresetStage stage, const ViewPresetForms& forms) {
    if (stage == ViewPresetStage::Creation && forms.Form115 &&
        forms.Form115Analyse == QStringLiteral("COS(X-(PI+SIN(X)*PI))"))
        SetViewRange(-8, 8, -1.5, 1.5);
}

// Depends on TangentNormalGraph alone, so it needs nothing from the forms. On creation y spans 20
// units like x, on reset only 10. Both ranges put 70 percent below the x axis, 14 of 20 and 7 of
// 10, so the axis keeps its height in the window.
void TangentNormalView(ViewPresetStage stage, const ViewPresetForms&) {
    if (!TangentNormalGraph) return;
    if (stage == ViewPresetStage::Creation) SetViewRange(-10, 10, -14, 6);
    if (stage == ViewPresetStage::Reset) SetViewRange(-10, 10, -7, 3);
}

// The number in a display-interval edit, or the message of the conversion
// error the layout reports for it.
void ReadBound(const Edit* edit, double& value, QString& error) {
    try {
        // On success error is not touched, so it has to come in empty; ReadIntegralForms takes an
        // empty error as the sign of a valid number.
        value = static_cast<double>(StrToFloat(Trim(edit->Text())));
    } catch (const ConvertError& e) {
        // Gives value a defined content; the message in error is what marks it as unusable.
        value = 0;
        error = e.Message();
    }
}

// Both bounds are read even when the first fails, so each keeps its own message. The range counts
// as valid only if neither has one, and Form108RangeEdits records that the edits were there at
// all.
void ReadIntegralForms(ViewPresetForms& forms) {
    forms.Form108 = Form108;
    if (Form108 && Form108->Ed_Darst_Von && Form108->Ed_Darst_Bis) {
        forms.Form108RangeEdits = true;
        ReadBound(Form108->Ed_Darst_Von, forms.Form108From, forms.Form108FromError);
        ReadBound(Form108->Ed_Darst_Bis, forms.Form108To, forms.Form108ToError);
        forms.Form108RangeValid = forms.Form108FromError.isEmpty() && forms.Form108ToError.isEmpty();
    }
}

// On reset the x range follows the display interval of the integral form.
void IntegralView(ViewPresetStage stage, const ViewPresetForms& forms) {
    // Four conditions have to meet: a reset, an open window, LinearScaling off and two readable
    // bounds. If one fails the x range stays, and in no case is the y range touched.
    if (stage == ViewPresetStage::Reset && forms.Form108 && !LinearScaling && forms.Form108RangeValid) {
        ViewXMin = forms.Form108From;
        ViewXMax = forms.Form108To;
    }
}

// The integration mode draws its curves itself.
void ReadIntegralCurves(CurveTopics& topics) {
    // Tested before the window is, because the mode alone decides it. Flags shared between topics,
    // such as this one, are only raised in this file and not cleared, so one topic's reader does
    // not undo what another has set.
    if (GraphMode == kModeIntegration) topics.TopicDrawsCurves = true;
    topics.Form108 = topics.Marks.Form108 = Form108 != nullptr;
    if (!Form108) return;
    // A text of blanks counts as empty, and so does an edit that does not exist.
    topics.IntegralUpperFilled = Form108->Ed_Oben && !Trim(Form108->Ed_Oben->Text()).isEmpty();
    topics.IntegralLowerFilled = Form108->Ed_Unten && !Trim(Form108->Ed_Unten->Text()).isEmpty();
}

// Raises the shared curve flags only while the window is open, but writes its own Form10 flag both
// ways. Chb_4 belongs to the inverse of f and Chb_4_2 to the inverse of g.
void ReadFunctionsIICurves(CurveTopics& topics) {
    topics.Form10 = Form10 != nullptr;
    if (Form10) topics.SgnLineCurves = topics.DerivativeStepShift = topics.ItemKindAbscissa = true;
    if (Form10) topics.InverseFChecked = Checked(Form10->Chb_4);
    if (Form10) topics.InverseGChecked = Checked(Form10->Chb_4_2);
    topics.Marks.Form10 = topics.Form10;
}

// The pen functions of this file follow one pattern: with the window open the pen comes from the
// topic's style record, here 1, and the item of curve j; with it closed the canvas keeps its pen.
// dotMode is a reference, and a topic that does not name it leaves the way of plotting alone.
void FunctionsIIPen(Canvas& canvas, int j, std::uint8_t&) {
    if (Form10) PenFromStyle(canvas, 1, CurveItem(j));
}

// Copies the whole state of the parametric window into ParameterCurves, so that drawing need not
// look at the controls. Open is set only here, and with the window closed nothing in the options
// changes.
void ReadParametricCurves(CurveTopics& topics) {
    if (!Form20) return;
    ParameterCurveOptions& curves = topics.ParameterCurves;
    curves.Open = true;
    curves.Polar = Checked(Form20->Rb_Polar);
    curves.Function = Checked(Form20->Chb_Funktion);
    curves.Derivative = Checked(Form20->Chb_Ableit);
    // The buttons are asked in turn and the first checked one wins. With none of the three checked
    // the value is 360; PiDivisor falls back to 6 in the same way when neither Rb_1 nor Rb_3 is
    // checked.
    curves.Resolution = Checked(Form20->Rb_Grob)       ? 180
                        : Checked(Form20->Rb_Fein)     ? 1440
                        : Checked(Form20->Rb_Sehrfein) ? 2880
                                                       : 360;
    curves.PiLabels = Checked(Form20->Chb_Beschrift);
    curves.PiDivisor = Checked(Form20->Rb_1) ? 12 : Checked(Form20->Rb_3) ? 4 : 6;
    curves.SingleMark = Checked(Form20->Chb_Einzel);
    if (Form20->Ed_Einzel) curves.SingleMarkText = Form20->Ed_Einzel->Text();
}

void ReadCurveFamilyCurves(CurveTopics& topics) {
    if (Form25) topics.SgnLineCurves = true;
}

// Always asks for the item of curve 0, whatever curve is being drawn, so the members of a family
// share one style.
void CurveFamilyPen(Canvas& canvas, int, std::uint8_t&) {
    if (Form25) PenFromStyle(canvas, 4, CurveItem(0));
}

void ReadTangentNormalCurves(CurveTopics& topics) {
    topics.Form55 = topics.Marks.Form55 = Form55 != nullptr;
    if (!Form55) return;
    topics.SgnLineCurves = topics.DerivativeStepShift = true;
    // The values are given by position: the two check boxes, then the place X, then the formula.
    // Their order has to follow the members of the structure, and swapping two of the same type
    // would still compile.
    topics.Marks.Tangent = {Checked(Form55->Chb_Stelle_X), Checked(Form55->Chb_Pkt), T(Form55->Ed_X),
                            T(Form55->Ed_Formel)};
}

void TangentNormalPen(Canvas& canvas, int j, std::uint8_t&) {
    if (Form55) PenFromStyle(canvas, 10, CurveItem(j));
}

// The two result lists belong to the calculation and may not exist yet, so each pointer is tested
// before its list is copied. X and Y run side by side, entry k of both belonging to the same
// point.
void ReadIntersectionCurves(CurveTopics& topics) {
    topics.Marks.Form75 = Form75 != nullptr;
    if (!Form75) return;
    topics.SgnLineCurves = true;
    EquationMarks& marks = topics.Marks.Equations;
    marks.Mark = Checked(Form75->Chb_SP);
    marks.Number = Checked(Form75->Chb_Pkt);
    if (EquationsResultLists[0]) marks.X = *EquationsResultLists[0];
    if (EquationsResultLists[1]) marks.Y = *EquationsResultLists[1];
}

// The interval ends lose their trailing zeros, the two sides of the equation are passed as they
// were typed. While the window is closed EquationsWindow is not assigned.
void ReadIntersectionLegend(LegendTopics& topics) {
    if (!Form75) return;
    topics.EquationsWindow =
        EquationsWindowLegendValues{TrimTrailingZeros(T(Form75->Ed_Von)), TrimTrailingZeros(T(Form75->Ed_Bis)),
                                    T(Form75->Ed_Gl_Links), T(Form75->Ed_Gl_Rechts)};
}

void IntersectionPen(Canvas& canvas, int j, std::uint8_t&) {
    if (Form75) PenFromStyle(canvas, 30, CurveItem(j));
}

// Every pixel is plotted; the curves of the piecewise functions themselves
// (without a topic mode) plot a line with SGN( point by point.
void ReadPiecewiseCurves(CurveTopics& topics) {
    topics.Form117 = Form117 != nullptr;
    // Applies in every mode while the window is open, whereas the flags of the next line belong to
    // the plain graph mode only.
    if (Form117) topics.PixelPlotStep = true;
    if (Form117 && GraphMode == kModeNone) topics.SgnLineCurves = topics.PiecewisePieces = true;
    // The topic mode draws the pieces itself.
    if (GraphMode == kModePiecewiseFunctions) topics.TopicDrawsCurves = true;
    topics.Marks.Form117 = Form117 != nullptr;
    if (!Form117) return;
    PiecewiseMarks& marks = topics.Marks.Piecewise;
    marks.Mark = Checked(Form117->Chb_Markier);
    // The three arrays are parallel: index r names the formula, the left and the right bound of
    // row r + 1, so index 0 stands for Ed_Formel_1, Ed_1_Li and Ed_1_Re. A new row has to be added
    // to all three and to the loop bound.
    const Edit* formulas[] = {Form117->Ed_Formel_1, Form117->Ed_Formel_2, Form117->Ed_Formel_3, Form117->Ed_Formel_4,
                              Form117->Ed_Formel_5};
    const Edit* left[] = {Form117->Ed_1_Li, Form117->Ed_2_Li, Form117->Ed_3_Li, Form117->Ed_4_Li, Form117->Ed_5_Li};
    const Edit* right[] = {Form117->Ed_1_Re, Form117->Ed_2_Re, Form117->Ed_3_Re, Form117->Ed_4_Re, Form117->Ed_5_Re};
    // Blank rows are copied too, so an index keeps its row number even when a row in between is
    // empty.
    for (int r = 0; r < 5; ++r) {
        marks.Formulas[r] = T(formulas[r]);
        marks.Left[r] = T(left[r]);
        marks.Right[r] = T(right[r]);
    }
}

void PiecewisePen(Canvas& canvas, int j, std::uint8_t&) {
    // Limited to the plain graph mode, because in the mode of the piecewise functions the topic
    // draws its pieces itself and this pen would not belong to them.
    if (Form117 && GraphMode == kModeNone) PenFromStyle(canvas, 3, CurveItem(j));
}

// The flags for the curve and the check boxes for the marks are read whenever the window is open.
// The coordinates come from DerivativeLists, which the calculation fills, and only where those
// lists are built in.
void ReadDerivativesCurves(CurveTopics& topics) {
    topics.Form111 = topics.Marks.Form111 = Form111 != nullptr;
    if (!Form111) return;
    topics.SgnTermCurve = topics.DerivativeStepShift = true;
    AnalysisPoints& points = topics.Marks.Derivatives;
    points.Points = Checked(Form111->Chb_1);
    points.Labels = Checked(Form111->Chb_Pkt);
    points.Poles = Checked(Form111->Chb_Pole);
#ifdef KV_DERIVATIVE_LISTS
    // Lists 2 to 12 of the curve discussion: zeros, extrema and inflection
    // points (x, then y), poles, maxima and minima (x and y).
    auto list = [](int k) { return DerivativeLists[k] ? *DerivativeLists[k] : QStringList(); };
    // The index counts from 0, so list(1) is list 2 and list(11) is list 12. The x values of
    // zeros, extrema and inflection points lie at 1 to 3 and their y values three places further
    // on, at 4 to 6. A list that does not exist gives an empty one. Poles have an x only.
    points.ZerosX = list(1), points.ExtremaX = list(2), points.InflectionX = list(3);
    points.ZerosY = list(4), points.ExtremaY = list(5), points.InflectionY = list(6);
    points.PolesX = list(7);
    points.MaximaX = list(8), points.MaximaY = list(9), points.MinimaX = list(10), points.MinimaY = list(11);
#endif
}

void DerivativesPen(Canvas& canvas, int j, std::uint8_t&) {
    if (Form111) PenFromStyle(canvas, 5, CurveItem(j));
}

// The rectangles are computed here only for the plain graph mode. In another mode the function
// leaves after raising SgnTermCurve, and topics.Sums keeps what it had.
void ReadSumsCurves(CurveTopics& topics) {
    if (!Form32) return;
    topics.SgnTermCurve = true;
    // In the plain graph mode the function painter shades the rectangles.
    if (GraphMode != kModeNone) return;
    // Blanks are removed first, and a text that is not a whole number gives 0 instead of an
    // exception, since this may run while the user is still editing the count.
    const int count = StrToIntDef(StripBlanks(Form32->Ed_Anzahl->Text()), 0);
    topics.Sums = SumRectanglesOf(*Form32, count, DisplayedSumKind(*Form32), true);
}

void SumsPen(Canvas& canvas, int, std::uint8_t&) {
    if (Form32) PenFromStyle(canvas, 13, CurveItem(0));
}

// Left and right stand for the two methods the window compares: each side has its own choice of
// method, its own switch for the points and its own switch for their text. A missing combo box
// gives -1, which is no valid index.
void ReadZerosCurves(CurveTopics& topics) {
    topics.Marks.Form39 = Form39 != nullptr;
    if (!Form39) return;
    topics.SgnTermCurve = true;
    ZeroSearchMarks& marks = topics.Marks.Zeros;
    marks.LeftMethod = Form39->Cbb_Links ? Form39->Cbb_Links->ItemIndex() : -1;
    marks.RightMethod = Form39->Cbb_Rechts ? Form39->Cbb_Rechts->ItemIndex() : -1;
    marks.ShowLeft = Checked(Form39->Chb_Pkt_Zeigen1);
    marks.ShowRight = Checked(Form39->Chb_Pkt_Zeigen2);
    marks.TextLeft = Checked(Form39->Chb_Pkt_Text1);
    marks.TextRight = Checked(Form39->Chb_Pkt_Text2);
#ifdef KV_ZERO_SEARCH_LISTS
    // Runs to the shorter of the two arrays, so a difference in size cannot lead past an end. A
    // list that is not there leaves its place in the marks as it was.
    for (std::size_t k = 0; k < marks.Lists.size() && k < ZeroSearchLists.size(); ++k)
        if (ZeroSearchLists[k]) marks.Lists[k] = *ZeroSearchLists[k];
#endif
}

void ZerosPen(Canvas& canvas, int j, std::uint8_t&) {
    if (Form39) PenFromStyle(canvas, 14, CurveItem(j));
}

// The analysis mark needs both the open window and Rb_Analyse; the && also keeps the radio button
// from being read through a null pointer.
void ReadFourierCurves(CurveTopics& topics) {
    topics.Form115 = Form115 != nullptr;
    topics.Marks.Form115Analyse = Form115 && Checked(Form115->Rb_Analyse);
}

void ReadTaylorCurves(CurveTopics& topics) {
    if (Form240) topics.MaroonExtraCurves = true;
}

// The search respects case, so it relies on the formula being in capitals. The opening bracket is
// part of the search text, which ties it to a call of the function.
bool ContainsSgn(const QString& text) {
    return text.contains(QStringLiteral("SGN("));
}

// Integral graphs take their own pen and plot every pixel; an integral of a
// sign function is plotted point by point, in smaller steps.
void IntegralPen(Canvas& canvas, int, std::uint8_t& dotMode) {
    // Set first, so that the smaller step for a sign function further down can replace it.
    // PlotStep is shared state and stays at this value after the function returns.
    if (IntegralGraph) {
        PlotStep = 1.0;
        PenFromStyle(canvas, 41, 0);
    }
    if (Form108) {
        bool sgn = false;
        // In list mode the integral lies between two functions, so a sign function in either of
        // them is enough. Missing lines count as empty texts. Otherwise only GraphFunctionTerm is
        // looked at.
        if (GraphFormulaListMode) {
            const QString line0 = GraphFormulaList && !GraphFormulaList->isEmpty() ? GraphFormulaList->at(0) : QString();
            const QString line1 = GraphFormulaList && GraphFormulaList->size() > 1 ? GraphFormulaList->at(1) : QString();
            sgn = ContainsSgn(line0) || ContainsSgn(line1);
        } else {
            sgn = ContainsSgn(GraphFunctionTerm);
        }
        // A step of 0.4 gives 250 points over 100 pixels where a step of 1 gives 100. dotMode is
        // set here and not cleared in the other case, so the caller's value stands for ordinary
        // functions.
        if (sgn) {
            PlotStep = 0.4;
            dotMode = 1;
        }
    }
}

// Two points per piece of the piecewise function; the point arrays hold 20,
// so at most ten pieces get points.
void PiecewiseStartingPoints() {
    if (GraphMode != kModePiecewiseFunctions) return;
    if (ExampleRunning)
        SetTopicPoints({{-10, 0}, {6, 0}, {-4, 0}, {2, 0}, {8, 0}, {10, 0}, {-2, 0}, {-4, 0}, {-6, 0}, {-8, 0}});
    else SetTopicPoints({{0, 0}, {2, 0}, {4, 0}, {6, 0}});
    // Without a formula list there are no pieces, and PointCount becomes 0.
    const qsizetype lines = GraphFormulaList ? GraphFormulaList->size() : 0;
    // The minimum is taken before the cast to eight bits. Three lines give 6 points; twelve lines
    // would give 24 and are held at 20. The count follows the formula list and not the number of
    // points set above.
    PointCount = static_cast<std::uint8_t>(std::min<qsizetype>(2 * lines, kTopicPointCount));
}

// The integration limits; the example integrates from -5 to 5.
void IntegrationStartingPoints() {
    // Starting points are shared by all modes, so a function that supplies them has to leave at
    // once when the graph runs in another mode.
    if (GraphMode != kModeIntegration) return;
    if (ExampleRunning) SetTopicPoints({{-5, 0}, {5, 0}});
    else SetTopicPoints({{-2, 0}, {3, 0}});
    // Has to agree with the two points set above: one for each limit.
    PointCount = 2;
}

// The curve values of the calculus topics.

// The window's own graphs replace the formula list.
CurveValueSource FunctionsIICurveValues(const CurveTopics& topics, bool formulaList) {
    // An empty result says that the topic supplies nothing, either because its window is closed or
    // because the question is not about a formula list. The other result names no value function
    // but sets the flag behind it. DerivativesCurveValues answers in the same way.
    if (!topics.Form10 || !formulaList) return {};
    return {nullptr, true};
}

CurveValueSource DerivativesCurveValues(const CurveTopics& topics, bool formulaList) {
    if (!topics.Form111 || !formulaList) return {};
    return {nullptr, true};
}

// The partial sums are long formulas.
void FourierValue(const CurveTopics&, int j, long double x, long double& y) {
    // Evaluates line j of the formula list with the evaluator for long formulas and at place x;
    // the topic record itself is not needed for it.
    y = EvaluateLongFormula(CurveLine(j), 0, x);
}

CurveValueSource FourierCurveValues(const CurveTopics& topics, bool formulaList) {
    if (!topics.Form115 || !formulaList) return {};
    return {FourierValue, true};
}

// Curve 0 is the function; further curves by their kind: "1" the tangent,
// "2" the normal, "3" the derivative of their formula.
void TangentNormalValue(const CurveTopics&, int j, long double x, long double& y) {
    // DerivativeOrder is shared with the evaluator, and a curve of kind "3" leaves it at 1.
    // Without this reset the next curve 0 would be drawn as its own derivative.
    DerivativeOrder = 0;
    if (j == 0) {
        y = EvaluateFormula(CurveLine(j), 0, x);
        return;
    }
    const QString kind = CurveKind(j);
    if (kind == u"1") {
        // Tangent and normal are straight lines kept as slope and intercept, the tangent at 2 and
        // 3, the normal at 4 and 5. With slope 2 and intercept -1 the place x = 3 gives 2*3 - 1 =
        // 5. No formula is evaluated, so the values have to be computed before the curve is drawn.
        y = TangentValues[2] * x + TangentValues[3];
    } else if (kind == u"2") {
        y = TangentValues[4] * x + TangentValues[5];
    } else if (kind == u"3") {
        // Set just before the evaluation, which then yields the first derivative of the line's
        // formula instead of its value. A kind other than "1", "2" or "3" leaves y as the caller
        // passed it.
        DerivativeOrder = 1;
        y = EvaluateFormula(CurveLine(j), 0, x);
    }
}

// The single function keeps its value while the window is open.
CurveValueSource TangentNormalCurveValues(const CurveTopics& topics, bool formulaList) {
    // Three answers: nothing with the window closed, the flag without a value function for a
    // single function, and TangentNormalValue for a formula list. The last one also hides the
    // further formulas, because the lines after the first are drawn by their kind.
    if (!topics.Form55) return {};
    if (!formulaList) return {nullptr, true};
    return {.Value = TangentNormalValue, .HidesFurtherFormulas = true};
}

// A number edit as the legends show it: trimmed, without trailing zeros.
QString NumberText(const Edit* edit) {
    return TrimTrailingZeros(T(edit));
}

// The function can be taken over only when f is the only one shown, which OnlyFunctionF tells; an
// open window alone is not enough.
void ReadFunctionsIIWindow(WindowTopics& topics) {
    if (Form10 && OnlyFunctionF) topics.OffersFunctionTakeOver = true;
}

void ReadParametricWindow(WindowTopics& topics) {
    if (!Form20) return;
    topics.ParametricOpen = true;
    // The order stays as it was when the check box does not exist; otherwise it is 1 for the
    // derivative and 0 for the function itself.
    if (Form20->Chb_Ableit) topics.ParametricDerivativeOrder = Form20->Chb_Ableit->Checked() ? 1 : 0;
}

void ReadCurveFamilyWindow(WindowTopics& topics) {
    topics.CurveFamilyOpen = Form25 != nullptr;
}

void ReadCurveDiscussionWindow(WindowTopics& topics) {
    topics.CurveDiscussionOpen = Form67 != nullptr;
}

// The integral window offers its function from its first page.
void ReadIntegralWindow(WindowTopics& topics) {
    if (!Form108 || !Form108->PageControl1) return;
    // currentWidget gives null for a page control without pages, so the page is tested before its
    // name is read. The second page, with the polar function, offers nothing.
    const QWidget* page = Form108->PageControl1->currentWidget();
    if (page && page->objectName() == QStringLiteral("TabSheet1")) topics.OffersFunctionTakeOver = true;
}

void ReadTangentNormalWindow(WindowTopics& topics) {
    // A running point withholds the offer, the same condition by which ServedTopic in
    // GetFunctionDialog.cpp refuses to serve the tangent. The two have to change together.
    if (Form55 && !RunningPointMode) topics.OffersFunctionTakeOver = true;
    if (Form55) topics.TangentSecantAnalysis = Checked(Form55->Rb_Analyse);
    if (Form55 && Form55->Ed_Formel) topics.TangentSecantFunction = Form55->Ed_Formel->Text();
}

void ReadSumsWindow(WindowTopics& topics) {
    if (Form32) topics.OffersFunctionTakeOver = true;
}

// The sums panel's interval count goes back into the sums window.
void SumsGraphClosed(std::span<const std::uint8_t> releasedFormModes) {
    // Closing a graph can release several form modes at once, or none that concerns this topic.
    // Without this test, closing any graph would overwrite the interval count while the sums
    // window is open.
    if (std::ranges::find(releasedFormModes, kModeUpperLowerSums) == releasedFormModes.end()) return;
    if (!Form32 || !Form32->Ed_Anzahl) return;
    // The text is written before the button's handler is called, so that the calculation finds the
    // new count in the window.
    Form32->Ed_Anzahl->SetText(IntToStr(SumIntervals));
    Form32->Btn_BerechnenClick(Form32);
}

// The help functions from here on return the help context of their topic while its window is open
// and 0 otherwise. 0 therefore has to stay free as a context number, or a closed window could not
// be told from an open one.
int FunctionsIIHelp() { return Form10 ? 1002 : 0; }
int ParametricHelp() { return Form20 ? 1003 : 0; }
int IntegralHelp() { return Form108 ? 1004 : 0; }
int DerivativesHelp() { return Form111 ? 1005 : 0; }
int IntersectionHelp() { return Form75 ? 1017 : 0; }
int PiecewiseHelp() { return Form117 ? 1044 : 0; }
int CurveFamilyHelp() { return Form25 ? 1045 : 0; }
int TangentNormalHelp() { return Form55 ? 1048 : 0; }
int FourierHelp() { return Form115 ? 1049 : 0; }
int SumsHelp() { return Form32 ? 1050 : 0; }
int ZerosHelp() { return Form39 ? 1051 : 0; }
int IntegrationMethodsHelp() { return Form223 ? 1084 : 0; }
int TaylorHelp() { return Form240 ? 1087 : 0; }

// What the legends take from the windows.

void ReadFourierLegend(LegendTopics& topics) {
    if (!Form115) return;
    CalculusLegendValues& v = topics.Calculus;
    // Tells the legend that the values after it are filled. The functions that write to
    // topics.Calculus share one structure, so each raises its own flag and writes the members that
    // carry its own name.
    v.Fourier = true;
    v.FourierAnalysis = Checked(Form115->Rb_Analyse);
    v.FourierFormula = T(Form115->Ed_Analyse);
    v.FourierAbscissas = T(Form115->Ed_Absziss);
}

void ReadHarmonicSynthesisLegend(LegendTopics& topics) {
    if (!Form241) return;
    CalculusLegendValues& v = topics.Calculus;
    v.Harmonic = true;
    v.HarmonicFormula = T(Form241->Ed_Formel);
    v.HarmonicFrom = T(Form241->Ed_Von);
    v.HarmonicTo = T(Form241->Ed_Bis);
    // 1 stands for Rb_Gesamt, 2 for Rb_Einzel, 3 for Rb_Auswahl and 0 for none of them. The order
    // of the tests settles it should more than one be checked.
    v.HarmonicDisplay = Checked(Form241->Rb_Gesamt) ? 1 : Checked(Form241->Rb_Einzel) ? 2
                        : Checked(Form241->Rb_Auswahl) ? 3 : 0;
    v.HarmonicCount = Form241->Sp_Anz ? Form241->Sp_Anz->Value() : 0;
    // The steps come from the calculation and not from a control; before it has made a list the
    // legend keeps its own.
    if (HarmonicLegend) v.HarmonicSteps = *HarmonicLegend;
}

void ReadTaylorLegend(LegendTopics& topics) {
    if (!Form240) return;
    CalculusLegendValues& v = topics.Calculus;
    v.Taylor = true;
    v.TaylorStart = T(Form240->Ed_Start);
    v.TaylorFormula = T(Form240->Ed_Formel);
    // The polynomials are taken line by line from the memo, so the legend shows what the window
    // shows.
    if (Form240->Memo1) v.TaylorPolynomials = Form240->Memo1->Lines().ToStringList();
}

// Reads much the same controls as ReadZerosCurves, but for the text of the legend. The -1 for a
// missing combo box has to mean the same in both places. Only the interval ends go through
// NumberText, since cutting zeros could change a formula.
void ReadZerosLegend(LegendTopics& topics) {
    if (!Form39) return;
    CalculusLegendValues& v = topics.Calculus;
    v.Zeros = true;
    v.ZerosFrom = NumberText(Form39->Ed_Von);
    v.ZerosTo = NumberText(Form39->Ed_Bis);
    v.ZerosFormula = T(Form39->Ed_Formel);
    v.ZerosShowLeft = Checked(Form39->Chb_Pkt_Zeigen1);
    v.ZerosShowRight = Checked(Form39->Chb_Pkt_Zeigen2);
    v.ZerosLeftMethod = Form39->Cbb_Links ? Form39->Cbb_Links->ItemIndex() : -1;
    v.ZerosRightMethod = Form39->Cbb_Rechts ? Form39->Cbb_Rechts->ItemIndex() : -1;
}

// Integration methods show their legend from their first page.
void ReadIntegrationMethodsLegend(LegendTopics& topics) {
    // On another page, or with the window closed, the flag is not raised and the legend does not
    // appear.
    if (!(Form223 && ActivePage(Form223->Pagecontrol1) == QStringLiteral("TabSheet1"))) return;
    CalculusLegendValues& v = topics.Calculus;
    v.IntegrationMethods = true;
    v.IntegrationChecking = Checked(Form223->Chb_Kontrolle);
    // 0 is the rectangular, 1 the trapezoidal and 2 the Simpson method; -1 says that none is
    // chosen. The caption function asks the same buttons in the same order.
    v.IntegrationMethod = Checked(Form223->Rb_Rechteck) ? 0 : Checked(Form223->Rb_Trapez) ? 1
                          : Checked(Form223->Rb_Simpson) ? 2 : -1;
    v.IntegrationFormula = T(Form223->Ed_Oben);
    v.IntegrationFrom = NumberText(Form223->Ed_Darst_Von);
    v.IntegrationTo = NumberText(Form223->Ed_Darst_Bis);
    v.IntegrationSteps = Form223->Scr_Stellen ? Form223->Scr_Stellen->Position() : 0;
}

void ReadIntegralLegend(LegendTopics& topics) {
    if (!Form108) return;
    CalculusLegendValues& v = topics.Calculus;
    v.Integrals = true;
    const QString page = ActivePage(Form108->PageControl1);
    // Pages are numbered from 1, and 0 means that neither known page is open. The values of both
    // pages are copied whichever is shown, so the legend has to choose by this number.
    v.IntegralsPage = page == QStringLiteral("TabSheet1") ? 1 : page == QStringLiteral("TabSheet2") ? 2 : 0;
    v.IntegralsFrom = NumberText(Form108->Ed_Von);
    v.IntegralsTo = NumberText(Form108->Ed_Bis);
    v.IntegralsUpper = T(Form108->Ed_Oben);
    v.IntegralsLower = T(Form108->Ed_Unten);
    v.IntegralsPolarFrom = NumberText(Form108->Ed_Von_Polar);
    v.IntegralsPolarTo = NumberText(Form108->Ed_Bis_Polar);
    v.IntegralsPolar = T(Form108->Ed_Polar);
}

// The legend of the function with its tangent and normal (not of the secant).
void ReadTangentNormalLegend(LegendTopics& topics) {
    // Leaves Shown alone in three cases: the window is closed, the graph is the one with the
    // secant, or a running point is switched on.
    if (!Form55 || TangentNormalGraph || Checked(Form55->Chb_PunktLauf)) return;
    TangentNormalLegendValues& v = topics.TangentNormal;
    v.Shown = true;
    v.Position = NumberText(Form55->Ed_X);
    v.Formula = Form55->Ed_Formel ? Form55->Ed_Formel->Text() : QString();
    v.Values = Checked(Form55->Chb_Werte);
    // The results exist only after a calculation; until then the legend keeps the list it has.
    if (TangentLegend) v.Results = *TangentLegend;
}

void ReadFunctionsIILegend(LegendTopics& topics) {
    if (Form10) topics.FunctionsII = FunctionsIILegendValues{T(Form10->Ed_1), T(Form10->Ed_2)};
}

void ReadParametricLegend(LegendTopics& topics) {
    if (!Form20) return;
    // Filled by position: the three switches, the two ends of the interval, then X, Y and the
    // polar formula. The neighbouring texts have the same type, so the compiler would not notice
    // two that were swapped.
    topics.Parametric = ParametricLegendValues{Checked(Form20->Rb_Polar), Checked(Form20->Chb_Funktion),
                                               Checked(Form20->Chb_Ableit), NumberText(Form20->Ed_Von),
                                               NumberText(Form20->Ed_Bis), T(Form20->Ed_X),
                                               T(Form20->Ed_Y), T(Form20->Ed_Polar)};
}

void ReadPiecewiseLegend(LegendTopics& topics) {
    topics.PiecewiseOpen = Form117 != nullptr;
}

// Layouts 1 to 3 show example 2 with its graph, layout 4 the same functions
// with the integration range marked.
void RunIntegralLayoutExample(int layout, QObject* Sender) {
    (void)Sender;
    // The layout menu works only while the window is open. The example's own menu item is passed
    // on in place of Sender, because the example handlers are written for the items of their own
    // menu.
    if (!Form108) return;
    if (layout == 4)
        Form108->RunIntegralExample3(Form108->Beispiel3numerisch1);
    else
        Form108->ExplicitExampleClick(Form108->Beispiel2graphisch1);
}

// The graphical examples of both pages.
bool IsIntegralColourExample(const QObject* item) {
    // The items are named one by one, so a new graphical example is recognised only once it is
    // added here. The two with "numerisch" in their names belong to the list as well.
    return IsOpenTopicItem<Form108, &TForm108::Beispiel1graphisch1, &TForm108::Beispiel2graphisch1,
                           &TForm108::Beispiel3graphisch1, &TForm108::Beispiel1variabel1,
                           &TForm108::Beispiel2variabel1, &TForm108::Beispiel1Polarnumerisch1,
                           &TForm108::Beispiel2Polarnumerisch1, &TForm108::Beispiel1Polargraphisch1,
                           &TForm108::Beispiel2Polargraphisch1>(item);
}

// The style readers of this file report which windows are open. They write their flag both ways,
// so closing a window clears it at the next reading.
void ReadFunctionsIIStyles(StyleTopics& topics) {
    topics.FunctionsII = Form10 != nullptr;
}

void RedrawFunctionsIISwatches() {
    if (!Form10) return;
    // Slots count from 1 and the images from 0, so slot 1 is painted into Images[0]. The counter
    // has eight bits: the number of curves has to stay below 255, or the loop would never end.
    for (std::uint8_t slot = 1; slot <= kFunctionsIICurveCount; ++slot)
        PaintPenSwatch(Form10->Images[static_cast<std::size_t>(slot - 1)], slot);
}

void ReadParametricStyles(StyleTopics& topics) {
    topics.Parametric = Form20 != nullptr;
}

void RedrawParametricSwatches() {
    if (!Form20) return;
    // The two images are the slots 1 and 2 of the parametric window's style record.
    PaintPenSwatch(Form20->Image1, 1);
    PaintPenSwatch(Form20->Image2, 2);
}

void ReadDerivativesStyles(StyleTopics& topics) {
    topics.Derivatives = Form111 != nullptr;
}

void ReadIntegralStyles(StyleTopics& topics) {
    topics.Integral = Form108 != nullptr;
    // Asks for the page by its position, while ReadIntegralWindow and the caption ask by name.
    // Moving the tab sheets would change the answer here only.
    topics.IntegralExplicitPage = Form108 && Form108->PageControl1 && Form108->PageControl1->currentIndex() == 0;
}

void ReadTangentNormalStyles(StyleTopics& topics) {
    topics.TangentNormal = Form55 != nullptr;
}

void ReadIntersectionStyles(StyleTopics& topics) {
    topics.Intersection = Form75 != nullptr;
}

void ReadZerosStyles(StyleTopics& topics) {
    topics.Zeros = Form39 != nullptr;
}

void ReadFourierStyles(StyleTopics& topics) {
    topics.Fourier = Form115 != nullptr;
}

void ReadHarmonicSynthesisStyles(StyleTopics& topics) {
    topics.HarmonicSynthesis = Form241 != nullptr;
}

void ReadTaylorStyles(StyleTopics& topics) {
    topics.Taylor = Form240 != nullptr;
}

void ReadSumsStyles(StyleTopics& topics) {
    topics.Sums = Form32 != nullptr;
}

void ReadIntegrationMethodsStyles(StyleTopics& topics) {
    topics.IntegrationMethods = Form223 != nullptr;
}

void ReadCurveFamilyStyles(StyleTopics& topics) {
    topics.CurveFamily = Form25 != nullptr;
}

void ReadPiecewiseStyles(StyleTopics& topics) {
    topics.Piecewise = Form117 != nullptr;
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kFunctionsIILayout{
    &FrameLayoutItems<Form10>,
    &RunExampleWithSender<Form10, &TForm10::Beispiel51Click>, 1, u"U10", 24, {}, TopicLayoutRow(2)};
// extern gives the constant external linkage, which a const at namespace scope would not have. The
// members named have to stand in the order of their declaration, and those left out take their
// defaults, so a topic fills in only what it takes part in. The style record is 1 in three places:
// the layout, FunctionsIIPen and ExampleStyleRecord.
extern const GraphTopicRecord kFunctionsIITopic{
    .Name = "Functions II (Form10)",
    .Places = {.Readers = 340, .Caption = 160, .CurvePen = 110, .CurveValues = 140, .Help = 20, .Layout = 20,
               .Example = 20},
    .Caption = FunctionsIICaption,
    .ReadCurveTopics = ReadFunctionsIICurves,
    .CurvePen = FunctionsIIPen,
    .CurveValues = FunctionsIICurveValues,
    .ReadWindowTopics = ReadFunctionsIIWindow,
    .ReadLegendTopics = ReadFunctionsIILegend,
    .ReadStyleTopics = ReadFunctionsIIStyles,
    .RedrawStyleSwatches = RedrawFunctionsIISwatches,
    .Layout = &kFunctionsIILayout,
    .IsColourExample = &IsOpenTopicItem<Form10, &TForm10::Beispiell11, &TForm10::Beispiel21, &TForm10::Beispiel31,
                                        &TForm10::Beispiel41, &TForm10::Beispiel51, &TForm10::Beispiel61>,
    .HelpContext = FunctionsIIHelp,
    .ExampleStyleRecord = 1,
};
// Stands after the record on purpose: within one source file objects are initialised in the order
// of their definition, so the record is complete when it is registered. The same holds for the
// registrations below.
const GraphTopicRegistration kFunctionsIITopicRegistration{kFunctionsIITopic};
// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kParametricLayout{
    &FrameLayoutItems<Form20>,
    &RunExampleWithSender<Form20, &TForm20::Beispiel2Polarform1Click>, 2, u"U20", 2, {}, TopicLayoutRow(3)};
// No pen and no curve values: the parametric window hands over its options through
// ReadParametricCurves instead. Style record 2 appears in the layout and in ExampleStyleRecord and
// has to be the same in both.
extern const GraphTopicRecord kParametricTopic{
    .Name = "Parametric and polar functions (Form20)",
    .Places = {.Readers = 390, .Caption = 170, .Help = 30, .Layout = 30, .Example = 30},
    .Caption = ParametricCaption,
    .ReadCurveTopics = ReadParametricCurves,
    .ReadWindowTopics = ReadParametricWindow,
    .ReadLegendTopics = ReadParametricLegend,
    .ReadStyleTopics = ReadParametricStyles,
    .RedrawStyleSwatches = RedrawParametricSwatches,
    .Layout = &kParametricLayout,
    .IsColourExample = &IsOpenTopicItem<Form20, &TForm20::Beispiell11, &TForm20::Beispiel21,
                                        &TForm20::Beispiel3Parameterform1, &TForm20::Beispiel31,
                                        &TForm20::Beispiel2Polarform1, &TForm20::Beispiel2Polarform2,
                                        &TForm20::BeispielFunktionsverlauf1>,
    .HelpContext = ParametricHelp,
    .ExampleStyleRecord = 2,
};
const GraphTopicRegistration kParametricTopicRegistration{kParametricTopic};
// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kDerivativesLayout{
    &FrameLayoutItems<Form111>,
    &RunExampleWithSender<Form111, &TForm111::GraphicExampleClick>, 5, u"UKD", 5, {}, TopicLayoutRow(7)};
// Style record 5 is named in the layout, in DerivativesPen and in ExampleStyleRecord; an example
// would take its colours from the wrong record if one of them differed.
extern const GraphTopicRecord kDerivativesTopic{
    .Name = "Derivatives (Form111)",
    .Places = {.Readers = 320, .Caption = 180, .CurvePen = 80, .CurveValues = 150, .Help = 50, .Layout = 70,
               .Example = 50},
    .Caption = DerivativesCaption,
    .ReadCurveTopics = ReadDerivativesCurves,
    .CurvePen = DerivativesPen,
    .CurveValues = DerivativesCurveValues,
    .ReadStyleTopics = ReadDerivativesStyles,
    .Layout = &kDerivativesLayout,
    .IsColourExample = &IsOpenTopicItem<Form111, &TForm111::Beispiel4, &TForm111::Beispiel5, &TForm111::Beispiel6>,
    .HelpContext = DerivativesHelp,
    .ExampleStyleRecord = 5,
};
const GraphTopicRegistration kDerivativesTopicRegistration{kDerivativesTopic};
// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kIntegralLayout{
    &FrameLayoutItems<Form108>,
    RunIntegralLayoutExample, 41, u"U108", 2, {{{u"Fill", 46}}}, TopicLayoutRow(6)};
// IntegralView acts on a reset only, which is why there is a ResetView place and no CreationView.
// It works on the bounds that ReadIntegralForms has copied, so the two functions belong together.
// The layout has its own example function because the example depends on the layout number.
extern const GraphTopicRecord kIntegralTopic{
    .Name = "Integral (Form108)",
    .Places = {.Readers = 360, .Caption = 190, .ResetView = 180, .CurvePen = 10, .StartingPoints = 70, .Help = 40,
               .Layout = 140, .Example = 230},
    .Caption = IntegralCaption,
    .ReadViewForms = ReadIntegralForms,
    .ViewPreset = IntegralView,
    .ReadCurveTopics = ReadIntegralCurves,
    .CurvePen = IntegralPen,
    .StartingPoints = IntegrationStartingPoints,
    .ReadWindowTopics = ReadIntegralWindow,
    .ReadLegendTopics = ReadIntegralLegend,
    .ReadStyleTopics = ReadIntegralStyles,
    .Layout = &kIntegralLayout,
    .IsColourExample = IsIntegralColourExample,
    .HelpContext = IntegralHelp,
    .ExampleStyleRecord = 41,
};
const GraphTopicRegistration kIntegralTopicRegistration{kIntegralTopic};
// The smallest topic here: it supplies a caption and reports its window as open. Pens, curve
// values, help and layouts are left at their defaults.
extern const GraphTopicRecord kCurveDiscussionTopic{
    .Name = "Curve discussion (Form67)",
    .Places = {.Readers = 300, .Caption = 210},
    .Caption = CurveDiscussionCaption,
    .ReadWindowTopics = ReadCurveDiscussionWindow,
};
const GraphTopicRegistration kCurveDiscussionTopicRegistration{kCurveDiscussionTopic};
// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kTangentNormalLayout{
    &FrameLayoutItems<Form55>,
    &RunExampleWithSender<Form55, &TForm55::GraphicExampleClick>, 10, u"U55", 4, {}, TopicLayoutRow(16)};
// Has places for creation and for reset, since TangentNormalView handles both stages. There is no
// ReadViewForms, because that function looks at TangentNormalGraph only. Style record 10 is shared
// by the layout, TangentNormalPen and ExampleStyleRecord.
extern const GraphTopicRecord kTangentNormalTopic{
    .Name = "Tangent and normal (Form55)",
    .Places = {.Readers = 420, .Caption = 220, .CreationView = 180, .ResetView = 100, .CurvePen = 30,
               .CurveValues = 90, .Help = 300, .Layout = 100, .Example = 70},
    .Caption = TangentNormalCaption,
    .ViewPreset = TangentNormalView,
    .ReadCurveTopics = ReadTangentNormalCurves,
    .CurvePen = TangentNormalPen,
    .CurveValues = TangentNormalCurveValues,
    .ReadWindowTopics = ReadTangentNormalWindow,
    .ReadLegendTopics = ReadTangentNormalLegend,
    .ReadStyleTopics = ReadTangentNormalStyles,
    .Layout = &kTangentNormalLayout,
    .IsColourExample = &IsOpenTopicItem<Form55, &TForm55::Beispiel2, &TForm55::Beispiel4, &TForm55::M_Verlauf>,
    .HelpContext = TangentNormalHelp,
    .ExampleStyleRecord = 10,
};
const GraphTopicRegistration kTangentNormalTopicRegistration{kTangentNormalTopic};
// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kIntersectionLayout{
    &OpenTopicItems<4, Form75, &TForm75::GraphLayout11, &TForm75::GraphLayout21, &TForm75::GraphLayout31,
                    &TForm75::GraphLayout41>,
    &RunExampleWithSender<Form75, &TForm75::Beispiel3graphisch1Click>, 30, u"U75", 3, {}, TopicLayoutRow(34)};
// The layout names its four menu items singly and in the order of the layouts, unlike the topics
// that use FrameLayoutItems. Style record 30 is the one IntersectionPen draws with.
extern const GraphTopicRecord kIntersectionTopic{
    .Name = "Intersection of functions (Form75)",
    .Places = {.Readers = 380, .Caption = 230, .CurvePen = 20, .Help = 170, .Layout = 230, .Example = 150},
    .Caption = IntersectionCaption,
    .ReadCurveTopics = ReadIntersectionCurves,
    .CurvePen = IntersectionPen,
    .ReadLegendTopics = ReadIntersectionLegend,
    .ReadStyleTopics = ReadIntersectionStyles,
    .Layout = &kIntersectionLayout,
    .IsColourExample = &IsOpenTopicItem<Form75, &TForm75::Beispiel1graphisch1, &TForm75::Beispiel2graphisch1,
                                        &TForm75::Beispiel3graphisch1>,
    .HelpContext = IntersectionHelp,
    .ExampleStyleRecord = 30,
};
const GraphTopicRegistration kIntersectionTopicRegistration{kIntersectionTopic};
// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kZerosLayout{
    &OpenTopicItems<4, Form39, &TForm39::GraphLayout11, &TForm39::GraphLayout21, &TForm39::GraphLayout31,
                    &TForm39::GraphLayout41>,
    &RunExampleWithSender<Form39, &TForm39::Bsp2_GraphClick>, 14, u"U39", 1, {}, TopicLayoutRow(19)};
// Style record 14 ties the layout, ZerosPen and ExampleStyleRecord together. The zeros themselves
// reach the graph through the marks of ReadZerosCurves and not through a value function.
extern const GraphTopicRecord kZerosTopic{
    .Name = "Zero analysis (Form39)",
    .Places = {.Readers = 440, .Caption = 250, .CurvePen = 160, .Help = 330, .Layout = 60, .Example = 90},
    .Caption = ZerosCaption,
    .ReadCurveTopics = ReadZerosCurves,
    .CurvePen = ZerosPen,
    .ReadLegendTopics = ReadZerosLegend,
    .ReadStyleTopics = ReadZerosStyles,
    .Layout = &kZerosLayout,
    .IsColourExample = &IsOpenTopicItem<Form39, &TForm39::Bsp1_Graph, &TForm39::Bsp2_Graph, &TForm39::Bsp3_Graph>,
    .HelpContext = ZerosHelp,
    .ExampleStyleRecord = 14,
};
const GraphTopicRegistration kZerosTopicRegistration{kZerosTopic};
// FourierView sets a range on creation only, so a CreationView place is enough. The curves are
// computed by FourierValue, and no pen is supplied, so this topic leaves the pen to others.
extern const GraphTopicRecord kFourierTopic{
    .Name = "Fourier series (Form115)",
    .Places = {.Readers = 330, .Caption = 290, .CreationView = 140, .CurveValues = 70, .Help = 310},
    .Caption = FourierCaption,
    .ReadViewForms = ReadFourierForms,
    .ViewPreset = FourierView,
    .ReadCurveTopics = ReadFourierCurves,
    .CurveValues = FourierCurveValues,
    .ReadLegendTopics = ReadFourierLegend,
    .ReadStyleTopics = ReadFourierStyles,
    .HelpContext = FourierHelp,
};
const GraphTopicRegistration kFourierTopicRegistration{kFourierTopic};
// Takes no part in drawing: the window supplies the caption, the legend and its style flag.
extern const GraphTopicRecord kHarmonicSynthesisTopic{
    .Name = "Harmonic synthesis (Form241)",
    .Places = {.Readers = 350, .Caption = 300},
    .Caption = HarmonicSynthesisCaption,
    .ReadLegendTopics = ReadHarmonicSynthesisLegend,
    .ReadStyleTopics = ReadHarmonicSynthesisStyles,
};
const GraphTopicRegistration kHarmonicSynthesisTopicRegistration{kHarmonicSynthesisTopic};
// The extra curves are only announced, by MaroonExtraCurves in ReadTaylorCurves; the polynomials
// go into the legend as text.
extern const GraphTopicRecord kTaylorTopic{
    .Name = "Taylor series (Form240)",
    .Places = {.Readers = 430, .Caption = 310, .Help = 650},
    .Caption = TaylorCaption,
    .ReadCurveTopics = ReadTaylorCurves,
    .ReadLegendTopics = ReadTaylorLegend,
    .ReadStyleTopics = ReadTaylorStyles,
    .HelpContext = TaylorHelp,
};
const GraphTopicRegistration kTaylorTopicRegistration{kTaylorTopic};
// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kSumsLayout{
    &FrameLayoutItems<Form32>,
    &RunExampleWithSender<Form32, &TForm32::ExampleClick>, 13, u"U32", 3, {}, TopicLayoutRow(18)};
// The only record here with a GraphClosed function, as the interval count can be changed at the
// graph and has to find its way back into the window. Style record 13 is also the one SumsPen
// uses.
extern const GraphTopicRecord kSumsTopic{
    .Name = "Upper and lower sums (Form32)",
    .Places = {.Readers = 410, .Caption = 540, .CreationView = 130, .CurvePen = 120, .Help = 320, .Layout = 50,
               .Example = 80},
    .Caption = SumsCaption,
    .ReadViewForms = ReadSumsForms,
    .ViewPreset = SumsView,
    .ReadCurveTopics = ReadSumsCurves,
    .CurvePen = SumsPen,
    .ReadWindowTopics = ReadSumsWindow,
    .GraphClosed = SumsGraphClosed,
    .ReadStyleTopics = ReadSumsStyles,
    .Layout = &kSumsLayout,
    .IsColourExample = &IsOpenTopicItem<Form32, &TForm32::Bsp_Ober, &TForm32::Bsp_Unter, &TForm32::Bsp_Beide>,
    .HelpContext = SumsHelp,
    .ExampleStyleRecord = 13,
};
const GraphTopicRegistration kSumsTopicRegistration{kSumsTopic};
// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kIntegrationMethodsLayout{
    IntegrationMethodsLayoutItems,
    RunIntegrationMethodsLayoutExample, 49, u"U223", 1, {{{u"Fill", 35}}}, TopicLayoutRow(17)};
// The layout items, the example, the curve reader and the swatches come from the header
// IntegrationMethodsGraph.h; only the caption, the legend, the style flag and the help are written
// in this file.
extern const GraphTopicRecord kIntegrationMethodsTopic{
    .Name = "Integration methods (Form223)",
    .Places = {.Readers = 370, .Caption = 550, .Help = 530, .Layout = 150, .Example = 240},
    .Caption = IntegrationMethodsCaption,
    .ReadCurveTopics = ReadIntegrationMethodsCurves,
    .ReadLegendTopics = ReadIntegrationMethodsLegend,
    .ReadStyleTopics = ReadIntegrationMethodsStyles,
    .RedrawStyleSwatches = RedrawIntegrationMethodsSwatches,
    .Layout = &kIntegrationMethodsLayout,
    .IsColourExample = IsIntegrationMethodsColourExample,
    .HelpContext = IntegrationMethodsHelp,
    .ExampleStyleRecord = 49,
};
const GraphTopicRegistration kIntegrationMethodsTopicRegistration{kIntegrationMethodsTopic};
// Has a pen but no layouts and no example style record. The style record 4 therefore stands in
// CurveFamilyPen alone.
extern const GraphTopicRecord kCurveFamilyTopic{
    .Name = "Curve family (Form25)",
    .Places = {.Readers = 310, .Caption = 640, .CurvePen = 40, .Help = 270},
    .Caption = CurveFamilyCaption,
    .ReadCurveTopics = ReadCurveFamilyCurves,
    .CurvePen = CurveFamilyPen,
    .ReadWindowTopics = ReadCurveFamilyWindow,
    .ReadStyleTopics = ReadCurveFamilyStyles,
    .HelpContext = CurveFamilyHelp,
};
const GraphTopicRegistration kCurveFamilyTopicRegistration{kCurveFamilyTopic};
// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kPiecewiseLayout{
    &OpenTopicItems<4, Form117, &TForm117::GraphLayout11, &TForm117::GraphLayout21, &TForm117::GraphLayout31,
                    &TForm117::GraphLayout41>,
    &RunExampleWithSender<Form117, &TForm117::Beispiell11Click>, 3, u"U117", 5, {}, TopicLayoutRow(4)};
// The starting points belong to the mode of the piecewise functions, the pen to the plain graph
// mode, so the two are not used in the same graph. Style record 3 is common to the layout,
// PiecewisePen and ExampleStyleRecord.
extern const GraphTopicRecord kPiecewiseTopic{
    .Name = "Piecewise defined functions (Form117)",
    .Places = {.Readers = 400, .Caption = 650, .CurvePen = 60, .StartingPoints = 60, .Help = 260, .Layout = 40,
               .Example = 40},
    .Caption = PiecewiseCaption,
    .ReadCurveTopics = ReadPiecewiseCurves,
    .CurvePen = PiecewisePen,
    .StartingPoints = PiecewiseStartingPoints,
    .ReadLegendTopics = ReadPiecewiseLegend,
    .ReadStyleTopics = ReadPiecewiseStyles,
    .Layout = &kPiecewiseLayout,
    .IsColourExample = &IsOpenTopicItem<Form117, &TForm117::Beispiell11, &TForm117::Beispiel21,
                                        &TForm117::Beispiel31, &TForm117::Beispiel41>,
    .HelpContext = PiecewiseHelp,
    .ExampleStyleRecord = 3,
};
const GraphTopicRegistration kPiecewiseTopicRegistration{kPiecewiseTopic};

}  // namespace kv
