// "Slope of a straight line": the line y = m x + b, the points P1 and P2 one
// unit apart with their slope triangle, the intercept on the y axis, a point
// P that can run along the line, and the slope worked out from P1 and P2.
#pragma once
#include <QString>

namespace kv {

class Canvas;

// What the figure reads of its panel: the scroll bar positions (tenths) and
// the check box.
struct LineSlopeSettings {
    int Slope = 10;       // m = Slope / 10
    int Intercept = 10;   // b = Intercept / 10
    int Triangle = 0;     // d = Triangle / 10, the x of P1
    int Point = 0;        // p = Point / 10, the x of P
    bool ShowPoint = false;
};

// The line rebuilt from its points at x = 1 and x = 2, and the figure's points.
struct LineSlopeValues {
    long double M = 0, B = 0;     // as the scroll bars set them
    long double D = 0, C = 0;     // slope and intercept of the line through (1, m + b) and (2, 2 m + b)
    long double X1 = 0, Y1 = 0;   // P1 = (d, d D + C)
    long double X2 = 0, Y2 = 0;   // P2 = (d + 1, (d + 1) D + C)
    long double Px = 0, Py = 0;   // P = (p, p D + C)
};
LineSlopeValues LineSlopeValuesOf(const LineSlopeSettings& s);

// The panel's texts: "Slope m = 1", "Axis section b = 1", the equation
// "Y = 1.0*X+1.0" (one decimal; "Y = 1.0" alone for a slope of 0) and
// "Point P (0.00/1.00)".
QString LineSlopeSlopeText(long double m);
QString LineSlopeInterceptText(long double b);
QString LineSlopeEquation(long double d, long double c);
QString LineSlopePointText(long double x, long double y);

// Draws the figure on the panel painter's drawing layer. triangleMoved: the
// slope triangle's scroll bar asked for the paint, so the triangle stands at
// P1; else it stands at x = 0.
void PaintLineSlope(Canvas& c, const LineSlopeSettings& s, bool triangleMoved);

}  // namespace kv
