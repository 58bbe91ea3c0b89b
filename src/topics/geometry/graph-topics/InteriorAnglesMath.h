// The triangle of "Interior angles of a triangle": A and B at -R and R on the
// x axis, the apex C dragged freely above them, the three angles copied to
// the parallel to AB through C. No widgets.
#pragma once
#include <array>
#include <vector>

#include "topics/geometry/graph-topics/RightTriangleMath.h"

namespace kv {

// The apex height the figure keeps: a height of 1 or less (or one that is no
// number) is raised to a fortieth of the view's width, so that C stays above
// AB; any other height is kept.
long double RaisedApexY(long double y, long double viewXMin, long double viewXMax);

// The triangle of half base R with its apex at C (already raised): sides a =
// |BC|, b = |AC|, c = |AB|, the angles in degrees at A (alpha), B (beta) and
// C (gamma) as TriangleAngles(A, C, B) measures them, and the area c * C.y / 2.
struct InteriorAnglesValues {
    long double R = 0;
    WorldPoint A, B, C;
    long double a = 0, b = 0, c = 0;
    long double alpha = 0, beta = 0, gamma = 0;
    long double area = 0;
};
InteriorAnglesValues MeasureInteriorAngles(long double R, WorldPoint C);

// The far end of the extension of the side from the base point P through C
// beyond C, `length` long: it always runs upwards past C. A side standing
// exactly upright counts as slope 10000.
WorldPoint SideExtensionEnd(WorldPoint C, WorldPoint P, long double length);

// One filled angle sector: about `vertex`, counter-clockwise on the screen
// from the direction of `from` to that of `to`.
enum class SectorColour { Blue, Red, Yellow };
struct AngleSector {
    WorldPoint vertex, from, to;
    SectorColour colour;
};
// The six sectors of radius rho for the angles alpha and beta in radians: at
// A, at B, the angle at C inside the triangle and between the extensions,
// and the copies of alpha and beta at C against the parallel.
std::array<AngleSector, 6> InteriorAngleSectors(const InteriorAnglesValues& v, long double alpha,
                                                long double beta, long double rho);

// The result texts of the figure (column 20): angles, their sum, the points,
// the sides and the area, three decimals.
std::vector<ResultRow> InteriorAnglesResultRows(const InteriorAnglesValues& v);

}  // namespace kv
