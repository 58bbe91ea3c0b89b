// What the 2D graph window asks of the calculus topics.
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/CaptionTexts.h"
#include "graph2d/window/GraphModes.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "platform/base/NumberText.h"
#include "topics/calculus/CalculusGraphState.h"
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

namespace kv {

using namespace captions;

namespace {

void FunctionsIICaption(QString& caption) {
    if (!Form10) return;
    if (LineCount() == 1) {
        const CheckBox* boxes[] = {Form10->Chb_1, Form10->Chb_2, Form10->Chb_3, Form10->Chb_4, Form10->Chb_5,
                                   Form10->Chb_6, Form10->Chb_7, Form10->Chb_8, Form10->Chb_9};
        const QString kind = ItemKind();
        bool ok = false;
        const int k = kind.toInt(&ok);
        const bool f = ok && kind.size() == 1 && k >= 0 && k <= 8 ? Checked(boxes[k]) : true;
        if (const QString prefix = FunctionKindCaption(kind, f); !prefix.isNull()) caption = prefix + Line(0);
    }
    if (LineCount() > 1)
        caption = QStringLiteral("Representation of ") + IntToStr(LineCount()) +
                  QStringLiteral(" mathematical functions ");
}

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

void DerivativesCaption(QString& caption) {
    if (!Form111) return;
    caption = DerivativeCaption(Checked(Form111->Chb_2), Checked(Form111->Chb_3), Checked(Form111->Chb_4)) +
              T(Form111->Ed_Formel);
}

void IntegralCaption(QString& caption) {
    if (!Form108) return;
    const QString page = ActivePage(Form108->PageControl1);
    if (page == QStringLiteral("TabSheet1")) {
        const QString prefix = QStringLiteral("Representation of the integral of function f(x) = ");
        if (!GraphFormulaListMode) {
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

void SumsCaption(QString& caption) {
    if (!Form32) return;
    if (Checked(Form32->Rb_Oben)) caption = QStringLiteral("Upper sums f(x) = ") + T(Form32->Ed_Oben);
    if (Checked(Form32->Rb_Unten)) caption = QStringLiteral("Lower sums f(x) = ") + T(Form32->Ed_Oben);
    if (Checked(Form32->Rb_Beide)) caption = QStringLiteral("Upper and lower sums f(x) = ") + T(Form32->Ed_Oben);
}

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

}  // namespace

extern const GraphTopicRecord kFunctionsIITopic{"Functions II (Form10)", FunctionsIICaption};
extern const GraphTopicRecord kParametricTopic{"Parametric and polar functions (Form20)", ParametricCaption};
extern const GraphTopicRecord kDerivativesTopic{"Derivatives (Form111)", DerivativesCaption};
extern const GraphTopicRecord kIntegralTopic{"Integral (Form108)", IntegralCaption};
extern const GraphTopicRecord kCurveDiscussionTopic{"Curve discussion (Form67)", CurveDiscussionCaption};
extern const GraphTopicRecord kTangentNormalTopic{"Tangent and normal (Form55)", TangentNormalCaption};
extern const GraphTopicRecord kIntersectionTopic{"Intersection of functions (Form75)", IntersectionCaption};
extern const GraphTopicRecord kZerosTopic{"Zero analysis (Form39)", ZerosCaption};
extern const GraphTopicRecord kFourierTopic{"Fourier series (Form115)", FourierCaption};
extern const GraphTopicRecord kHarmonicSynthesisTopic{"Harmonic synthesis (Form241)", HarmonicSynthesisCaption};
extern const GraphTopicRecord kTaylorTopic{"Taylor series (Form240)", TaylorCaption};
extern const GraphTopicRecord kSumsTopic{"Upper and lower sums (Form32)", SumsCaption};
extern const GraphTopicRecord kIntegrationMethodsTopic{"Integration methods (Form223)", IntegrationMethodsCaption};
extern const GraphTopicRecord kCurveFamilyTopic{"Curve family (Form25)", CurveFamilyCaption};
extern const GraphTopicRecord kPiecewiseTopic{"Piecewise defined functions (Form117)", PiecewiseCaption};

}  // namespace kv
