// Derived curves of the plotting loop.
#include "graph2d/painters/DerivedCurves.h"

#include <cmath>

#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "graph2d/draw/PainterHelpers.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/PainterState.h"
#include "graph2d/state/ReflectionLine.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

// For each sample, DerivedCurveValue picks by item kind what y becomes and records the derivative
// order. DerivativeStep then relies on y still being the plain function value and turns it into a
// difference quotient. Inverse and integral kinds yield no y to plot; they append to parallel
// lists and running sums, which the overlays read after the curve loop. The lists therefore have
// to be created before the first sample and freed only after the overlays are drawn.
constexpr long double kStep = 0.005L;

void Append(const std::unique_ptr<QStringList>& list, const QString& text) {
    if (list) list->append(text);
}

QString ErrorEntry(bool failed) {
    return failed ? QStringLiteral("1") : QStringLiteral("0");
}

// The inverse function: the point (t, f(t)) reflected at y = x.
void CollectInversePoint(long double t, long double y) {
    CircleLineChordalePoints = {0, 1, 0, 1};   // x1, x2, y1, y2: the line y = x
    long double slope = 0;
    const double tx = static_cast<double>(t), ty = static_cast<double>(y);
    // EvaluationError still belongs to the evaluation that produced y. One entry goes to each of
    // the three lists, so equal indices describe the same point.
    Append(InverseCurveErrors, ErrorEntry(EvaluationError != 0));
    Append(InverseCurveX, FloatToStr(static_cast<double>(GraphLineReflectedX(tx, ty, CircleLineChordalePoints, slope))));
    Append(InverseCurveY, FloatToStr(static_cast<double>(GraphLineReflectedY(tx, ty, CircleLineChordalePoints, slope))));
}

// One strip of the integral function of formula: right of 0 the strip from
// the previous abscissa to x, else the strip from x to the next one, taken
// negative, so that each side sums towards 0.
void CollectIntegralStrip(const QString& formula, bool second, long double x, long double px) {
    // Put back at the end, so the caller finds the count it had before the integration.
    const int saved = ReuseBracketCount;
    bool failed = false;
    if (x > 0) {
        // Column to abscissa: with scale 0.02, left edge -5 and step 1, column 300 is x = 1 and
        // the previous column gives 0.98.
        const long double previous = (px - PlotStep) * ViewScaleX + ViewXMin;
        const long double a = IntegrateBySimpson(formula, previous, x, failed);
        Append(second ? IntegralCurve2RightErrors : IntegralCurveRightErrors, ErrorEntry(failed));
        Append(second ? IntegralCurve2RightAreas : IntegralCurveRightAreas, FloatToStr(a));
        (second ? AreaSumD : AreaSumB) += a;
        Append(second ? IntegralCurve2RightX : IntegralCurveRightX, FloatToStr(x));
    } else {
        const long double next = ViewXMin + ViewScaleX * (px + PlotStep);
        // The minus sign makes a positive function's integral negative left of 0, as an integral
        // from 0 to x is.
        const long double a = -IntegrateBySimpson(formula, x, next, failed);
        Append(second ? IntegralCurve2LeftErrors : IntegralCurveLeftErrors, ErrorEntry(failed));
        Append(second ? IntegralCurve2LeftAreas : IntegralCurveLeftAreas, FloatToStr(a));
        (second ? AreaSumC : AreaSumA) += a;
        Append(second ? IntegralCurve2LeftX : IntegralCurveLeftX, FloatToStr(x));
    }
    ReuseBracketCount = saved;
}

}  // namespace

void StartDerivedCurvePass(bool itemKindLists, bool integralFormulaList) {
    // Clears whatever an earlier pass left, so lists that are not requested now stay null and
    // Append drops their entries.
    EndDerivedCurvePass();
    AreaSumA = AreaSumB = AreaSumC = AreaSumD = 0;
    if (itemKindLists) {
#define KV_CREATE_DERIVED_LIST(name) name = std::make_unique<QStringList>();
        KV_DERIVED_CURVE_LISTS(KV_CREATE_DERIVED_LIST)
#undef KV_CREATE_DERIVED_LIST
    }
    if (integralFormulaList) {
        IntegralCurveValues = std::make_unique<QStringList>();
        IntegralPointErrors = std::make_unique<QStringList>();
    }
}

void EndDerivedCurvePass() {
#define KV_FREE_DERIVED_LIST(name) name.reset();
    KV_DERIVED_CURVE_LISTS(KV_FREE_DERIVED_LIST)
#undef KV_FREE_DERIVED_LIST
    IntegralCurveValues.reset();
    IntegralPointErrors.reset();
}

QString DerivedCurveFormula(bool formulaList, int j) {
    return formulaList ? CurveLine(j) : GraphFunctionTerm;
}

DerivedStep DerivedCurveValue(const DerivedCurveTopics& topics, int j, long double x, long double px, long double& y) {
    // QString copies share their characters, so the evaluator still sees the text at the list's
    // own address.
    const QString formula = CurveLine(j);
    auto f = [&formula](long double t) { return EvaluateFormula(formula, 0, t); };
    const QString kind = CurveKind(j);
    if (topics.DerivativeKinds && j > 0) {
        // The further curves' own kinds.
        if (kind == u"1" || kind == u"2" || kind == u"9") {
            DerivativeOrder = kind == u"1" ? 1 : kind == u"2" ? 2 : 3;
            y = f(x);
        }
        // With only DerivativeKinds set, further curves end here. With ItemKinds set as well, the
        // common kinds below decide again, and "9" then means an integral strip instead of a third
        // derivative.
        if (!topics.ItemKinds) return DerivedStep::Plot;
    }
    if (!topics.ItemKinds && !(topics.DerivativeKinds && j == 0)) return DerivedStep::Plot;

    if (kind == u"0" || kind == u"10" || kind == u"11" || kind == u"12" || kind == u"13") {
        DerivativeOrder = 0;
        y = f(x);
    } else if (kind == u"1" || kind == u"2") {
        DerivativeOrder = kind == u"1" ? 1 : 2;
        // Still the plain value; DerivativeStep needs it as its first sample.
        y = f(x);
    } else if (kind == u"3") {
        DerivativeOrder = 0;
        y = f(x);
        CollectInversePoint(x, y);
        return DerivedStep::Collected;
    } else if (kind == u"4") {
        // The loop moved x back by one step: the three values straddle the column.
        DerivativeOrder = 0;
        const long double f0 = f(x), f1 = f(x + kStep), f2 = f(x + 2 * kStep);
        const long double d1 = (f1 - f0) / kStep;
        const long double d2 = ((f2 - f1) - (f1 - f0)) / (kStep * kStep);
        // Signed curvature, so a curve bending downwards gives a negative y. For f = x^2 at x = 1,
        // d1 is 2.005 and d2 is 2, which gives about 0.178.
        y = d2 / std::pow(d1 * d1 + 1, 1.5L);
    } else if (kind == u"5") {
        DerivativeOrder = 0;
        y = f(-x);
    } else if (kind == u"6") {
        DerivativeOrder = 0;
        y = -f(x);
    } else if (kind == u"7") {
        DerivativeOrder = 0;
        y = -f(-x);
    } else if (kind == u"8") {
        DerivativeOrder = 0;
        y = f(f(x));
    } else if (kind == u"9" || kind == u"91") {
        DerivativeOrder = 0;
        CollectIntegralStrip(formula, kind == u"91", x, px);
        // y is left untouched here, so the caller must not plot it.
        return DerivedStep::Collected;
    }
    return DerivedStep::Plot;
}

void DerivativeStep(bool formulaList, int j, long double x, long double& y) {
    const int order = DerivativeOrder;
    // Order 0 marks a plain curve, whose y passes through unchanged.
    if (order < 1 || order > 3) return;
    const QString formula = DerivedCurveFormula(formulaList, j);
    auto F = [&formula](long double t) { return EvaluateFormula(formula, 0, t); };
    if (IntegralGraph) {
        // Integral graphs difference with their own, smaller steps.
        if (order == 1) {
            y = (F(x + 0.00001L) - y) / 0.00001L;
        } else if (order == 2) {
            const long double w1 = F(x + 0.0001L), w2 = F(x + 0.0002L);
            y = ((w2 - w1) - (w1 - y)) / 0.0001L / 0.0001L;
        }
        return;
    }
    const long double h = kStep;
    const long double w1 = F(x + h);
    if (order == 1) {
        // The quotient belongs to the middle of the step: for x^2 at x = 1 it is 2.005, the exact
        // slope at 1.0025.
        y = (w1 - y) / h;
        return;
    }
    const long double w2 = F(x + h + h);
    if (order == 2) {
        // y is overwritten only once, after its last use as F(x); assigning it earlier would spoil
        // the difference.
        y = ((w2 - w1) - (w1 - y)) / h / h;
        return;
    }
    const long double w3 = F(x + h + h + h);
    // The difference of two neighbouring second differences, divided by h three times. For F = x^3
    // the numerator amounts to 6h^3, so the result is 6.
    y = (((w3 - w2) - (w2 - w1)) / h - ((w2 - w1) - (w1 - y)) / h) / h / h;
}

}  // namespace kv
