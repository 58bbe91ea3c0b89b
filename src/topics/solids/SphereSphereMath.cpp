/*
 * Computes the intersection circle of two spheres from the texts of their edits and words the
 * results for display. IntersectSpheres subtracts the sphere equations to get the plane, drops a
 * perpendicular from the first centre to it and applies Pythagoras for the radius. Conversion and
 * arithmetic errors end in one outcome without a cut.
 */
#include "topics/solids/SphereSphereMath.h"

#include "core/forms/NumberFieldText.h"
#include "core/formula/FormulaText.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

QString F(long double v) { return FormatResultNumber(true, v); }

long double Read(const QString& text) { return StrToFloat(StripBlanks(text)); }

QString Term(double v, const char* axis) {
    const QString number = F(v);
    // A term whose number is the rounding noise of a zero (the plane of a
    // sphere through four points) shows as 0 and is dropped as a zero term is.
    if (number == u"0") return {};
    const QString t = number + QStringLiteral(" *") + QLatin1String(axis) + QStringLiteral(" ");
    // Only a positive number needs a sign added; a negative one brings its own minus.
    if (v > 0) return QStringLiteral(" + ") + t;
    if (v < 0) return t;
    return {};
}

}  // namespace

QString SphereCutPlaneText(double A, double B, double C, double D) {
    return F(A) + QStringLiteral(" *X ") + Term(B, "Y") + Term(C, "Z") + QStringLiteral(" = ") + F(D);
}

// The plane comes from the texts, but the foot and radius from M1 and R1, so both must describe
// the same sphere 1.
SphereSphereOutcome IntersectSpheres(const SphereSphereTexts& t, const SphereTriple& M1, long double R1,
                                     bool FourPointForm) {
    SphereSphereOutcome out;
    try {
        const long double x1 = Read(t.X1), y1 = Read(t.Y1), z1 = Read(t.Z1), v1 = Read(t.V1);
        const long double x2 = Read(t.X2), y2 = Read(t.Y2), z2 = Read(t.Z2), v2 = Read(t.V2);
        // the terms of the two sphere equations x^2 + y^2 + z^2 - 2 X x - 2 Y y - 2 Z z + c = 0
        const double ax1 = static_cast<double>(-2 * x1), by1 = static_cast<double>(-2 * y1),
                     cz1 = static_cast<double>(-2 * z1);
        const double c1 = static_cast<double>(x1 * x1 + y1 * y1 + z1 * z1 - v1);
        const double ax2 = static_cast<double>(-2 * x2), by2 = static_cast<double>(-2 * y2),
                     cz2 = static_cast<double>(-2 * z2);
        const double c2 = static_cast<double>(x2 * x2 + y2 * y2 + z2 * z2 - v2);
        const double a = -(ax2 - ax1), b = -(by2 - by1), c = -(cz2 - cz1), d = c2 - c1;
        out.A = a;
        out.B = b;
        out.C = c;
        out.D = d;
        out.PlaneText = SphereCutPlaneText(a, b, c, d);
        // a point P0 of the plane and two directions in it, by cases
        SphereTriple p0, e1, e2;
        // Each case divides by a coefficient known not to be zero. If all three are zero the
        // centres coincide, and the division by b in the last case leads to the outcome without a
        // cut.
        if (a != 0) {
            p0 = {CheckedDiv(d, a), 0, 0};
            e1 = {-CheckedDiv(b, a), 1, 0};
            e2 = {-CheckedDiv(c, a), 0, 1};
        } else if (c != 0) {
            p0 = {0, 0, CheckedDiv(d, c)};
            e1 = {1, 0, -CheckedDiv(a, c)};
            e2 = {0, 1, -CheckedDiv(b, c)};
        } else {
            p0 = {0, CheckedDiv(d, b), 0};
            e1 = {1, -CheckedDiv(a, b), 0};
            e2 = {0, -CheckedDiv(c, b), 1};
        }
        // The cross product is a multiple of (a, b, c). For -2x + 4y + 2z = -29 the directions are
        // (2, 1, 0) and (1, 0, 1), giving n = (1, -2, -1).
        const SphereTriple n = {e1.Y * e2.Z - e1.Z * e2.Y, e1.Z * e2.X - e1.X * e2.Z, e1.X * e2.Y - e1.Y * e2.X};
        const long double lambda =
            CheckedDiv(n.X * (p0.X - M1.X) + n.Y * (p0.Y - M1.Y) + n.Z * (p0.Z - M1.Z), n.X * n.X + n.Y * n.Y + n.Z * n.Z);
        out.Foot = {M1.X + lambda * n.X, M1.Y + lambda * n.Y, M1.Z + lambda * n.Z};
        out.CentreText = QStringLiteral("(") + F(out.Foot.X) + QStringLiteral("/") + F(out.Foot.Y) + QStringLiteral("/") +
                         F(out.Foot.Z) + QStringLiteral(")");
        const long double dx = M1.X - out.Foot.X, dy = M1.Y - out.Foot.Y, dz = M1.Z - out.Foot.Z;
        const long double dist2 = dx * dx + dy * dy + dz * dz;
        // R1 is squared only for four points, as the normal form already holds r squared. With r
        // squared 3 and dist2 5.04 the radicand is negative, so there is no cut.
        out.Radius = CheckedSqrt(FourPointForm ? R1 * R1 - dist2 : R1 - dist2);
        out.RadiusText = F(out.Radius);
        out.Cut = true;
    } catch (const ConvertError&) {
        out.Cut = false;
    } catch (const MathError&) {
        // Foot and CentreText may already be filled at this point, so Cut decides whether they
        // count.
        out.Cut = false;
    }
    return out;
}

}  // namespace kv
