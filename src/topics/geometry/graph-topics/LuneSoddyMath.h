// The lune of Hippocrates on the right triangle in a semicircle and the three
// mutually touching circles about the corners of a triangle: their values and
// result texts. No widgets.
#pragma once
#include <vector>

#include "topics/geometry/graph-topics/RightTriangleMath.h"

namespace kv {

// The half discs over the legs of the triangle in the semicircle and the two
// lunes they leave outside the semicircle.
struct LuneValues {
    WorldPoint N1, N2;             // midpoints of AC and BC
    long double ra = 0, rb = 0;    // radii of the half discs over AC and BC
    long double theta = 0;         // central angle over the chord AC, degrees
    long double segment = 0;       // the circular segment the chord AC cuts off
    long double luneA = 0;         // the lune over AC
    long double luneB = 0;         // the lune over BC: the triangle's area less the lune over AC
};
LuneValues LuneOfHippocrates(const RightTriangleValues& v);

// The result texts of the lune for the figure, its lunes and its angles in
// degrees (alpha at A, beta at B, gamma at C); numbers with three decimals.
std::vector<ResultRow> LuneResultRows(const RightTriangleValues& v, const LuneValues& lune, long double alpha,
                                      long double beta, long double gamma);

// Three circles about the corners P1, P2, P3 of a triangle, each touching the
// other two on the sides: the radii are the tangent lengths of the triangle.
struct SoddyValues {
    WorldPoint P[3];
    long double d12 = 0, d13 = 0, d23 = 0;   // side lengths
    long double r[3] = {0, 0, 0};            // radii about P1, P2, P3
    long double area = 0;                    // area of the triangle
};
SoddyValues SoddyCircles(WorldPoint p1, WorldPoint p2, WorldPoint p3);

// The result texts of the three circles with the triangle's angles in degrees
// at P1, P2 and P3; numbers with three decimals.
std::vector<ResultRow> SoddyResultRows(const SoddyValues& s, long double at1, long double at2, long double at3);

}  // namespace kv
