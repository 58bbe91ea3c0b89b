/*
 * Turns a half base and an apex position into the numbers, angle sectors and result rows of the
 * triangle figure, without drawing. MeasureInteriorAngles expects an apex that has already gone
 * through RaisedApexY, and its result feeds both the sectors and the rows. Angles are measured in
 * degrees but the sectors need radians, so the two must not be mixed.
 */
#include "topics/geometry/graph-topics/InteriorAnglesMath.h"

#include <cmath>

#include "core/formula/FormulaEngine.h"
#include "topics/geometry/PlaneGeometryState.h"

namespace kv {

long double RaisedApexY(long double y, long double viewXMin, long double viewXMax) {
    // A height that is no number fails this comparison too and is therefore replaced. For a view
    // from -10 to 10 the replacement is 20 / 40 = 0.5.
    if (y > 1) return y;
    return (viewXMax - viewXMin) / 40;
}

InteriorAnglesValues MeasureInteriorAngles(long double R, WorldPoint C) {
    InteriorAnglesValues v;
    v.R = R;
    v.A = {-R, 0};
    v.B = {R, 0};
    v.C = C;
    v.a = PointDistance(v.B, C);
    v.b = PointDistance(v.A, C);
    v.c = PointDistance(v.A, v.B);
    // TriangleAngles leaves its results in shared variables, which have to be copied before
    // another call overwrites them. They follow the argument order A, C, B, so the second one is
    // gamma.
    TriangleAngles(v.A, C, v.B);
    v.alpha = SegmentAngle;
    v.gamma = RightTriangleAngle;
    v.beta = GeneralTriangleGamma;
    // AB lies on the x axis, so C.y is the height: R = 2 and C = (0, 3) give 4 * 3 / 2 = 6.
    v.area = v.c * C.y / 2;
    return v;
}

WorldPoint SideExtensionEnd(WorldPoint C, WorldPoint P, long double length) {
    const long double m = C.x == P.x ? 10000.0L : (C.y - P.y) / (C.x - P.x);
    const long double phi = std::atan(m);
    const long double dx = length * std::cos(phi), dy = length * std::sin(phi);
    // The arctangent lies between -90 and 90 degrees, so dx is positive and dy has the sign of the
    // slope. Subtracting both for a falling side turns the step upwards: C = (0, 3), P = (3, 0)
    // and length sqrt(2) give dx = 1, dy = -1 and the end (-1, 4).
    if (phi > 0) return {C.x + dx, C.y + dy};
    return {C.x - dx, C.y - dy};
}

std::array<AngleSector, 6> InteriorAngleSectors(const InteriorAnglesValues& v, long double alpha,
                                                long double beta, long double rho) {
    // Only the corners are read from v; its own alpha and beta are in degrees and do not fit the
    // cosines below.
    const WorldPoint A = v.A, B = v.B, C = v.C;
    const long double ca = rho * std::cos(alpha), sa = rho * std::sin(alpha);
    const long double cb = rho * std::cos(beta), sb = rho * std::sin(beta);
    return {{
        {A, {A.x + rho, A.y}, {A.x + ca, A.y + sa}, SectorColour::Blue},
        {B, {B.x - cb, B.y + sb}, {B.x - rho, B.y}, SectorColour::Red},
        {C, {C.x - ca, C.y - sa}, {C.x + cb, C.y - sb}, SectorColour::Yellow},
        {C, {C.x + ca, C.y + sa}, {C.x - cb, C.y + sb}, SectorColour::Yellow},
        {C, {C.x + rho, C.y}, {C.x + ca, C.y + sa}, SectorColour::Blue},
        {C, {C.x - cb, C.y + sb}, {C.x - rho, C.y}, SectorColour::Red},
    }};
}

std::vector<ResultRow> InteriorAnglesResultRows(const InteriorAnglesValues& v) {
    const QString gap = QStringLiteral("  ");
    // The separator carries the degree sign of the term before it, so those terms are written as
    // plain numbers.
    const QString plus = QChar(0x00B0) + QStringLiteral(" + ");
    return {
        {20, QStringLiteral("Angle alpha = ") + ResultDegrees(v.alpha)},
        {40, QStringLiteral("Angle beta = ") + ResultDegrees(v.beta)},
        {60, QStringLiteral("Angle gamma = ") + ResultDegrees(v.gamma)},
        {90, QStringLiteral("Angle sum: ")},
        {110, gap + ResultNumber(v.alpha) + plus + gap + ResultNumber(v.gamma) + plus + gap + ResultDegrees(v.beta)},
        {130, QStringLiteral(" = ") + FixedText(180, 12, 0) + QChar(0x00B0)},
        {170, ResultPoint("A", v.A.x, v.A.y)},
        {190, ResultPoint("B", v.B.x, v.B.y)},
        {210, ResultPoint("C", v.C.x, v.C.y)},
        {260, QStringLiteral("Line segm. BC = a = ") + ResultNumber(v.a)},
        {280, QStringLiteral("Line segm. AC = b = ") + ResultNumber(v.b)},
        {300, QStringLiteral("Line segm. AB = c = ") + ResultNumber(v.c)},
        {340, QStringLiteral("Area ABC = ") + ResultNumber(v.area) + QStringLiteral(" SU")},
    };
}

}  // namespace kv
