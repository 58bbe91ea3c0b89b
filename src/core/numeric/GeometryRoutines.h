// Small geometry and combinatorics routines shared by the space-geometry,
// triangle and probability windows and the point reflections of both
// constructions. The plane and triangle routines deliver their results in the
// globals below, which the callers read right after.
#pragma once
#include <array>
#include <cstdint>
#include <span>

namespace kv {

inline constinit double CommonPointX = 0, CommonPointY = 0, CommonPointZ = 0;  // found by PlanesCommonPoint
inline constinit long double IncentreX = 0, IncentreY = 0;                     // found by TriangleCircleCentres
inline constinit long double CircumcentreX = 0, CircumcentreY = 0;

// V = (a1, a2, a3, b1, b2, b3): true when the cross product of a and b has a
// length other than exactly 0.
bool VectorsNotParallel(const std::array<double, 6>& V);

// False when every value is exactly 0.
bool AnyNonZero(std::span<const double> Values);

// The reflection of one coordinate v in the coordinate c of a reflection
// point, c - (v - c): the point reflections of the plane and of the space
// construction map each coordinate by it.
double ReflectCoordinate(double v, double c);

// N over K as the quotient of the two products (N-K+1)...N and 1...K, formed in
// extended precision; 1 for K = 0, 0 for K > N >= 0.
long double BinomialCoefficient(std::int32_t N, std::int32_t K);

// One point of the line common to the planes A1 x + B1 y + C1 z + D1 = 0 and
// A2 x + B2 y + C2 z + D2 = 0, tried with z = 0, then x = 0, then y = 0. True
// and the point in CommonPointX/Y/Z when one of the three applies; false and
// the point unchanged otherwise.
bool PlanesCommonPoint(double A1, double B1, double C1, double A2, double B2, double C2, double D1,
                       double D2);

// Incentre and circumcentre of the triangle (X1, Y1), (X2, Y2), (X3, Y3) into
// IncentreX/Y and CircumcentreX/Y. Collinear vertices give values that are not
// finite.
void TriangleCircleCentres(long double X1, long double Y1, long double X2, long double Y2,
                           long double X3, long double Y3);

}  // namespace kv
