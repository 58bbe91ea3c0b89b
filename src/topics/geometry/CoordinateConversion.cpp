#include "topics/geometry/CoordinateConversion.h"

#include <cmath>
#include <numbers>

namespace kv {

namespace {

constexpr long double kRad = std::numbers::pi_v<long double> / 180;

long double ArcTanDegrees(long double q) { return std::atan(q) / kRad; }

// tan(angle) * |cos(angle)|: sin with the sign of cos, for an angle whose
// cosine vanishes +1 or -1 as the tangent just below it (positive infinity).
long double SignedTangentPart(long double degrees) {
    const long double s = SinDegrees(degrees), c = CosDegrees(degrees);
    if (c == 0) return std::fabs(s);
    return c > 0 ? s : -s;
}

// cot(angle) * |sin(angle)|: cos with the sign of sin; for an angle whose
// sine vanishes, as the cotangent just below it.
long double SignedCotangentPart(long double degrees) {
    const long double s = SinDegrees(degrees), c = CosDegrees(degrees);
    if (s == 0) return -std::fabs(c);
    return s > 0 ? c : -c;
}

}  // namespace

long double SinDegrees(long double degrees) {
    const long double d = std::fmod(degrees, 360.0L);
    if (d == 0 || d == 180 || d == -180) return 0;
    if (d == 90 || d == -270) return 1;
    if (d == 270 || d == -90) return -1;
    return std::sin(d * kRad);
}

long double CosDegrees(long double degrees) {
    const long double d = std::fmod(degrees, 360.0L);
    if (d == 90 || d == 270 || d == -90 || d == -270) return 0;
    if (d == 0) return 1;
    if (d == 180 || d == -180) return -1;
    return std::cos(d * kRad);
}

FromCartesian ConvertCartesian(const Point3& p) {
    FromCartesian out;
    const long double rho = std::sqrt(p.X * p.X + p.Y * p.Y);
    const long double alpha = p.X != 0 ? ArcTanDegrees(p.Y / p.X) : 0;
    out.Polar = {std::sqrt(p.X * p.X + p.Y * p.Y + p.Z * p.Z), alpha, rho != 0 ? ArcTanDegrees(p.Z / rho) : 0};
    out.Cylindrical = {rho, alpha, p.Z};
    return out;
}

FromPolar ConvertPolar(const PolarCoordinates& p) {
    FromPolar out;
    // x = |r cos(alpha) cos(beta)|, y = tan(alpha) x, z = sqrt(x^2 + y^2) tan(beta)
    const long double flat = std::fabs(p.R * CosDegrees(p.Beta));
    const long double x = flat * std::fabs(CosDegrees(p.Alpha));
    const long double y = flat * SignedTangentPart(p.Alpha);
    const long double z = std::fabs(p.R) * SignedTangentPart(p.Beta);
    out.Cartesian = {x, y, z};
    out.Cylindrical = {std::sqrt(x * x + y * y), x != 0 ? ArcTanDegrees(y / x) : p.Alpha, z};
    return out;
}

FromCylindrical ConvertCylindrical(const CylindricalCoordinates& c) {
    FromCylindrical out;
    long double x = c.R, y = 0;
    if (c.Alpha != 0) {
        // y = |r sin(alpha)|, x = y / tan(alpha)
        y = std::fabs(c.R * SinDegrees(c.Alpha));
        x = std::fabs(c.R) * SignedCotangentPart(c.Alpha);
        out.Y = y;
    }
    out.X = x;
    out.Z = c.Z;
    const long double rho = std::sqrt(x * x + y * y);
    out.Polar = {std::sqrt(x * x + y * y + c.Z * c.Z), x != 0 ? ArcTanDegrees(y / x) : c.Alpha,
                 rho != 0 ? ArcTanDegrees(c.Z / rho) : 0};
    return out;
}

}  // namespace kv
