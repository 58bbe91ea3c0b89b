// The figures of the conic sections dragged with the mouse: the conic the
// topic points give (its size, centre or vertex and the analysed abscissa),
// its points along the curve parameter, its foci, and the texts of the
// figure that do not come from the computing window's labels.
#pragma once
#include <QString>
#include <array>
#include <vector>

#include "topics/conics/ConicSectionMath.h"

namespace kv {

// The conic chosen on the panel.
enum class FigureConic : std::uint8_t { Ellipse, Hyperbola, Parabola, ParabolaVertical };

// Where the conic lies: about the origin (the midpoint topics) or about a
// centre or vertex the user drags (axis-parallel position).
enum class FigurePlace : std::uint8_t { Origin, AxisParallel };

struct ConicFigureValues {
    FigureConic Kind = FigureConic::Ellipse;
    FigurePlace Place = FigurePlace::Origin;
    // The centre of the ellipse and hyperbola, the vertex of the parabola.
    double CentreX = 0, CentreY = 0;
    double A = 0, B = 0;     // half axes
    double P = 0;            // the parabola's signed factor: x = xV + P*t^2, y = yV + P*t
    double AnalysedX = 0;    // the abscissa analysed (the figures without a line)
    bool NonDegenerate = false;
};

// The values of the topic points P1..P4 (index 0 unused): the midpoint
// topics a = |P2.x|, b = |P1.y|, p = P1.x (vertical parabola p = P1.y); the
// axis-parallel topic centre P3 (vertex P2), a = |P2.x - P3.x|, b = |P1.y -
// P3.y|, p = P1.x - P2.x. The analysed abscissa is that of the last point of
// the conic's figure (`analysedPoint`).
ConicFigureValues FigureValuesOf(FigurePlace place, FigureConic kind, const std::array<double, 5>& x,
                                 const std::array<double, 5>& y, int analysedPoint);

// The point of the curve at parameter t: ellipse (h + a cos t, k + b sin t),
// hyperbola right branch (h + a cosh t, k + b sinh t) and left branch
// (h - a cosh t, ...), parabola (xV + p t^2, yV + p t), the vertical one
// (xV + p t, yV + p t^2).
ConicPoint FigureCurvePoint(const ConicFigureValues& v, long double t, bool leftBranch = false);

// The foci: the ellipse's on its longer axis at sqrt|a^2 - b^2| from the
// centre (none for a circle), the hyperbola's at sqrt(a^2 + b^2) beside the
// centre, the parabola's a quarter of |p| from the vertex on the side it
// opens to.
std::vector<ConicPoint> FigureFoci(const ConicFigureValues& v);

// v in fixed notation with three decimals, trailing zeros removed.
QString TrimmedFigureNumber(double v);

// The heading, the parametric form and the equation of the conic (the rows
// at y 10, 30 and 50 of the figures without a line).
std::array<QString, 3> FigureHeadingRows(const ConicFigureValues& v, const QString& parameterText);

// Whether the rows of the analysed point are written (the first of them),
// the rows after it, and the rows of the normals.
struct FigureRowGates {
    bool FirstPoint = false, Rest = false, Normals = false;
};
FigureRowGates FigureGatesOf(const ConicFigureValues& v);

// The conic about the origin with a straight line (its first and second
// point after the conic's points, or the first with a slope).
struct ConicLineFigure {
    ConicFigureValues Conic;
    ConicLine Line;
    ConicPoint First, Second;
    bool SlopeForm = false;
};

// The conic from P1 and P2 (ellipse, hyperbola) or P1 (the parabolas: p =
// P1.x, the vertical one p = P1.y), the line through the next two points or
// through the next one with `slope`.
ConicLineFigure LineFigureOf(FigureConic kind, const std::array<double, 5>& x, const std::array<double, 5>& y,
                             bool slopeForm, double slope);

// Where the line meets the conic (none while the conic is degenerate).
LineIntersection LineFigureIntersections(const ConicLineFigure& f);

// "Straight line through P1(x / y)  P2(x / y)" or "Straight line : Y = m*X+c".
QString LineFigureLineText(const ConicLineFigure& f);

}  // namespace kv
