// Where the function graph takes the value of a curve at an abscissa: the
// formula handed over by the topic, or a closed form of numbers the topic
// stored, chosen by which topic windows are open.
#pragma once
#include <cstdint>

namespace kv {

// The topic windows the sources look at (open or not) and the few of their
// controls that choose a formula; read by the painter once per pass through
// the topic records (CurrentCurveTopics).
struct CurveTopics {
    bool Form10 = false, Form11 = false, Form22 = false, Form30 = false, Form37 = false, Form55 = false,
         Form80 = false, Form86 = false, Form87 = false, Form91 = false, Form94 = false, Form107 = false,
         Form111 = false, Form115 = false, Form117 = false, Form297 = false;
    int DistributionPage = 0;   // page 1..7 of the continuous distributions, 0 none
    int RegressionKind = -1;    // item index of the regression kind list
    int PolynomialDegree = 0;   // degree chosen in "Polynomials I"
    // What the painter asks of the open topics besides the values.
    bool SgnLineCurves = false;       // formula-list lines holding SGN( are plotted point by point
    bool SgnTermCurve = false;        // a single term holding SGN( is plotted point by point
    bool PixelPlotStep = false;       // the curves are plotted at every pixel
    bool MaroonExtraCurves = false;   // curves after the sixth are maroon instead of blue
    bool MeasuredValuesOpen = false;  // the coordinate system labels the measured values' axes
    int PlotTopShift = 0;             // pixels the plot box sits lower, under a topic's heading
    bool EllipseFigure = false;       // the ellipse is shown: the pass draws it instead of the curves
    bool RegularPolygonFigure = false;  // the regular polygon is shown: likewise
};

// The general power function: 1 for exponent 0, 0 for base 0 and a positive
// exponent, repeated multiplication for integral exponents, else
// exp(exponent * ln base). Faults throw MathError.
long double GeneralPower(long double base, long double exponent);

// Single-function mode: the value at x of GraphFunctionTerm or of the closed
// form of the open topic; y keeps its value where nothing applies.
void SingleFunctionValue(const CurveTopics& topics, long double x, long double& y);

// Formula-list mode: the value at x of curve j (line j of GraphFormulaList,
// or a closed form of the open topic). Faults of the closed forms throw
// MathError and leave y as it was.
void FormulaListValue(const CurveTopics& topics, int j, long double x, long double& y);

// Closed forms, exposed for their own use.
long double CumulativeNormal(long double variance, long double mean, long double x);
long double PolynomialsIValue(int degree, int derivative, long double x, bool& defined);

}  // namespace kv
