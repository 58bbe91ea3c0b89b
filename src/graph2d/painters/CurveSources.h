// Where the function graph takes the value of a curve at an abscissa: the
// formula handed over by the topic, or a closed form of numbers the topic
// stored, chosen once per pass by which topic windows are open.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "graph2d/state/TopicSnapshot.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Error.h"

namespace kv {

// What the derived curves of the plotting loop ask of the open topic
// (DerivedCurves.h).
struct DerivedCurveTopics {
    // Every curve takes its value by its item kind (derivatives, curvature,
    // mirror images, inverse and integral functions); the pass collects the
    // points of the inverse and integral functions and draws them after the
    // curve loop.
    bool ItemKinds = false;
    // Curve 0 takes its value by the item kinds, the further curves by their
    // own: "1", "2", "9" the first, second, third derivative.
    bool DerivativeKinds = false;
    // The inverse functions of f and of g drawn after the curve loop.
    bool InverseF = false, InverseG = false;
};

// What the integral graph of the plotting loop asks of the open topic
// (IntegralGraph.h).
struct IntegralCurveTopics {
    bool Open = false;          // the integral's window is open: its range rules draw the curve
    bool UpperFilled = false;   // the upper function's edit holds a formula
    bool LowerFilled = false;   // the lower function's edit holds a formula
};

// What the painter and the curve sources consult of the topic windows,
// taken once per pass through the topic records (CurrentCurveTopics). Each
// topic's own values are in Topics, under its record, for its own rules;
// the fields are what the painter and the plotting loop ask of any topic.
struct CurveTopics {
    TopicSnapshot Topics;
    // What the painter asks of the open topics besides the values.
    bool SgnLineCurves = false;       // formula-list lines holding SGN( are plotted point by point
    bool SgnTermCurve = false;        // a single term holding SGN( is plotted point by point
    bool PixelPlotStep = false;       // the curves are plotted at every pixel
    bool MaroonExtraCurves = false;   // curves after the sixth are maroon instead of blue
    bool TenthYLabels = false;        // the y labels of the coordinate system show a tenth of the value
    int PlotTopShift = 0;             // pixels the plot box sits lower, under a topic's heading
    bool PercentAxes = false;         // the probability axes of an operating characteristic, without axis arrows
    // What the plotting loop asks of the open topics, once per pass.
    bool DerivativeStepShift = false;  // abscissae move back half the difference step of DerivativeOrder
    bool ItemKindAbscissa = false;     // item kinds "3" and "4" of GraphItemKinds choose the abscissa
    bool PiecewisePieces = false;      // curve j is drawn only inside the bounds of piece j
    QStringList PieceLeftBounds, PieceRightBounds;   // the bounds of piece j at line j, as number texts
    bool TopicDrawsCurves = false;     // the topic mode draws the curves itself: the loop plots none
    DerivedCurveTopics Derived{};
    IntegralCurveTopics Integral{};
    // The graph window's marker lines and points drawn before the curves
    // (GraphMarks.h, FunctionMarkers.h).
    bool VerticalMarkerLines = false;    // the vertical lines and the hatched x range, before curve 0
    bool HorizontalMarkerLines = false;  // the horizontal lines and the hatched y range
    bool NamedPointP1 = false, NamedPointP2 = false;   // the points P1 and P2 with their inscriptions
};

// A topic's value rule: sets y for curve j at x where it applies and leaves
// it otherwise, from the topic's own values (the Values of its source, or
// nullptr) and what the topic keeps. A fault the rule does not swallow
// throws MathError.
using CurveValue = void (*)(const void* values, int j, long double x, long double& y);

// A rule of values of type T as a CurveValue: the source's Values point to T.
template <class T, void (*Rule)(const T& values, int j, long double x, long double& y)>
void CurveValueOf(const void* values, int j, long double x, long double& y) {
    Rule(*static_cast<const T*>(values), j, x, y);
}

// What one topic does to the curve values of a pass.
struct CurveValueSource {
    CurveValue Value = nullptr;         // run at every sample; nullptr: the topic adds no value
    const void* Values = nullptr;       // the topic's values the rule takes, in the pass's snapshot
    bool HidesFormula = false;          // no curve takes the value of its formula
    bool HidesFurtherFormulas = false;  // the curves after the first take none
};

// A rule of a pass with the values it takes.
struct PlannedRule {
    CurveValue Value = nullptr;
    const void* Values = nullptr;
};

// The curve values of a pass, resolved once from the snapshot: whether the
// formulas are evaluated, then the topics' rules in the order the records
// list them (the last one that sets y wins). The rules' values belong to
// the snapshot the plan was made from, which outlives the plan.
struct CurveValuePlan {
    bool FirstFormula = true;     // the single function, or curve 0 of the list
    bool FurtherFormulas = true;  // the list's curves after the first
    std::array<PlannedRule, 16> Values{};
    int Count = 0;
};

// The plan of a pass in the single-function or the formula-list mode, from
// the topic records (GraphTopics.cpp).
CurveValuePlan PlanCurveValues(const CurveTopics& topics, bool formulaList);

// The value at x of curve j by a resolved plan; y keeps its value where
// nothing applies. Faults of the topics' rules throw MathError.
void PlannedCurveValue(const CurveValuePlan& plan, bool formulaList, int j, const long double& x, long double& y);

// Line j of GraphFormulaList and of GraphItemKinds; empty beyond the lists.
// The list's own text, valid until the list changes: the plotting loops
// evaluate it at every point, where a copy costs more than many evaluations
// take, and the evaluator finds its compiled program by the address of the
// characters.
const QString& CurveLine(int j);
const QString& CurveKind(int j);

// A closed form whose own guard swallows every fault and keeps y.
template <class F>
void GuardedValue(long double& y, F compute) {
    try {
        const long double value = CheckFinite(compute());
        y = value;
    } catch (const Error&) {
    }
}

// e^t through the general power function.
long double EPower(long double t);

// The normal density of the given variance and mean at x.
long double NormalDensity(long double variance, long double mean, long double x);

// The general power function: 1 for exponent 0, 0 for base 0 and a positive
// exponent, repeated multiplication for integral exponents, else
// exp(exponent * ln base). Faults throw MathError.
long double GeneralPower(long double base, long double exponent);

// Single-function mode: the value at x of GraphFunctionTerm or of the closed
// form of the open topic; y keeps its value where nothing applies. Resolves
// the plan at each call: for single values, not for plotting loops.
void SingleFunctionValue(const CurveTopics& topics, long double x, long double& y);

// Formula-list mode: the value at x of curve j (line j of GraphFormulaList,
// or a closed form of the open topic). Faults of the closed forms throw
// MathError and leave y as it was.
void FormulaListValue(const CurveTopics& topics, int j, long double x, long double& y);

// The distribution function of the normal distribution of the given
// variance and mean at x, by Simpson's rule from a lower bound on.
long double CumulativeNormal(long double variance, long double mean, long double x);

}  // namespace kv
