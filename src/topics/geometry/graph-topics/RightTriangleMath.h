// The right triangle in a semicircle: A and B the ends of the diameter on the
// x axis, C the apex on the semicircle above the foot F, and the angle
// measuring every triangle figure uses. No widgets.
#pragma once
#include <QString>
#include <vector>

#include "topics/geometry/graph-topics/FigureResultTexts.h"

namespace kv {

struct WorldPoint {
    long double x = 0, y = 0;
};

// The angles of the triangle V1 V2 V3 in degrees, stored in SegmentAngle (at
// V1), RightTriangleAngle (at V2) and GeneralTriangleGamma (at V3), in this
// order. Arc cosines are held just inside +-1. A side of length 0 ends the
// measuring: the angles not yet stored keep their previous values.
void TriangleAngles(WorldPoint v1, WorldPoint v2, WorldPoint v3);

// The apex x held strictly between A = -radius and B = radius: at or beyond A
// it becomes -radius + 0.001, at or beyond B radius - 0.001. A value that is
// no number becomes 0, the apex above the centre.
long double ClampApexX(long double x, long double radius);

// The figure of radius R with the apex above x (x already clamped).
struct RightTriangleValues {
    long double R = 0, x = 0;
    long double h = 0;            // height CF
    long double a = 0, b = 0;     // legs |BC| and |AC|
    long double c = 0;            // hypotenuse |AB| = 2R
    long double q = 0, p = 0;     // hypotenuse segments |AF| and |FB|
    WorldPoint A, B, C, F;
};
RightTriangleValues RightTriangleInSemicircle(long double R, long double x);

// The distance between two world points.
long double PointDistance(WorldPoint u, WorldPoint v);

// One line of a figure's result texts: its pixel row and its text.
struct ResultRow {
    int y;
    QString text;
};

// The result texts of "Thales's theorem" and of "Height formula" for the
// figure and its angles in degrees (alpha at A, beta at B, gamma at C);
// numbers with three decimals, the radius with one.
std::vector<ResultRow> ThalesResultRows(const RightTriangleValues& v, long double alpha, long double beta,
                                        long double gamma);
std::vector<ResultRow> HeightFormulaResultRows(const RightTriangleValues& v, long double alpha, long double beta,
                                               long double gamma);

}  // namespace kv
