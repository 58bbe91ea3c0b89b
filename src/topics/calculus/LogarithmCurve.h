// The curve of the topic "Logarithmic functions": y = log to the base a of
// (b*x), plus c, sampled straight from the panel's three scroll bars, with
// its equation and its definition range.
#pragma once
#include <QString>
#include <vector>

#include "topics/geometry/graph-topics/LineFormsMath.h"

namespace kv {

class Canvas;

// What the figure reads of the panel: the scroll bar positions; the
// parameters are position / 100.
struct LogarithmSettings {
    int PositionA = 20, PositionB = 10, PositionC = 10;
};

struct LogarithmParameters {
    long double a = 0;   // the base
    long double b = 0;   // the factor of x inside the logarithm
    long double c = 0;   // the summand
};

LogarithmParameters LogarithmParametersOf(const LogarithmSettings& settings);

// The value label of one scroll bar: position / 100 with two decimals.
QString LogarithmValueText(int position);

// The result texts of the figure: the equation with its base set lower and
// the definition range, or that the function is not defined.
std::vector<FigureText> LogarithmTexts(const LogarithmParameters& p);

// Draws the curve in pen 1 of its style record and, while the graph's text
// block is on, its texts. Sets PlotStep to 3.
void PaintLogarithmCurve(Canvas& layer, const LogarithmSettings& settings);

}  // namespace kv
