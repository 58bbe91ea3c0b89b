// The three forms of the equation of a straight line the graph topics show:
// the intercept form with A on the x axis and B on the y axis, the point-slope
// form through A with a set slope, and the two-point form through A and B.
// What the figure draws and writes, as values and texts; no widgets.
#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "topics/graph-topic-frame/FigureTextParts.h"

namespace kv {

enum class LineForm : std::uint8_t { Intercept, PointSlope, TwoPoint };

struct LineFormFigure {
    LineForm form = LineForm::TwoPoint;
    long double xA = 0, yA = 0, xB = 0, yB = 0;
    // The two points coincide (within 0.001 in both coordinates): no line,
    // only the points and "None straight line defined".
    bool coincident = false;
    // A and B have exactly the same x: the line is drawn upright through xA
    // and slope and intercept stay 0.
    bool upright = false;
    long double m = 0, b = 0;   // y = m x + b
    QString equation;           // m and b as the texts write the equation
    // The result texts (written while the texts are shown), bold.
    std::vector<FigureText> texts;
    // The fraction bars of the slope and of the intercept equation, as pixel
    // lines x1, y1, x2, y2, drawn with the texts.
    std::vector<std::array<int, 4>> bars;
};

// The equation of y = m x + b with both numbers fixed with three decimals
// (precision 10): "m*X+b", "m*X", "m*X-b" or "b" alone for m = 0.
QString LineEquationText(long double m, long double b);

// The figure of each form for the given points (and slope).
LineFormFigure InterceptFormFigure(long double xA, long double yA, long double xB, long double yB);
LineFormFigure PointSlopeFigure(long double xA, long double yA, long double m);
LineFormFigure TwoPointFormFigure(long double xA, long double yA, long double xB, long double yB);

// The point labels of the form's figure: the letters alone, or with their
// coordinates (and in the intercept form the intercepts a and b).
std::vector<FigureLabel> LineFormLabels(const LineFormFigure& figure, bool coordinates);

// The slope of the point-slope form's scroll bar position (Position / 100),
// and that slope as its value label shows it.
long double SlopeOfPosition(int position);
QString SlopeLabelText(int position);

}  // namespace kv
