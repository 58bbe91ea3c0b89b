// The coordinate section of "Coordinate systems - Euler's triangle" without
// its controls: a point of space between Cartesian (x, y, z), polar (r,
// alpha, beta: alpha in the x-y plane from the x axis, beta the elevation
// above that plane) and cylindrical (r, alpha, z) coordinates. Angles in
// degrees. A direction alpha comes out as 0 <= alpha < 360, the elevation
// beta as -90 <= beta <= 90; on the z axis the direction stays as given (0
// from Cartesian coordinates).
#pragma once

namespace kv {

struct Point3 {
    long double X = 0, Y = 0, Z = 0;
};
struct PolarCoordinates {
    long double R = 0, Alpha = 0, Beta = 0;
};
struct CylindricalCoordinates {
    long double R = 0, Alpha = 0, Z = 0;
};

// The sine and cosine of an angle in degrees, exact at the multiples of 90.
long double SinDegrees(long double degrees);
long double CosDegrees(long double degrees);

// Cartesian given: the polar and the cylindrical row.
struct FromCartesian {
    PolarCoordinates Polar;
    CylindricalCoordinates Cylindrical;
};
FromCartesian ConvertCartesian(const Point3& p);

// Polar given: the Cartesian point and the cylindrical row.
struct FromPolar {
    Point3 Cartesian;
    CylindricalCoordinates Cylindrical;
};
FromPolar ConvertPolar(const PolarCoordinates& p);

// Cylindrical given: the Cartesian point and the polar row.
struct FromCylindrical {
    long double X = 0, Y = 0, Z = 0;
    PolarCoordinates Polar;
};
FromCylindrical ConvertCylindrical(const CylindricalCoordinates& c);

}  // namespace kv
