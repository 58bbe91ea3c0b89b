/*
 * Converts one point between three coordinate systems, working in degrees throughout. Polar and
 * cylindrical input is first turned into x, y, z with SinDegrees and CosDegrees, and the other row
 * is then measured back from that point, so off the z axis a negative radius or an alpha beyond
 * 360 comes out in the normal range. No state is kept between calls.
 */
#include "topics/geometry/CoordinateConversion.h"

#include <cmath>
#include <numbers>

namespace kv {

namespace {

constexpr long double kRad = std::numbers::pi_v<long double> / 180;

// The direction of (x, y) from the x axis in degrees, 0 <= angle < 360.
long double DirectionDegrees(long double y, long double x) {
    long double a = std::atan2(y, x) / kRad;
    // atan2 gives -180..180, so directions below the x axis are lifted: -90 becomes 270.
    if (a < 0) a += 360;
    // A tiny negative angle plus 360 can round to exactly 360, which must read as 0.
    return a >= 360 ? 0 : a;
}

// The elevation of a point above the x-y plane, -90..90 degrees; 0 at the origin.
long double ElevationDegrees(long double z, long double flat) {
    return z == 0 && flat == 0 ? 0 : std::atan2(z, flat) / kRad;
}

}  // namespace

long double SinDegrees(long double degrees) {
    // fmod keeps the sign of its input, hence the negative cases below: -450 leaves -90 and gives
    // -1.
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
    const long double alpha = rho != 0 ? DirectionDegrees(p.Y, p.X) : 0;
    out.Polar = {std::sqrt(p.X * p.X + p.Y * p.Y + p.Z * p.Z), alpha, ElevationDegrees(p.Z, rho)};
    out.Cylindrical = {rho, alpha, p.Z};
    return out;
}

FromPolar ConvertPolar(const PolarCoordinates& p) {
    FromPolar out;
    // At beta = 90 CosDegrees gives an exact 0, so rho below is 0 and alpha is kept.
    const long double flat = p.R * CosDegrees(p.Beta);
    const long double x = flat * CosDegrees(p.Alpha), y = flat * SinDegrees(p.Alpha);
    out.Cartesian = {x, y, p.R * SinDegrees(p.Beta)};
    // On the z axis every direction is the same point: the given one stays.
    const long double rho = std::sqrt(x * x + y * y);
    out.Cylindrical = {rho, rho != 0 ? DirectionDegrees(y, x) : p.Alpha, out.Cartesian.Z};
    return out;
}

FromCylindrical ConvertCylindrical(const CylindricalCoordinates& c) {
    FromCylindrical out;
    out.X = c.R * CosDegrees(c.Alpha);
    out.Y = c.R * SinDegrees(c.Alpha);
    out.Z = c.Z;
    const long double rho = std::sqrt(out.X * out.X + out.Y * out.Y);
    out.Polar = {std::sqrt(rho * rho + c.Z * c.Z), rho != 0 ? DirectionDegrees(out.Y, out.X) : c.Alpha,
                 ElevationDegrees(c.Z, rho)};
    return out;
}

}  // namespace kv
