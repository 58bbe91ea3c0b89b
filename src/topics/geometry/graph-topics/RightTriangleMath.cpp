/*
 * Turns a radius and an apex position into the lengths, angles and text rows of a right triangle
 * standing on its hypotenuse. ClampApexX has to run first, because RightTriangleInSemicircle takes
 * its x as it comes. The resulting record feeds both row builders. Angles travel separately:
 * TriangleAngles writes them to shared variables, while the builders take them as arguments and
 * read no shared state.
 */
#include "topics/geometry/graph-topics/RightTriangleMath.h"

#include <algorithm>
#include <cmath>

#include "core/formula/FormulaEngine.h"
#include "core/formula/FormulaText.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Error.h"
#include "topics/geometry/PlaneGeometryState.h"

namespace kv {

namespace {

constexpr long double kPi = 3.141592653589793L;

}  // namespace

long double PointDistance(WorldPoint u, WorldPoint v) {
    return std::sqrt((u.x - v.x) * (u.x - v.x) + (u.y - v.y) * (u.y - v.y));
}

// Law of cosines, solved for the angle opposite each side. With d23 = 5, d13 = 3 and d12 = 4 the
// quotient is (25 - 9 - 16) / -24 = 0, so the angle at v1 is 90.
void TriangleAngles(WorldPoint v1, WorldPoint v2, WorldPoint v3) {
    const long double d23 = PointDistance(v2, v3);
    const long double d13 = PointDistance(v1, v3);
    const long double d12 = PointDistance(v1, v2);
    try {
        const long double at1 =
            ClampedArcCos(CheckedDiv(d23 * d23 - d13 * d13 - d12 * d12, -2 * d13 * d12)) * 180 / kPi;
        const long double at2 =
            ClampedArcCos(CheckedDiv(d13 * d13 - d23 * d23 - d12 * d12, -2 * d23 * d12)) * 180 / kPi;
        // Stored only after both quotients have succeeded, so a MathError leaves the three shared
        // angles as one old set, never a mix of old and new.
        SegmentAngle = at1;
        RightTriangleAngle = at2;
        // Taken as the remainder, so the three angles add up to 180 apart from rounding.
        GeneralTriangleGamma = 180 - at1 - at2;
    } catch (const MathError&) {
        // A degenerate triangle keeps the angles measured before.
    }
}

long double ClampApexX(long double x, long double radius) {
    // Must come first: NaN fails both comparisons below and would pass through. Infinities also go
    // to the centre, not to an end.
    if (!std::isfinite(x)) x = 0;
    // The result lies strictly inside only for a radius above 0.0005, since the 0.001 step must be
    // shorter than the diameter.
    if (x <= -radius) x = -radius + 0.001L;
    if (x >= radius) x = radius - 0.001L;
    return x;
}

RightTriangleValues RightTriangleInSemicircle(long double R, long double x) {
    RightTriangleValues v;
    v.R = R;
    v.x = x;
    // Pythagoras in the triangle centre, F, C: R = 5 and x = 3 give h = 4. The max keeps a
    // negative difference from turning the root into NaN.
    v.h = std::sqrt(std::max(0.0L, R * R - x * x));
    v.A = {-R, 0};
    v.B = {R, 0};
    v.C = {x, v.h};
    v.F = {x, 0};
    v.a = PointDistance(v.B, v.C);
    v.b = PointDistance(v.A, v.C);
    v.c = PointDistance(v.A, v.B);
    // For an x inside the diameter q + p = 2R; R = 5 and x = 3 give q = 8 and p = 2.
    v.q = std::fabs(-R - x);
    v.p = std::fabs(R - x);
    return v;
}

std::vector<ResultRow> ThalesResultRows(const RightTriangleValues& v, long double alpha, long double beta,
                                        long double gamma) {
    // Half the product of the legs is the area only because the angle at C is right.
    return {{20, QStringLiteral("Angle alpha = ") + ResultDegrees(alpha)},
            {40, QStringLiteral("Angle beta = ") + ResultDegrees(beta)},
            {60, QStringLiteral("Angle gamma = ") + ResultDegrees(gamma)},
            {80, ResultPoint("A", -v.R, 0)},
            {100, ResultPoint("B", v.R, 0)},
            {120, ResultPoint("C", v.x, v.h)},
            {140, ResultPoint("F", v.x, 0)},
            {160, QStringLiteral("Line segm. AB = ") + ResultNumber(v.c)},
            {180, QStringLiteral("Line segm. AC = ") + ResultNumber(v.b)},
            {200, QStringLiteral("Line segm. BC = ") + ResultNumber(v.a)},
            {220, QStringLiteral("Radius r = ") + FixedText(v.R, 12, 1)},
            {280, QStringLiteral("Line segm. AF = ") + ResultNumber(v.q)},
            {300, QStringLiteral("Line segm. FB = ") + ResultNumber(v.p)},
            {320, QStringLiteral("Area ABC = ") + ResultArea(v.a * v.b / 2)},
            {340, QStringLiteral("Area AFC = ") + ResultArea(v.q * v.h / 2)},
            {360, QStringLiteral("Area FCB = ") + ResultArea(v.p * v.h / 2)}};
}

std::vector<ResultRow> HeightFormulaResultRows(const RightTriangleValues& v, long double alpha, long double beta,
                                               long double gamma) {
    // One value serves both area rows, as h^2 and p*q = (R - x)(R + x) are both R^2 - x^2: 25 - 9
    // = 16 = 2 * 8. The two rows therefore cannot differ by rounding.
    const long double square = v.R * v.R - v.x * v.x;
    return {{20, QStringLiteral("Height CF = h = ") + ResultNumber(v.h)},
            {40, QStringLiteral("Hypotenuse segm. AF = q = ") + ResultNumber(v.q)},
            {60, QStringLiteral("Hypotenuse segm.. FB = p = ") + ResultNumber(v.p)},
            {80, QStringLiteral("A = h^2 = p*q ")},
            {100, QStringLiteral("Height square A = ") + ResultNumber(square)},
            {120, QStringLiteral("Rectangle area A = ") + ResultNumber(square)},
            {160, ResultPoint("A", -v.R, 0)},
            {180, ResultPoint("B", v.R, 0)},
            {200, ResultPoint("C", v.x, v.h)},
            {220, ResultPoint("F", v.x, 0)},
            {270, QStringLiteral("Angle CAB = ") + ResultDegrees(alpha)},
            {290, QStringLiteral("Angle ABC = ") + ResultDegrees(beta)},
            {310, QStringLiteral("Angle ACB = ") + ResultDegrees(gamma)},
            {360, QStringLiteral("Area ABC = ") + ResultArea(v.a * v.b / 2)},
            {380, QStringLiteral("Area AFC = ") + ResultArea(v.q * v.h / 2)},
            {400, QStringLiteral("Area FCB = ") + ResultArea(v.p * v.h / 2)}};
}

}  // namespace kv
