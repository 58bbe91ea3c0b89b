/*
 * Computes the measures of the quadrilateral and turns them into text lines. Lengths come first,
 * since the angles are built from sides and diagonals and the area needs both the sides and two of
 * the angles. Results that cannot be computed fall back to the values passed in as the previous
 * state, so nothing is remembered here between calls.
 */
#include "topics/geometry/graph-topics/MouseQuadrilateralMath.h"

#include <QString>
#include <cmath>
#include <numbers>

#include "core/formula/FormulaEngine.h"
#include "core/formula/FormulaText.h"

namespace kv {

namespace {

constexpr long double kDegrees = 180 / std::numbers::pi_v<long double>;

long double Distance(QuadrilateralCorner p, QuadrilateralCorner q) { return std::hypot(q.x - p.x, q.y - p.y); }

// The angle between the sides s1 and s2 facing the length opposite, by the
// law of cosines; false when a side is 0 and the quotient has no value.
bool AngleOf(long double s1, long double s2, long double opposite, long double& degrees) {
    // With the sides 3 and 4 and the opposite length 5 the quotient is (9 + 16 - 25) / 24 = 0,
    // which gives 90 degrees. On failure the output is left untouched, which the caller relies on.
    const long double divisor = 2 * s1 * s2;
    if (divisor == 0) return false;
    degrees = ClampedArcCos((s1 * s1 + s2 * s2 - opposite * opposite) / divisor) * kDegrees;
    return true;
}

QString Fixed(long double v) { return FixedText(v, 12, 3); }

QString CoordinateText(QuadrilateralCorner p) { return Fixed(p.x) + QStringLiteral(" / ") + Fixed(p.y); }

}  // namespace

MouseQuadrilateral ComputeMouseQuadrilateral(QuadrilateralCorner A, QuadrilateralCorner B, QuadrilateralCorner C,
                                             QuadrilateralCorner D, const QuadrilateralCarry& previous) {
    MouseQuadrilateral q;
    q.A = A;
    q.B = B;
    q.C = C;
    q.D = D;
    q.AB = Distance(A, B);
    q.BC = Distance(B, C);
    q.CD = Distance(C, D);
    q.DA = Distance(D, A);
    q.E = Distance(A, C);
    q.F = Distance(B, D);
    // The carried angles go in before the loop, which overwrites through the pointers only those
    // it can compute.
    q.Alpha = previous.Alpha;
    q.Beta = previous.Beta;
    q.Gamma = previous.Gamma;
    q.Delta = previous.Delta;
    const struct {
        long double s1, s2, opposite;
        long double* angle;
    } angles[] = {{q.AB, q.DA, q.F, &q.Alpha},
                  {q.AB, q.BC, q.E, &q.Beta},
                  {q.BC, q.CD, q.F, &q.Gamma},
                  {q.CD, q.DA, q.E, &q.Delta}};
    // If C and D coincide, CD is 0: alpha and beta are new, while gamma and delta stay carried.
    for (const auto& a : angles) {
        if (!AngleOf(a.s1, a.s2, a.opposite, *a.angle)) break;
    }

    const long double s = (q.AB + q.BC + q.CD + q.DA) / 2;
    // Half the sum of two opposite angles, turned back into radians for the cosine; carried angles
    // enter here too.
    const long double half = (q.Alpha + q.Gamma) / 2 / kDegrees;
    // For a unit square s is 2, the product of the differences is 1 and the cosine of 90 degrees
    // removes the second term, so the area is 1.
    const long double radicand = (s - q.AB) * (s - q.BC) * (s - q.CD) * (s - q.DA) -
                                 q.AB * q.BC * q.CD * q.DA * std::cos(half) * std::cos(half);
    q.Area = radicand < 0 ? previous.Area : std::sqrt(radicand);
    return q;
}

// The side letters are shifted against the corner pairs: a is BC, b is CD, c is DA and d is AB, so
// the side lines begin with BC.
QStringList MouseQuadrilateralValueLines(const MouseQuadrilateral& q) {
    const QString degrees = QStringLiteral(" \u00B0");
    return {
        QStringLiteral("Point A (") + CoordinateText(q.A) + u')',
        QStringLiteral("Point B (") + CoordinateText(q.B) + u')',
        QStringLiteral("Point C (") + CoordinateText(q.C) + u')',
        QStringLiteral("Point D (") + CoordinateText(q.D) + u')',
        QStringLiteral("Side a = ") + Fixed(q.BC),
        QStringLiteral("Side b = ") + Fixed(q.CD),
        QStringLiteral("Side c = ") + Fixed(q.DA),
        QStringLiteral("Side d = ") + Fixed(q.AB),
        QStringLiteral("Angle BAD = ") + Fixed(q.Alpha) + degrees,
        QStringLiteral("Angle ABC = ") + Fixed(q.Beta) + degrees,
        QStringLiteral("Angle BCD = ") + Fixed(q.Gamma) + degrees,
        QStringLiteral("Angle ADC = ") + Fixed(q.Delta) + degrees,
        QStringLiteral("Diagonal e = ") + Fixed(q.E),
        QStringLiteral("Diagonal f = ") + Fixed(q.F),
        QStringLiteral("Sum of interior angles = ") + Fixed(q.Alpha + q.Beta + q.Gamma + q.Delta) + degrees,
        QStringLiteral("Area A = ") + Fixed(q.Area) + QStringLiteral(" SU"),
    };
}

}  // namespace kv
