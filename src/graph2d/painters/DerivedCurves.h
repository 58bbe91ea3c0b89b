// Curves derived from a handed-over formula: derivatives by difference
// quotients, the curvature, mirror images, the composition with itself, and
// the inverse and integral functions, whose points are collected into lists
// that the painter draws after the curve loop.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

namespace kv {

struct DerivedCurveTopics;

// Lists of one pass of "Mathematical functions II", created by the pass
// set-up while that window is open and freed at the end of the pass. Numbers
// are FloatToStr texts, error entries "1" (failed evaluation) or "0".
#define KV_DERIVED_CURVE_LISTS(X)                  \
    X(InverseCurveX)                               \
    X(InverseCurveY)                               \
    X(InverseCurveErrors)                          \
    X(IntegralCurveLeftX)   /* f, x <= 0 */         \
    X(IntegralCurveLeftAreas)                      \
    X(IntegralCurveLeftErrors)                     \
    X(IntegralCurveRightX)  /* f, x > 0 */          \
    X(IntegralCurveRightAreas)                     \
    X(IntegralCurveRightErrors)                    \
    X(IntegralCurve2LeftX)  /* g, x <= 0 */         \
    X(IntegralCurve2LeftAreas)                     \
    X(IntegralCurve2LeftErrors)                    \
    X(IntegralCurve2RightX) /* g, x > 0 */          \
    X(IntegralCurve2RightAreas)                    \
    X(IntegralCurve2RightErrors)
#define KV_DECLARE_DERIVED_LIST(name) inline constinit std::unique_ptr<QStringList> name{};
KV_DERIVED_CURVE_LISTS(KV_DECLARE_DERIVED_LIST)
#undef KV_DECLARE_DERIVED_LIST

// Running sums of the strips of the integral functions: f left and right of
// 0 (A, B), g left and right (C, D). Zeroed by the pass set-up.
inline constinit long double AreaSumA = 0, AreaSumB = 0, AreaSumC = 0, AreaSumD = 0;

// Set by "Mathematical functions II" while the inverse function of g is
// shown; with both inverses shown the lists hold f's points first, then g's.
inline constinit std::uint8_t ShowInverseG = 0;

// Integral graphs in formula-list mode: curve 0's value at every step
// (FloatToStr texts) and "TRUE"/"FALSE" for a failed evaluation there.
inline constinit std::unique_ptr<QStringList> IntegralCurveValues{};
inline constinit std::unique_ptr<QStringList> IntegralPointErrors{};

// Creates the lists of the inverse and integral functions (when a topic
// asks for the item kinds of every curve) and zeroes the sums; the integral
// graph's lists in formula-list mode.
void StartDerivedCurvePass(bool itemKindLists, bool integralFormulaList);
// Frees every list of the pass.
void EndDerivedCurvePass();

// What a step of the plotting loop did with a derived curve.
enum class DerivedStep : std::uint8_t {
    Plot,       // y holds the value to plot
    Collected,  // the step only collected a point for a list: nothing is drawn
};

// The value of curve j at x by the item kinds the open topic asks for
// (every curve, or curve 0 by the same kinds and the further curves by
// their own: "1", "2", "9" the first, second, third derivative); sets
// DerivativeOrder by the kind. Inverse and integral kinds collect their
// point (px is the loop's column) and return Collected. Returns Plot with y
// unchanged while no topic asks for the kinds. Evaluation faults set
// EvaluationError; arithmetic faults throw MathError.
DerivedStep DerivedCurveValue(const DerivedCurveTopics& topics, int j, long double x, long double px, long double& y);

// The formula of curve j: line j of GraphFormulaList in formula-list mode,
// else GraphFunctionTerm.
QString DerivedCurveFormula(bool formulaList, int j);

// Turns y, the value of F at x, into the derivative of DerivativeOrder (1,
// 2; 3 the third) by forward difference quotients of step 0.005. Integral
// graphs use their own steps (0.00001 and 0.0001) and no third derivative.
void DerivativeStep(bool formulaList, int j, long double x, long double& y);

}  // namespace kv
