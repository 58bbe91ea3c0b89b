/*
 * Finds the angle and the line in which two planes meet and turns them into result texts. The
 * input forms are first brought to A*x + B*y + C*z + D = 0; ComputePlanePair then compares the
 * normals, stops at a zero normal or parallel planes, and otherwise looks for one common point by
 * the pattern of non-zero coefficients. The direction, the angle and the flags are returned in the
 * outcome, but the point goes into the shared CommonPointX/Y/Z. SetPlaneResultTexts reads both, so
 * it must follow the computation it reports, before another pair is computed.
 */
#include "topics/planes/PlanePair.h"

#include <cmath>

#include "core/formula/FormulaText.h"
#include "core/numeric/GeometryRoutines.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "topics/space-parts/LinePairMath.h"

namespace kv {

namespace {

using LD = long double;

// Which of A, B, C are non-zero: bit 1 A, 2 B, 4 C.
enum Kind : int { kA = 1, kB = 2, kC = 4, kAB = 3, kAC = 5, kBC = 6, kABC = 7 };

// The plane A*x + B*y + C*z + D = 0; D stands on the left side, so x + y = 3 has D = -3.
struct Plane {
    double A, B, C, D;
};

// The test is for exactly 0, without a tolerance: (2, 0, 5) gives 1 | 4 = 5, which is kAC, and a
// tiny rounding remainder in B would make it kABC.
int KindOf(const Plane& p) { return (p.A != 0 ? kA : 0) | (p.B != 0 ? kB : 0) | (p.C != 0 ? kC : 0); }

// A quotient stored as a double; a zero divisor raises.
double Q(LD a, LD b) { return static_cast<double>(CheckedDiv(a, b)); }

// The zeros matter: a case sets only the coordinates it solves for, and the one it leaves out
// stays 0 as the free choice on the line.
struct Point {
    double x = 0, y = 0, z = 0;
};

// The cases in their order: the kinds of E and F and the point they give.
using CaseFn = Point (*)(const Plane& E, const Plane& F, const Plane& P1, const Plane& P2);
// E and F are kinds, not plane numbers: the caller swaps the planes to fit the row. The rows with
// equal kinds work on P1 and P2 instead.
struct Case {
    int E, F;
    CaseFn point;
};

// A row's position is its CaseNumber, counted from 1, so inserting or moving rows renumbers the
// results. Two kABC planes are handled apart, and two planes of the same single-letter kind are
// parallel, so neither pair has a row. kAB with kBC fits rows 10 and 18; both give the point with
// y = 0, and the later one sets the number.
const Case kCases[] = {
    {kAB, kABC, [](const Plane& E, const Plane& F, const Plane&, const Plane&) {
         // x stays 0, so E alone gives y and F then gives z. For 2x + 4y - 8 = 0 and x + y + z - 6
         // = 0 that is y = 4 / 2 = 2 and z = 6 - 2 = 4.
         Point p; p.y = Q(-Q(E.D, E.A), Q(E.B, E.A));
         p.z = Q(-Q(F.D, F.A) - LD(Q(F.B, F.A)) * p.y, Q(F.C, F.A)); return p; }},
    {kA, kABC, [](const Plane& E, const Plane& F, const Plane&, const Plane&) {
         // E fixes x by itself, y stays 0, and F, divided through by its A, gives z.
         Point p; p.x = -Q(E.D, E.A); p.z = Q(-Q(F.D, F.A) - LD(p.x), Q(F.C, F.A)); return p; }},
    {kB, kABC, [](const Plane& E, const Plane& F, const Plane&, const Plane&) {
         Point p; p.y = -Q(E.D, E.B); p.x = Q(-LD(F.D) - LD(p.y) * F.B, F.A); return p; }},
    {kBC, kABC, [](const Plane& E, const Plane& F, const Plane&, const Plane&) {
         Point p; p.y = Q(-Q(E.D, E.C), Q(E.B, E.C));
         p.x = Q(-Q(F.D, F.C) - LD(Q(F.B, F.C)) * p.y, Q(F.A, F.C)); return p; }},
    {kC, kABC, [](const Plane& E, const Plane& F, const Plane&, const Plane&) {
         Point p; p.z = -Q(E.D, E.C); p.x = Q(-LD(F.D) - LD(p.z) * F.C, F.A); return p; }},
    {kAC, kABC, [](const Plane& E, const Plane& F, const Plane&, const Plane&) {
         Point p; p.z = Q(-Q(E.D, E.A), Q(E.C, E.A));
         p.y = Q(-Q(F.D, F.A) - LD(Q(F.C, F.A)) * p.z, Q(F.B, F.A)); return p; }},
    {kAB, kAB, [](const Plane&, const Plane&, const Plane& P1, const Plane& P2) {
         // P1 is solved as x = g + h*y and put into P2, with z = 0. For x + y - 3 = 0 and x - y -
         // 1 = 0: g = 3, h = -1, y = -(3 - 1) / (-1 - 1) = 1 and x = 3 - 1 = 2. The divisor is
         // zero only when the two normals are parallel, apart from rounding.
         const double g = Q(-LD(P1.D), P1.A), h = Q(-LD(P1.B), P1.A);
         Point p; p.y = Q(-(LD(P2.A) * g + P2.D), LD(h) * P2.A + P2.B);
         p.x = static_cast<double>(g + LD(h) * p.y); return p; }},
    {kA, kAB, [](const Plane& E, const Plane& F, const Plane&, const Plane&) {
         Point p; p.x = Q(-LD(E.D), E.A); p.y = Q(-LD(F.D) - LD(F.A) * p.x, F.B); return p; }},
    {kB, kAB, [](const Plane& E, const Plane& F, const Plane&, const Plane&) {
         Point p; p.y = Q(-LD(E.D), E.B); p.x = Q(-LD(F.D) - LD(F.B) * p.y, F.A); return p; }},
    {kBC, kAB, [](const Plane& E, const Plane& F, const Plane&, const Plane&) {
         // With y = 0 the planes no longer share an unknown: F gives x and E gives z
         // independently.
         Point p; p.x = Q(-Q(F.D, F.B), Q(F.A, F.B)); p.z = Q(-Q(E.D, E.B), Q(E.C, E.B)); return p; }},
    {kC, kAB, [](const Plane& E, const Plane& F, const Plane&, const Plane&) {
         Point p; p.y = Q(-LD(F.D), F.B); p.z = Q(-LD(E.D), E.C); return p; }},
    {kAC, kAB, [](const Plane& E, const Plane& F, const Plane&, const Plane&) {
         Point p; p.y = Q(-Q(F.D, F.A), Q(F.B, F.A)); p.z = Q(-Q(E.D, E.A), Q(E.C, E.A)); return p; }},
    {kA, kAC, [](const Plane& E, const Plane& F, const Plane&, const Plane&) {
         Point p; p.x = Q(-LD(E.D), E.A); p.z = Q(-LD(F.D) - LD(F.A) * p.x, F.C); return p; }},
    {kB, kAC, [](const Plane& E, const Plane& F, const Plane&, const Plane&) {
         Point p; p.y = Q(-LD(E.D), E.B); p.z = Q(-LD(F.D), F.C); return p; }},
    {kBC, kAC, [](const Plane& E, const Plane& F, const Plane&, const Plane&) {
         Point p; p.x = Q(-Q(F.D, F.C), Q(F.A, F.C)); p.y = Q(-Q(E.D, E.C), Q(E.B, E.C)); return p; }},
    {kC, kAC, [](const Plane& E, const Plane& F, const Plane&, const Plane&) {
         Point p; p.z = Q(-LD(E.D), E.C); p.x = Q(-LD(F.D) - LD(F.C) * p.z, F.A); return p; }},
    {kAC, kAC, [](const Plane&, const Plane&, const Plane& P1, const Plane& P2) {
         const double g = Q(-LD(P1.D), P1.A), h = Q(-LD(P1.C), P1.A);
         Point p; p.z = Q(-(LD(P2.A) * g + P2.D), LD(h) * P2.A + P2.C);
         p.x = static_cast<double>(g + LD(h) * p.z); return p; }},
    {kAB, kBC, [](const Plane& E, const Plane& F, const Plane&, const Plane&) {
         Point p; p.x = Q(-Q(E.D, E.B), Q(E.A, E.B)); p.z = Q(-Q(F.D, F.B), Q(F.C, F.B)); return p; }},
    {kA, kBC, [](const Plane& E, const Plane& F, const Plane&, const Plane&) {
         Point p; p.x = Q(-LD(E.D), E.A); p.z = Q(-LD(F.D), F.C); return p; }},
    {kB, kBC, [](const Plane& E, const Plane& F, const Plane&, const Plane&) {
         Point p; p.y = Q(-LD(E.D), E.B); p.z = Q(-LD(F.D) - LD(F.B) * p.y, F.C); return p; }},
    {kBC, kBC, [](const Plane&, const Plane&, const Plane& P1, const Plane& P2) {
         // The same substitution with y = g + h*z, while x stays 0.
         const double g = Q(-LD(P1.D), P1.B), h = Q(-LD(P1.C), P1.B);
         Point p; p.z = Q(-(LD(P2.B) * g + P2.D), LD(h) * P2.B + P2.C);
         p.y = static_cast<double>(g + LD(h) * p.z); return p; }},
    {kC, kBC, [](const Plane& E, const Plane& F, const Plane&, const Plane&) {
         Point p; p.z = Q(-LD(E.D), E.C); p.y = Q(-LD(F.D) - LD(F.C) * p.z, F.B); return p; }},
    {kA, kB, [](const Plane& E, const Plane& F, const Plane&, const Plane&) {
         Point p; p.x = Q(-LD(E.D), E.A); p.y = Q(-LD(F.D), F.B); return p; }},
    {kA, kC, [](const Plane& E, const Plane& F, const Plane&, const Plane&) {
         Point p; p.x = Q(-LD(E.D), E.A); p.z = Q(-LD(F.D), F.C); return p; }},
    {kB, kC, [](const Plane& E, const Plane& F, const Plane&, const Plane&) {
         Point p; p.y = Q(-LD(E.D), E.B); p.z = Q(-LD(F.D), F.C); return p; }},
};

QString Cut60(const QString& s) { return s.left(60); }

// One point of the line of two planes of the general kind, tried with z = 0,
// then x = 0, then y = 0, as the shared routine does; an attempt whose
// system is singular within the tolerance (its component of s is too small)
// is skipped, so that rounding never turns a singular system into a far-off
// point. The planes meet, so one attempt always applies.
void GeneralCommonPoint(const Plane& p1, const Plane& p2, const LD s[3], LD limit) {
    // Both planes are kABC here, so dividing by p1.A or p1.B is possible. The divisor of y equals
    // s[2] / p1.A, which is why s[2] decides whether z = 0 can be used. For x + y + z = 3 and x -
    // y + z = 1, s = (2, 0, -2), and the point is (2, 1, 0).
    if (std::fabs(s[2]) > limit) {   // z = 0
        const LD g = -LD(p1.D) / p1.A, h = -LD(p1.B) / p1.A;
        const double y = Q(-(g * p2.A + p2.D), (-LD(p2.A) * p1.B) / p1.A + p2.B);
        CommonPointX = static_cast<double>(g + h * y), CommonPointY = y, CommonPointZ = 0;
    } else if (std::fabs(s[0]) > limit) {   // x = 0
        // Reached when the traces in the plane z = 0 are nearly parallel. For x + y + z = 6 and x
        // + y + 2z = 9, s[2] is 0 and s[0] is 1; then g = 6, h = -1, z = 3 and y = 3.
        const LD g = -LD(p1.D) / p1.B, h = -LD(p1.C) / p1.B;
        const double z = Q(-(g * p2.B + p2.D), (-LD(p2.B) * p1.C) / p1.B + p2.C);
        CommonPointX = 0, CommonPointY = static_cast<double>(g + h * z), CommonPointZ = z;
    } else {   // y = 0
        const LD g = -LD(p1.D) / p1.A, h = -LD(p1.C) / p1.A;
        const double z = Q(-(g * p2.A + p2.D), (-LD(p2.A) * p1.C) / p1.A + p2.C);
        CommonPointX = static_cast<double>(g + h * z), CommonPointY = 0, CommonPointZ = z;
    }
}

}  // namespace

// D is minus the product of point and normal, so that the point satisfies the equation: point (1,
// 2, 3) with normal (1, 0, 2) gives D = -7.
PlaneEquation EquationOf(const NormalFormPlane& p) {
    return {p.A, p.B, p.C, static_cast<double>(-((LD(p.X0) * p.A + LD(p.Y0) * p.B) + LD(p.Z0) * p.C))};
}

// The normal is a x b, so parallel or zero direction vectors give a zero normal, which
// ComputePlanePair reports as ZeroNormal.
PlaneEquation PlaneFromPointDirection(const PlaneVector& r, const PlaneVector& a, const PlaneVector& b) {
    const NormalFormPlane p{static_cast<double>(LD(a[1]) * b[2] - LD(a[2]) * b[1]),
                            static_cast<double>(LD(a[2]) * b[0] - LD(a[0]) * b[2]),
                            static_cast<double>(LD(a[0]) * b[1] - LD(a[1]) * b[0]), r[0], r[1], r[2]};
    return EquationOf(p);
}

// The window form has d on the right side, the equation has D on the left, hence the sign change.
PlaneEquation PlaneFromCoordinates(double a, double b, double c, double d) { return {a, b, c, -d}; }

// Uses the pivot order a, c, b and the same scaled normals as CoordinatePlaneScene: 2x + 4y + 6z =
// 8 gives normal (1, 2, 3) and point (4, 0, 0). The last line divides by b, so one of a, b, c must
// be non-zero.
NormalFormPlane DrawnCoordinatePlane(double a, double b, double c, double d) {
    auto q = [](LD x, LD y) { return static_cast<double>(x / y); };
    if (a != 0) return {1, q(b, a), q(c, a), q(d, a), 0, 0};
    if (c != 0) return {q(a, c), q(b, c), 1, 0, 0, q(d, c)};
    return {q(-LD(a), b), -1, q(-LD(c), b), 0, q(d, b), 0};
}

PlanePairOutcome ComputePlanePair(const NormalFormPlane& P1, const NormalFormPlane& P2) {
    return ComputePlanePair(EquationOf(P1), EquationOf(P2));
}

// CommonPointX/Y/Z are written only when a point was found. After a zero normal, parallel planes
// or a failed division they still hold the values of an earlier computation, so a caller must look
// at the flags before using them.
PlanePairOutcome ComputePlanePair(const PlaneEquation& P1, const PlaneEquation& P2) {
    PlanePairOutcome out;
    const double n1[] = {P1.A, P1.B, P1.C}, n2[] = {P2.A, P2.B, P2.C};
    if (!AnyNonZero(n1) || !AnyNonZero(n2)) {
        out.ZeroNormal = true;
        return out;
    }
    try {
        // The cross product of the normals lies in both planes and is therefore the direction of
        // the line. It is not normalized, and its length is needed below for the angle and the
        // parallel test.
        const LD s[3] = {LD(P1.B) * P2.C - LD(P1.C) * P2.B, LD(P1.C) * P2.A - LD(P1.A) * P2.C,
                         LD(P1.A) * P2.B - LD(P1.B) * P2.A};
        out.LineDirectionX = static_cast<double>(s[0]);
        out.LineDirectionY = static_cast<double>(s[1]);
        out.LineDirectionZ = static_cast<double>(s[2]);
        const LD dot = LD(P1.A) * P2.A + LD(P1.B) * P2.B + LD(P1.C) * P2.C;
        const LD len1 = std::sqrt(LD(P1.A) * P1.A + LD(P1.B) * P1.B + LD(P1.C) * P1.C);
        const LD len2 = std::sqrt(LD(P2.A) * P2.A + LD(P2.B) * P2.B + LD(P2.C) * P2.C);
        const LD cross = std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
        // The angle runs from 0 to 180 degrees and is not folded to the acute one: normals (1, 0,
        // 0) and (-1, 1, 0) have cross 1 and dot -1, which gives 135. atan2 stays accurate near 0
        // and 180 degrees, where an arc cosine loses digits.
        out.IntersectionAngle = static_cast<double>(std::atan2(cross, dot) * 180 / 3.1415926535897932385L);
        out.PlaneConstant1 = -P1.D;
        out.PlaneConstant2 = -P2.D;
        // The length of the cross product is len1 * len2 * sin(angle), so a limit scaled by both
        // lengths tests the angle alone; multiplying an equation by 1000 does not change the
        // answer.
        const LD limit = LD(kLineRelationTolerance) * len1 * len2;
        // Written as a negation so that a NaN also counts as parallel and stops before the point
        // is sought.
        out.Parallel = !(cross > limit);
        if (out.Parallel) return out;
        const Plane p1{P1.A, P1.B, P1.C, P1.D}, p2{P2.A, P2.B, P2.C, P2.D};
        const int k1 = KindOf(p1), k2 = KindOf(p2);
        // The largest of three components is at least cross / 1.733, so with cross above the limit
        // one of them exceeds limit / 2. CaseNumber is not set on this path.
        if (k1 == kABC && k2 == kABC) {
            // Half the limit per component: the largest component of s exceeds it.
            GeneralCommonPoint(p1, p2, s, limit / 2);
            return out;
        }
        Point point;
        int number = 0;
        // The loop runs through the whole table without stopping, so the last fitting row decides.
        for (const Case& c : kCases) {
            ++number;
            // E and F by kind; with equal kinds E is plane 1.
            if (k1 == c.E && k2 == c.F) point = c.point(p1, p2, p1, p2), out.CaseNumber = number;
            else if (k2 == c.E && k1 == c.F) point = c.point(p2, p1, p1, p2), out.CaseNumber = number;
        }
        CommonPointX = point.x;
        CommonPointY = point.y;
        CommonPointZ = point.z;
    } catch (const MathError&) {
        // A zero divisor in a case ends here. Parallel is set as well, so a caller that tests only
        // Parallel does not go on to use a point.
        out.DivisionFailed = true;
        out.Parallel = true;
    }
    return out;
}

QString PlaneResultNumber(double value) { return FloatToStrF(value, ffFixed, 10, 3); }

// Fills or empties the seven texts together, so that a new angle never stands beside an old line.
// WriteTwoPlanes takes the empty angle text as the sign that there is no result.
void SetPlaneResultTexts(const PlanePairOutcome& o, bool clear) {
    if (clear) {
        PlanesLinePointXText = PlanesLinePointYText = PlanesLinePointZText = QString();
        PlanesLineDirectionXText = PlanesLineDirectionYText = PlanesLineDirectionZText = QString();
        PlanesAngleText = QString();
        return;
    }
    // The point comes from the shared variables, not from o, so o must be the outcome of the
    // latest computation.
    PlanesLinePointXText = Cut60(PlaneResultNumber(CommonPointX));
    PlanesLinePointYText = Cut60(PlaneResultNumber(CommonPointY));
    PlanesLinePointZText = Cut60(PlaneResultNumber(CommonPointZ));
    PlanesLineDirectionXText = Cut60(PlaneResultNumber(o.LineDirectionX));
    PlanesLineDirectionYText = Cut60(PlaneResultNumber(o.LineDirectionY));
    PlanesLineDirectionZText = Cut60(PlaneResultNumber(o.LineDirectionZ));
    PlanesAngleText = Cut60(PlaneResultNumber(o.IntersectionAngle) + QStringLiteral(" \u00B0"));
}

}  // namespace kv
