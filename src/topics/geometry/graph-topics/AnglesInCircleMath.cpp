/*
 * Computes the angles, limits and texts of the circle figure from positions in whole degrees and a
 * radius in tenths. MeasureCircleAngles places the points with OnCircle and measures them with
 * VertexAngle, which needs only the three side lengths; CircleAngleRows formats the results. No
 * state is kept here, so values that outlast a failed measurement live in the caller's
 * CircleAngleValues.
 */
#include "topics/geometry/graph-topics/AnglesInCircleMath.h"

#include <cmath>

#include "core/formula/FormulaEngine.h"
#include "core/formula/FormulaText.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

constexpr long double kPi = 3.141592653589793238L;

long double Distance(CirclePoint u, CirclePoint v) {
    return std::sqrt((u.x - v.x) * (u.x - v.x) + (u.y - v.y) * (u.y - v.y));
}

QString Degrees(long double v) {
    return FixedText(v, 12, 3) + QStringLiteral(" \u00B0");
}

}  // namespace

CircleAngleLimits OrderingLimits(const CircleAngleSettings& s) {
    return {s.a - 1, s.b + 1, s.c - 1, s.a + 1, s.d - 1, s.c + 1};
}

CirclePoint OnCircle(long double r, int degrees) {
    // The remainder makes 360 give exactly the point of 0, so B at 0 and D at 360 coincide without
    // a rounding residue from the sine.
    const long double phi = (degrees % 360) * kPi / 180;
    return {r * std::cos(phi), r * std::sin(phi)};
}

long double VertexAngle(CirclePoint v, CirclePoint p, CirclePoint q) {
    const long double vp = Distance(v, p), vq = Distance(v, q), pq = Distance(p, q);
    return ClampedArcCos(CheckedDiv(pq * pq - vp * vp - vq * vq, -2 * vp * vq)) * 180 / kPi;
}

bool BOnD(const CircleAngleSettings& s) { return (s.d - s.b) % 360 == 0; }

// Separate try blocks let one failed triangle leave the other measurements standing. With the
// default settings AMD is 110, the base angles are 35, ACD is 125, and ABD and the chord-tangent
// angle are both 55.
void MeasureCircleAngles(const CircleAngleSettings& s, CircleAngleValues& values) {
    const long double r = s.Radius();
    const CirclePoint M{0, 0}, A = OnCircle(r, s.a), B = OnCircle(r, s.b), C = OnCircle(r, s.c),
                      D = OnCircle(r, s.d);
    try {
        if (!BOnD(s)) values.abd = VertexAngle(B, A, D);
    } catch (const MathError&) {
    }
    try {
        values.amd = VertexAngle(M, A, D);
        values.base = (180 - values.amd) / 2;
    } catch (const MathError&) {
    }
    try {
        values.acd = VertexAngle(C, A, D);
        values.chordTangent = 180 - values.acd;
        if (BOnD(s)) values.abd = 180 - values.acd;
    } catch (const MathError&) {
    }
}

long double DirectionOfPoint(CirclePoint a) {
    const long double r = std::sqrt(a.x * a.x + a.y * a.y);
    // Rounding can push y/r slightly past 1, where asin gives NaN, hence the clamp. For A at 210
    // degrees y/r is -0.5, asin gives -30 degrees, and the negative x turns that into 180 + 30 =
    // 210.
    const long double angle = std::asin(std::fmax(-1.0L, std::fmin(1.0L, a.y / r)));
    return a.x >= 0 ? angle : kPi - angle;
}

std::vector<CircleAngleRow> CircleAngleRows(const CircleAngleValues& v, long double radiusOfA) {
    return {
        {20, QStringLiteral("Periphery angle ABD = ") + Degrees(v.abd)},
        {80, QStringLiteral("Centri angle AMD = ") + Degrees(v.amd)},
        {50, QStringLiteral("Periphery angle ACD = ") + Degrees(v.acd)},
        {110, QStringLiteral("Chord tangent angle at A = ") + Degrees(v.chordTangent)},
        {140, QStringLiteral("Base angle ADM / DAM  = ") + Degrees(v.base)},
        {170, QStringLiteral("Radius r  = ") + FixedText(radiusOfA, 12, 3)},
    };
}

QString PositionText(int degrees) { return IntToStr(degrees) + QChar(0x00B0); }

QString RadiusText(int radiusTenths) { return FixedText(radiusTenths / 10.0L, 12, 1); }

}  // namespace kv
