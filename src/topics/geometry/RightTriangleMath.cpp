/*
 * Completes a right triangle from two of its measures and derives its radii, medians, bisectors
 * and circle centres. SolveRightTriangle counts the given values, writes them into the caller's
 * array and runs the table entry for that pair. The entry works through a Solver that puts each
 * result back into the same array, so later formulas read earlier results.
 * ComputeRightTriangleMeasures reads the finished array, and ConstructTriangleCentres intersects
 * lines in a plane to find the centres. That last step also writes shared variables, so two
 * calculations must not run at the same time.
 */
#include "topics/geometry/RightTriangleMath.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <algorithm>
#include <utility>

#include "core/formula/FormulaText.h"
#include "core/numeric/LinearSolvers.h"
#include "graph2d/state/TopicPoints.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "topics/geometry/PlaneGeometryState.h"

namespace kv {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kToRadians = kPi / 180;
constexpr long double kThird = 0.33333333333333333334L;
// The slope given to a vertical line, and the distance that stands for a
// zero length in a direction angle.
constexpr long double kVerticalSlope = 1e10L;
constexpr long double kTinyLength = 1e-10L;

using M = RightTriangleMeasure;

long double Sqr(long double x) { return x * x; }

// The root is taken as a power, and a negative base with a fractional exponent would make std::pow
// return a NaN, so such a base is refused first. Zero passes and gives 0.
long double CubeRoot(long double base) {
    if (base < 0) throw InvalidOpError(QStringLiteral("Invalid floating point operation"));
    return CheckFinite(std::pow(base, kThird));
}

long double SinD(long double deg) { return std::sin(deg * kToRadians); }
long double CosD(long double deg) { return std::cos(deg * kToRadians); }
long double TanD(long double deg) { return CheckFinite(std::tan(deg * kToRadians)); }
// The angle of a quotient of sides, in degrees, in (-90, 90).
long double ArcTanD(long double num, long double den) { return std::atan(CheckedDiv(num, den)) * 180 / kPi; }

// The stored values under their names; every formula stores its result at
// once, and an infinite or undefined result is a fault.
struct Solver {
    RightTriangleValues& v;
    // The getters read the array at each call: they see what the last Set wrote, or the previous
    // triangle's value if this run has not written it yet. The order of steps in a case therefore
    // matters; a step moved too early would use an old number without any fault.
    long double a() const { return v[kRightLegA]; }
    long double b() const { return v[kRightLegB]; }
    long double c() const { return v[kRightHypotenuse]; }
    long double h() const { return v[kRightAltitude]; }
    long double p() const { return v[kRightSegmentP]; }
    long double q() const { return v[kRightSegmentQ]; }
    long double alpha() const { return v[kRightAlpha]; }
    long double beta() const { return v[kRightBeta]; }
    long double area() const { return v[kRightArea]; }
    // Formulas work in long double but the array holds doubles. The range is tested before the
    // cast because a value such as 1e400 can be a finite long double and still fit no double. A
    // refused result leaves the old entry in place.
    void Set(M m, long double x) {
        const long double checked = CheckFinite(x);
        if (std::fabs(checked) > static_cast<long double>(std::numeric_limits<double>::max()))
            throw OverflowError(QStringLiteral("Floating point overflow"));
        v[m] = static_cast<double>(checked);
    }
    // The recurring tails of the cases.
    void PFromA() { Set(kRightSegmentP, CheckedDiv(Sqr(a()), c())); }
    void QFromB() { Set(kRightSegmentQ, CheckedDiv(Sqr(b()), c())); }
    void HFromPQ() { Set(kRightAltitude, CheckedSqrt(p() * q())); }
    void AlphaFromSides() { Set(kRightAlpha, ArcTanD(a(), b())); }
    void BetaFromAlpha() { Set(kRightBeta, 90 - alpha()); }
    void AlphaFromBeta() { Set(kRightAlpha, 90 - beta()); }
    void AreaFromLegs() { Set(kRightArea, b() * a() / 2); }
    void Legs() {   // a and b from c and the segments
        Set(kRightLegA, CheckedSqrt(c() * p()));
        Set(kRightLegB, CheckedSqrt(c() * q()));
    }
    // Beta is derived from the stored alpha, so alpha comes first. Cases that start from an angle
    // or the area do not call this, as it would replace the given value with a recomputed one.
    void AnglesAndArea() {
        AlphaFromSides();
        BetaFromAlpha();
        AreaFromLegs();
    }
    // p, q and h from the legs and the hypotenuse.
    void Segments() {
        PFromA();
        QFromB();
        HFromPQ();
    }
    // Area = a * b / 2 and a = b * tan(alpha) give b; b / cos(alpha) is the hypotenuse, so a
    // follows by Pythagoras. Alpha 45 and area 8 give b = 4 and a = sqrt(32 - 16) = 4. Beta is not
    // written here, so the caller must have it or set it.
    void FromAlphaAndArea() {
        Set(kRightLegB, CheckedSqrt(CheckedDiv(2 * area() * CosD(alpha()), SinD(alpha()))));
        Set(kRightLegA, CheckedSqrt(CheckedDiv(Sqr(b()), Sqr(CosD(alpha()))) - Sqr(b())));
        Set(kRightHypotenuse, CheckedSqrt(Sqr(b()) + Sqr(a())));
        Segments();
    }
};

struct Case {
    M first, second;
    void (*solve)(Solver& s);
};

// The cases in the order they are tried: the first whose two measures are
// both given solves the triangle. Alpha and beta together have no case here.
const Case kCases[] = {
    {kRightLegA, kRightLegB, [](Solver& s) {
         // Legs 6 and 8 give c = 10, p = 3.6, q = 6.4, h = 4.8 and area 24. The examples in the
         // cases below use this triangle unless they name other values.
         s.Set(kRightHypotenuse, CheckedSqrt(Sqr(s.a()) + Sqr(s.b())));
         s.Segments();
         s.AnglesAndArea();
     }},
    {kRightLegA, kRightHypotenuse, [](Solver& s) {
         s.Set(kRightLegB, CheckedSqrt(Sqr(s.c()) - Sqr(s.a())));
         s.Segments();
         s.AnglesAndArea();
     }},
    {kRightLegA, kRightAltitude, [](Solver& s) {
         // The altitude cuts off a smaller right triangle with the sides p, h and a, where a is
         // the longest: sqrt(36 - 23.04) = 3.6. The hypotenuse then needs this p.
         s.Set(kRightSegmentP, CheckedSqrt(Sqr(s.a()) - Sqr(s.h())));
         s.Set(kRightHypotenuse, CheckedDiv(Sqr(s.a()), s.p()));
         s.Set(kRightLegB, CheckedSqrt(Sqr(s.c()) - Sqr(s.a())));
         s.QFromB();
         s.AnglesAndArea();
     }},
    {kRightLegA, kRightSegmentP, [](Solver& s) {
         s.Set(kRightAltitude, CheckedSqrt(Sqr(s.a()) - Sqr(s.p())));
         s.Set(kRightSegmentQ, CheckedDiv(Sqr(s.h()), s.p()));
         s.Set(kRightHypotenuse, CheckedDiv(Sqr(s.a()), s.p()));
         s.Set(kRightLegB, CheckedSqrt(s.c() * s.q()));
         s.AnglesAndArea();
     }},
    {kRightLegA, kRightSegmentQ, [](Solver& s) {
         // a * a = c * (c - q) is a quadratic in c, and this is its positive root: a = 6 and q =
         // 6.4 give 6.8 + 3.2 = 10.
         s.Set(kRightHypotenuse, CheckedSqrt(Sqr(s.a()) + Sqr(s.q() / 2)) + s.q() / 2);
         s.Set(kRightLegB, CheckedSqrt(Sqr(s.c()) - Sqr(s.a())));
         s.PFromA();
         s.HFromPQ();
         s.AnglesAndArea();
     }},
    {kRightLegA, kRightAlpha, [](Solver& s) {
         s.Set(kRightLegB, CheckedDiv(s.a(), TanD(s.alpha())));
         s.Set(kRightHypotenuse, CheckedSqrt(Sqr(s.b()) + Sqr(s.a())));
         s.Segments();
         s.BetaFromAlpha();
         s.AreaFromLegs();
     }},
    {kRightLegA, kRightBeta, [](Solver& s) {
         s.Set(kRightHypotenuse, CheckedDiv(s.a(), CosD(s.beta())));
         s.Set(kRightLegB, CheckedSqrt(Sqr(s.c()) - Sqr(s.a())));
         s.Segments();
         s.AlphaFromBeta();
         s.AreaFromLegs();
     }},
    {kRightLegA, kRightArea, [](Solver& s) {
         // The area must stay as given, so here and in the other cases that start from it the
         // angles are set by single steps instead of AnglesAndArea.
         s.Set(kRightLegB, CheckedDiv(2 * s.area(), s.a()));
         s.Set(kRightHypotenuse, CheckedSqrt(Sqr(s.b()) + Sqr(s.a())));
         s.Segments();
         s.AlphaFromSides();
         s.BetaFromAlpha();
     }},
    {kRightLegB, kRightHypotenuse, [](Solver& s) {
         s.Set(kRightLegA, CheckedSqrt(Sqr(s.c()) - Sqr(s.b())));
         s.Segments();
         s.AnglesAndArea();
     }},
    {kRightLegB, kRightAltitude, [](Solver& s) {
         s.Set(kRightSegmentQ, CheckedSqrt(Sqr(s.b()) - Sqr(s.h())));
         s.Set(kRightHypotenuse, CheckedDiv(Sqr(s.b()), s.q()));
         s.Set(kRightLegA, CheckedSqrt(Sqr(s.c()) - Sqr(s.b())));
         s.PFromA();
         s.AnglesAndArea();
     }},
    {kRightLegB, kRightSegmentP, [](Solver& s) {
         // The positive root of b * b = q * (q + p): b = 8 and p = 3.6 give sqrt(64 + 3.24) - 1.8
         // = 8.2 - 1.8 = 6.4.
         s.Set(kRightSegmentQ, CheckedSqrt(Sqr(s.b()) + Sqr(s.p() / 2)) - s.p() / 2);
         s.HFromPQ();
         s.Set(kRightHypotenuse, CheckedDiv(Sqr(s.b()), s.q()));
         s.Set(kRightLegA, CheckedSqrt(Sqr(s.c()) - Sqr(s.b())));
         s.AnglesAndArea();
     }},
    {kRightLegB, kRightSegmentQ, [](Solver& s) {
         s.Set(kRightAltitude, CheckedSqrt(Sqr(s.b()) - Sqr(s.q())));
         s.Set(kRightSegmentP, CheckedDiv(Sqr(s.h()), s.q()));
         s.Set(kRightHypotenuse, CheckedDiv(Sqr(s.b()), s.q()));
         s.Set(kRightLegA, CheckedSqrt(Sqr(s.c()) - Sqr(s.b())));
         s.AnglesAndArea();
     }},
    {kRightLegB, kRightAlpha, [](Solver& s) {
         s.Set(kRightLegA, s.b() * TanD(s.alpha()));
         s.Set(kRightHypotenuse, CheckedSqrt(Sqr(s.b()) + Sqr(s.a())));
         s.Segments();
         s.BetaFromAlpha();
         s.AreaFromLegs();
     }},
    {kRightLegB, kRightBeta, [](Solver& s) {
         s.Set(kRightLegA, CheckedDiv(s.b(), TanD(s.beta())));
         s.Set(kRightHypotenuse, CheckedSqrt(Sqr(s.b()) + Sqr(s.a())));
         s.Segments();
         s.AlphaFromBeta();
         s.AreaFromLegs();
     }},
    {kRightLegB, kRightArea, [](Solver& s) {
         s.Set(kRightLegA, CheckedDiv(2 * s.area(), s.b()));
         s.Set(kRightHypotenuse, CheckedSqrt(Sqr(s.b()) + Sqr(s.a())));
         s.Segments();
         s.AlphaFromSides();
         s.BetaFromAlpha();
     }},
    {kRightHypotenuse, kRightAltitude, [](Solver& s) {
         // p + q = c and p * q = h * h make the segments the two roots of one quadratic. The plus
         // sign gives q the larger one, so b becomes the longer leg: c = 10 and h = 4.8 give 1.4 +
         // 5 = 6.4. An altitude above c / 2 fits no triangle and makes the number under the root
         // negative.
         s.Set(kRightSegmentQ, CheckedSqrt(Sqr(s.c() / 2) - Sqr(s.h())) + s.c() / 2);
         s.Set(kRightSegmentP, CheckedDiv(Sqr(s.h()), s.q()));
         s.Legs();
         s.AnglesAndArea();
     }},
    {kRightHypotenuse, kRightSegmentP, [](Solver& s) {
         s.Set(kRightSegmentQ, s.c() - s.p());
         s.Legs();
         s.HFromPQ();
         s.AnglesAndArea();
     }},
    {kRightHypotenuse, kRightSegmentQ, [](Solver& s) {
         s.Set(kRightSegmentP, s.c() - s.q());
         s.Legs();
         s.HFromPQ();
         s.AnglesAndArea();
     }},
    {kRightHypotenuse, kRightAlpha, [](Solver& s) {
         s.Set(kRightLegB, s.c() * CosD(s.alpha()));
         s.Set(kRightLegA, CheckedSqrt(Sqr(s.c()) - Sqr(s.b())));
         s.Segments();
         s.BetaFromAlpha();
         s.AreaFromLegs();
     }},
    {kRightHypotenuse, kRightBeta, [](Solver& s) {
         s.Set(kRightLegA, s.c() * CosD(s.beta()));
         s.Set(kRightLegB, CheckedSqrt(Sqr(s.c()) - Sqr(s.a())));
         s.Segments();
         s.AlphaFromSides();   // beta keeps the given value
         s.AreaFromLegs();
     }},
    {kRightHypotenuse, kRightArea, [](Solver& s) {
         // The squares of the legs add up to c * c and multiply to 4 * area * area, so they are
         // the roots of a quadratic, and the larger goes to b. For c = 10 and area 24, sqrt(2500 -
         // 2304) = 14 and sqrt(14 + 50) = 8.
         s.Set(kRightLegB, CheckedSqrt(CheckedSqrt(Sqr(Sqr(s.c()) / 2) - 4 * Sqr(s.area())) + Sqr(s.c()) / 2));
         s.Set(kRightLegA, CheckedSqrt(Sqr(s.c()) - Sqr(s.b())));
         s.Segments();
         s.AlphaFromSides();
         s.BetaFromAlpha();
     }},
    {kRightAltitude, kRightSegmentQ, [](Solver& s) {
         s.Set(kRightSegmentP, CheckedDiv(Sqr(s.h()), s.q()));
         s.Set(kRightHypotenuse, s.q() + s.p());
         s.Set(kRightLegA, CheckedSqrt(s.p() * s.c()));
         s.Set(kRightLegB, CheckedSqrt(s.q() * s.c()));
         s.AnglesAndArea();
     }},
    {kRightAltitude, kRightSegmentP, [](Solver& s) {
         s.Set(kRightSegmentQ, CheckedDiv(Sqr(s.h()), s.p()));
         s.Set(kRightHypotenuse, s.p() + s.q());
         s.Set(kRightLegA, CheckedSqrt(s.p() * s.c()));
         s.Set(kRightLegB, CheckedSqrt(s.q() * s.c()));
         s.AnglesAndArea();
     }},
    {kRightAltitude, kRightAlpha, [](Solver& s) {
         s.Set(kRightSegmentQ, CheckedDiv(s.h(), TanD(s.alpha())));
         s.Set(kRightSegmentP, CheckedDiv(Sqr(s.h()), s.q()));
         s.Set(kRightHypotenuse, s.q() + s.p());
         s.Set(kRightLegA, CheckedSqrt(s.p() * s.c()));
         s.Set(kRightLegB, CheckedSqrt(Sqr(s.c()) - Sqr(s.a())));
         s.BetaFromAlpha();
         s.Set(kRightArea, s.a() * s.b() / 2);
     }},
    {kRightAltitude, kRightBeta, [](Solver& s) {
         s.Set(kRightLegA, CheckedDiv(s.h(), SinD(s.beta())));
         s.Set(kRightSegmentP, s.a() * CosD(s.beta()));
         s.Set(kRightHypotenuse, CheckedDiv(Sqr(s.a()), s.p()));
         s.Set(kRightLegB, CheckedSqrt(Sqr(s.c()) - Sqr(s.a())));
         s.QFromB();
         s.AreaFromLegs();
         s.AlphaFromBeta();
     }},
    {kRightAltitude, kRightArea, [](Solver& s) {
         // The area is also c * h / 2, which turns this pair into hypotenuse and altitude, with
         // the larger segment again going to q.
         s.Set(kRightHypotenuse, CheckedDiv(2 * s.area(), s.h()));
         s.Set(kRightSegmentQ, CheckedSqrt(Sqr(s.c() / 2) - Sqr(s.h())) + s.c() / 2);
         s.Set(kRightSegmentP, CheckedDiv(Sqr(s.h()), s.q()));
         s.Legs();
         s.AlphaFromSides();
         s.BetaFromAlpha();
     }},
    {kRightSegmentP, kRightSegmentQ, [](Solver& s) {
         s.HFromPQ();
         s.Set(kRightHypotenuse, s.p() + s.q());
         s.Set(kRightLegA, CheckedSqrt(s.p() * s.c()));
         s.Set(kRightLegB, CheckedSqrt(s.q() * s.c()));
         s.Set(kRightArea, s.a() * s.b() / 2);
         s.AlphaFromSides();
         s.BetaFromAlpha();
     }},
    {kRightSegmentP, kRightAlpha, [](Solver& s) {
         // p is c * sin(alpha) squared, so the quotient is c, and taking p off leaves q: p = 1 and
         // alpha = 30 give 1 / 0.25 - 1 = 3.
         s.Set(kRightSegmentQ, CheckedDiv(s.p(), Sqr(SinD(s.alpha()))) - s.p());
         s.HFromPQ();
         s.Set(kRightHypotenuse, s.p() + s.q());
         s.Set(kRightLegA, CheckedSqrt(s.p() * s.c()));
         s.Set(kRightLegB, CheckedSqrt(s.q() * s.c()));
         s.Set(kRightArea, s.a() * s.b() / 2);
         s.BetaFromAlpha();
     }},
    {kRightSegmentP, kRightBeta, [](Solver& s) {
         s.Set(kRightAltitude, s.p() * TanD(s.beta()));
         s.Set(kRightSegmentQ, CheckedDiv(Sqr(s.h()), s.p()));
         s.Set(kRightHypotenuse, s.p() + s.q());
         s.Set(kRightLegA, CheckedSqrt(s.p() * s.c()));
         s.Set(kRightLegB, CheckedSqrt(s.q() * s.c()));
         s.Set(kRightArea, s.a() * s.b() / 2);
         s.AlphaFromBeta();
     }},
    {kRightSegmentP, kRightArea, [](Solver& s) {
         // Only a cubic leads from p and the area to q. The altitude must be set before the
         // hypotenuse, which is taken from 2 * area / h.
         s.Set(kRightSegmentQ, OtherHypotenuseSegment(s.p(), s.area()));
         s.HFromPQ();
         s.Set(kRightHypotenuse, CheckedDiv(2 * s.area(), s.h()));
         s.Set(kRightLegB, CheckedSqrt(s.q() * s.c()));
         s.Set(kRightLegA, CheckedSqrt(s.p() * s.c()));
         s.AlphaFromSides();
         s.BetaFromAlpha();
     }},
    {kRightAlpha, kRightArea, [](Solver& s) {
         s.FromAlphaAndArea();
         s.BetaFromAlpha();
     }},
    {kRightSegmentQ, kRightAlpha, [](Solver& s) {
         s.Set(kRightAltitude, s.q() * TanD(s.alpha()));
         s.Set(kRightSegmentP, CheckedDiv(Sqr(s.h()), s.q()));
         s.Set(kRightHypotenuse, s.q() + s.p());
         s.Set(kRightLegA, CheckedSqrt(s.p() * s.c()));
         s.Set(kRightLegB, CheckedSqrt(s.q() * s.c()));
         s.Set(kRightArea, s.a() * s.b() / 2);
         s.BetaFromAlpha();
     }},
    {kRightSegmentQ, kRightBeta, [](Solver& s) {
         // 90 - beta is alpha, and the inner difference equals q / tan(alpha) squared, so the
         // result is q * tan(alpha) squared. For q = 3 and beta = 60 it is 3 / 0.25 - 3 = 9, then
         // 9 / 9 = 1.
         s.Set(kRightSegmentP, CheckedDiv(Sqr(s.q()), CheckedDiv(s.q(), Sqr(SinD(90 - s.beta()))) - s.q()));
         s.Set(kRightHypotenuse, s.q() + s.p());
         s.Set(kRightLegA, CheckedSqrt(s.p() * s.c()));
         s.Set(kRightLegB, CheckedSqrt(s.q() * s.c()));
         s.Set(kRightAltitude, CheckedSqrt(s.q() * s.p()));
         s.Set(kRightArea, s.a() * s.b() / 2);
         s.AlphaFromBeta();
     }},
    {kRightSegmentQ, kRightArea, [](Solver& s) {
         s.Set(kRightSegmentP, OtherHypotenuseSegment(s.q(), s.area()));
         s.Set(kRightAltitude, CheckedSqrt(s.q() * s.p()));
         s.Set(kRightHypotenuse, CheckedDiv(2 * s.area(), s.h()));
         s.Set(kRightLegB, CheckedSqrt(s.q() * s.c()));
         s.Set(kRightLegA, CheckedSqrt(s.p() * s.c()));
         s.AlphaFromSides();
         s.BetaFromAlpha();
     }},
    {kRightBeta, kRightArea, [](Solver& s) {
         // FromAlphaAndArea reads the stored alpha; called first, it would use the angle of the
         // previous triangle.
         s.AlphaFromBeta();
         s.FromAlphaAndArea();
     }},
};

// A point of the construction frame (y upwards).
struct Pt {
    long double x = 0, y = 0;
};

Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
Pt operator*(Pt a, long double k) { return {a.x * k, a.y * k}; }

struct Line {
    long double m = 0, n = 0;   // y = m x + n
};

// Two x values that differ only by the rounding of the values they were
// computed from (the symmetry line of an isosceles triangle) mean a vertical
// line: a slope of 1e16 from rounding would make the intersections useless.
bool SameX(long double x1, long double x2) {
    // The tolerance grows with the larger coordinate but never falls below 1e-13, so points near
    // the origin are compared by plain distance.
    return std::fabs(x2 - x1) <= 1e-13L * std::max({1.0L, std::fabs(x1), std::fabs(x2)});
}

Line Through(Pt p1, Pt p2) {
    // A vertical line through (3, 0) becomes m = 1e10 and n = -3e10. Cut with y = 2 it gives x =
    // 3.0000000002, so vertical lines need no separate formula in Intersect.
    const long double m = SameX(p1.x, p2.x) ? kVerticalSlope : CheckedDiv(p2.y - p1.y, p2.x - p1.x);
    return {m, CheckFinite(p1.y - p1.x * m)};
}

Pt Intersect(Line l1, Line l2) {
    const long double x = CheckedDiv(l2.n - l1.n, l1.m - l2.m);
    return {x, CheckFinite(l1.n + l1.m * x)};
}

// The perpendicular bisector of the side from u to w.
Line PerpendicularBisector(Pt u, Pt w) {
    // phi is the slope angle of the side, and -tan(90 - phi) the slope at right angles to it. From
    // (0, 0) to (4, 4), phi is 45, the middle (2, 2) and t (10, -6), a slope of -1. Equal x values
    // are caught because the quotient would divide by zero.
    const long double phi = u.x == w.x ? 90 : ArcTanD(w.y - u.y, w.x - u.x);
    const Pt mid{(u.x + w.x) / 2, (u.y + w.y) / 2};
    Pt t{mid.x + 8, mid.y - TanD(90 - phi) * 8};
    // For a horizontal side the tangent of 90 degrees comes out as a huge rounded number. Moving t
    // to the x of the middle lets Through recognise the vertical line.
    if (u.y == w.y) t.x = mid.x;
    if (u.x == w.x) t.y = mid.y;
    return Through(mid, t);
}

// The direction angle of the vector from u to w, in [0, 2 pi].
long double Direction(Pt u, Pt w) {
    const long double d = std::hypot(w.x - u.x, w.y - u.y);
    long double v = (u.x - w.x) / (d == 0 ? kTinyLength : d);
    // Rounding can push the quotient just past 1 in size, where acos would return a NaN.
    if (v >= 1) v = 1;
    if (v <= -1) v = -1;
    // acos covers only half a turn, so the y values choose the half. From (0, 0), the point (1, 1)
    // gives 180 - 135 = 45 degrees and (1, -1) gives 180 + 135 = 315. A vector straight to the
    // right gives 2 pi, not 0.
    return u.y < w.y ? kPi - std::acos(v) : kPi + std::acos(v);
}

// The centre of an excircle: the internal bisector through the incentre and
// a foot meets the external bisector at vertex `at`, whose direction is the
// mean of the two side directions. Returns x and the negated y.
std::pair<double, double> Excentre(Pt incentre, Pt foot, Pt at, long double theta1, long double theta2) {
    // Only the line matters, not which way it points: a full turn more in one direction shifts the
    // mean by half a turn, along the same line. At B of the 6-8-10 triangle, 360 and 126.87
    // degrees give 243.43, a slope of 2.
    const long double mu = (theta1 + theta2) / 2 * 180 / kPi;
    const long double h = (mu - ClampedArcCos(1) * 180 / kPi) * kToRadians;
    const Line first = Through(incentre, foot);
    const Line second = Through(at, at + Pt{std::cos(h), std::sin(h)});
    // The system sits in shared variables filled from index 1, and whatever they held is
    // overwritten. Each line y = m x + n is entered as m x + Y = -n with Y = -y, which is why the
    // second unknown comes out negated.
    LinSysSize = 2;
    LinSysMatrix[1][1] = static_cast<double>(first.m);
    LinSysMatrix[1][2] = 1;
    LinSysRhs[1] = static_cast<double>(-first.n);
    LinSysMatrix[2][1] = static_cast<double>(second.m);
    LinSysMatrix[2][2] = 1;
    LinSysRhs[2] = static_cast<double>(-second.n);
    SolveLinearSystem(LinSysSize, LinSysMatrix, LinSysRhs, LinSysSolution);
    // A system the solver refuses leaves its solution unwritten: a stale
    // centre would be shown as if it were this triangle's.
    if (LinSysSingular) throw ZeroDivideError(QStringLiteral("Floating point division by zero"));
    const double x = static_cast<double>(CheckFinite(LinSysSolution[1]));
    const double y = static_cast<double>(CheckFinite(LinSysSolution[2]));
    return {x, y};
}

QString PointText(long double x, long double y, int precision) {
    return u'(' + FloatToStrF(x, ffFixed, precision, 3) + u'/' + FloatToStrF(y, ffFixed, precision, 3) + u')';
}

}  // namespace

// With x as the unknown segment, h * h = k * x and area = (k + x) * h / 2 give x * (x + k) squared
// = 4 * area squared / k. Putting x = y - 2k / 3 removes the square term and leaves y cubed + P *
// y + Q = 0. The equation treats both segments alike, so k may be p or q.
long double OtherHypotenuseSegment(long double k, long double area) {
    const long double P = Sqr(k) / -3;
    const long double Q = CheckedDiv(-2 * Sqr(Sqr(k)) - 108 * Sqr(area), 27 * k);
    // For a positive k, D is not negative and its root does not exceed -Q / 2, so by the formula
    // both cube roots below have arguments that are not negative.
    const long double D = Sqr(Q / 2) + P * P * P / 27;
    const long double root = CheckedSqrt(D);
    // The last term undoes the substitution. For k = 1 and area 1, Q is about -4.074 and root
    // about 2.0367; the cube roots 1.597 and 0.070 add up to 1.667, and taking off 0.667 gives the
    // other segment, 1.
    return CubeRoot(root - Q / 2) + CubeRoot(-Q / 2 - root) - 2 * k / 3;
}

void ComputeRightTriangleMeasures(const RightTriangleValues& v, RightTriangleMeasures& out) {
    const long double a = v[kRightLegA], b = v[kRightLegB], c = v[kRightHypotenuse];
    const long double h = v[kRightAltitude], q = v[kRightSegmentQ];
    const long double alpha = v[kRightAlpha], beta = v[kRightBeta];
    auto store = [](double& target, long double x) { target = static_cast<double>(CheckFinite(x)); };

    // Stage 1: a fault here reaches the caller.
    store(out.Perimeter, a + b + c);
    const long double s = out.Perimeter / 2.0L;
    // For 6-8-10, s is 12 and the inradius sqrt(2 * 4 * 6 / 12) = 2; the circumradius is 480 / (4
    // * 24) = 5.
    store(out.Inradius, CheckedSqrt(CheckedDiv((s - c) * (s - b) * (s - a), s)));
    store(out.Circumradius, CheckedDiv(a * b * c, 4 * CheckedSqrt((s - c) * (s - b) * s * (s - a))));
    store(out.MedianA, CheckedSqrt(2 * (Sqr(b) + Sqr(c)) - Sqr(a)) / 2);
    store(out.MedianB, CheckedSqrt(2 * (Sqr(a) + Sqr(c)) - Sqr(b)) / 2);
    store(out.MedianC, CheckedSqrt(2 * (Sqr(a) + Sqr(b)) - Sqr(c)) / 2);
    store(out.BisectorA, CosD(alpha / 2) * CheckedDiv(2 * b * c, b + c));
    store(out.BisectorB, CosD(beta / 2) * CheckedDiv(2 * a * c, a + c));
    // The angle at C is 90 degrees in each triangle here, so its half is a constant. In ExradiusC
    // the tangent is 1 and the radius equals s.
    store(out.BisectorC, std::cos(kPi / 4) * CheckedDiv(2 * a * b, a + b));
    store(out.ExradiusA, TanD(alpha / 2) * s);
    store(out.ExradiusB, TanD(beta / 2) * s);
    store(out.ExradiusC, std::tan(kPi / 4) * s);

    // Stage 2: the centres, the right angle at C above the origin A.
    TriangleCentreTexts centres;
    // With A at the origin and B at (c, 0), the foot of the altitude lies q from A, so C is (q,
    // h). For 6-8-10 that is (6.4, 4.8), with the incentre at (6, 2) and the circumcentre at (5,
    // 0), the middle of the hypotenuse.
    ConstructTriangleCentres({0, 0}, {c, 0}, {q, h}, a, b, c, centres);
    out.Incentre = centres.Incentre;
    out.Circumcentre = centres.Circumcentre;
    out.ExcentreA = centres.ExcentreA;
    out.ExcentreB = centres.ExcentreB;
    out.ExcentreC = centres.ExcentreC;
}

void ConstructTriangleCentres(TriangleVertex A_, TriangleVertex B_, TriangleVertex C_, long double a, long double b,
                              long double c, TriangleCentreTexts& out) {
    out = {};
    try {
        const Pt A{A_.x, A_.y}, B{B_.x, B_.y}, C{C_.x, C_.y};
        const long double s = (a + b + c) / 2;
        // A bisector divides the opposite side in the ratio of the two sides beside it. D, E and F
        // are the feet of the bisectors from A, C and B, in that order.
        const Pt D = C + (B - C) * CheckedDiv(b, b + c);
        const Pt E = B + (A - B) * CheckedDiv(a, a + b);
        const Pt F = A + (C - A) * CheckedDiv(c, c + a);
        TriangleHalfPerimeter = static_cast<double>(s);
        TriangleSemiPerimeter = static_cast<double>(s);
        const Pt I = Intersect(Through(A, D), Through(C, E));
        out.Incentre = PointText(I.x, I.y, 4);
        const Pt O = Intersect(PerpendicularBisector(A, C), PerpendicularBisector(B, C));
        out.Circumcentre = PointText(O.x, O.y, 4);
        // The two directions follow the outline into the vertex and out of it again, which makes
        // their mean the external bisector. Reversing just one of them would give the internal
        // bisector instead.
        std::tie(ExcircleCentreAX, ExcircleCentreAY) = Excentre(I, D, B, Direction(A, B), Direction(B, C));
        std::tie(ExcircleCentreCX, ExcircleCentreCY) = Excentre(I, E, A, Direction(C, A), Direction(A, B));
        std::tie(ExcircleCentreBX, ExcircleCentreBY) = Excentre(I, F, C, Direction(C, B), Direction(A, C));
        // The shared variables keep the negated y, so the sign is turned back for the text. The
        // texts are set after all three centres are found: a fault in one of them leaves all three
        // empty.
        out.ExcentreA = PointText(ExcircleCentreAX, -ExcircleCentreAY, 12);
        out.ExcentreC = PointText(ExcircleCentreCX, -ExcircleCentreCY, 12);
        out.ExcentreB = PointText(ExcircleCentreBX, -ExcircleCentreBY, 12);
    } catch (const MathError&) {
    }
}

RightTriangleOutcome SolveRightTriangle(const std::array<std::optional<double>, kRightMeasureCount>& given,
                                        RightTriangleValues& stored, RightTriangleMeasures& measures) {
    int count = 0;
    for (const auto& g : given) count += g.has_value() ? 1 : 0;
    // A wrong count returns before anything is stored, so the previous triangle stays whole.
    if (count < 2) return RightTriangleOutcome::TooFew;
    if (count > 2) return RightTriangleOutcome::TooMany;
    // From here on the array is changed, even if the angle checks below then refuse the input.
    for (std::size_t i = 0; i < given.size(); ++i)
        if (given[i]) stored.V[i] = *given[i];
    // With the right angle at C, a given angle at A or B of 90 degrees or more
    // leaves no triangle: the angle sum would reach 180. Only the angles given
    // now take part; what an earlier calculation left behind does not.
    for (const RightTriangleMeasure angle : {kRightAlpha, kRightBeta})
        if (given[angle] && *given[angle] + 90 >= 180) return RightTriangleOutcome::AngleSum;
    // Tested after the size of each angle, so 95 and 20 degrees report AngleSum and not
    // BothAngles.
    if (given[kRightAlpha] && given[kRightBeta]) return RightTriangleOutcome::BothAngles;
    for (const Case& k : kCases) {
        // Exactly two values are present here, so an entry fits only if its pair is those two, in
        // whichever order they were entered.
        if (!given[k.first] || !given[k.second]) continue;
        try {
            Solver solver{stored};
            k.solve(solver);
            // Kept inside the same try: a fault in the derived measures also ends as NoResult,
            // although all nine stored values are complete by then.
            ComputeRightTriangleMeasures(stored, measures);
        } catch (const MathError&) {
            return RightTriangleOutcome::NoResult;
        }
        return RightTriangleOutcome::Solved;
    }
    return RightTriangleOutcome::NoResult;   // not reached: every pair but the two angles has a case
}

}  // namespace kv
