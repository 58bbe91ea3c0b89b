// The figure of the topic "Bell-shaped curve": f(x) = b*e^(-(a*x)^2)
// sampled along the pixel columns, with its maximum or minimum and its two
// inflection points marked on demand.
#pragma once
#include <QString>
#include <vector>

#include "topics/geometry/graph-topics/LineFormsMath.h"

namespace kv {

class Canvas;

// What the figure reads of the panel: the scroll bar positions (the
// parameters are position / 10) and the "Points" box.
struct BellCurveSettings {
    int PositionA = 1, PositionB = 60;
    bool Points = false;
};

struct BellCurveParameters {
    long double a = 0, b = 0;
};

BellCurveParameters BellCurveParametersOf(const BellCurveSettings& settings);

// The value label of one scroll bar: position / 10 with one decimal.
QString BellCurveValueText(int position);

// f(x): b where a is 0; else b*e^(-(a*x)^2) for |x| < 20 and 0 beyond.
long double BellCurveValue(const BellCurveParameters& p, long double x);

// The special points of a curve with a <> 0: the inflection points at
// x = -+sqrt(2)/(2|a|) with y = 0.60653*b (e^(-1/2) to five digits), and
// the extremum (0, b), a maximum for b >= 0.
struct BellCurvePoints {
    long double InflectionX = 0, InflectionY = 0;   // IP2; IP1 is (-InflectionX, InflectionY)
    long double ExtremumY = 0;
    bool Maximum = true;
};
BellCurvePoints BellCurveSpecialPoints(const BellCurveParameters& p);

// The rows naming the special points: "IP2 (x / y )", "IP1 (x / y )" and
// "Max (0 / b )" or "Min (0 / b )", three decimals.
QString BellCurveInflectionText(const BellCurvePoints& points, bool second);
QString BellCurveExtremumText(const BellCurvePoints& points);

// The labels of the special points beside their marks (a <> 0).
std::vector<FigureLabel> BellCurveLabels(const BellCurveParameters& p);

// The result texts: the name and the equation (or "y = b" where a is 0) and,
// with the points shown, their three rows.
std::vector<FigureText> BellCurveTexts(const BellCurveParameters& p, bool points);

// Draws the figure: the marks and labels of the special points when
// "Points" is on, the curve in the pen of its style record's entry that the
// first graph item names, and, while the text block is on, the texts. Sets
// PlotStep to 3.
void PaintBellCurve(Canvas& layer, const BellCurveSettings& settings);

}  // namespace kv
