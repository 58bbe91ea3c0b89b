// The five vector calculators' arithmetic, apart from their windows: the
// vector product, the scalar product of two scaled vectors, the
// parallelepipedal product, the vector projection and the two vector triple
// products of vectors in space.
//
// The inputs are doubles read from decimal texts; sums and products are
// formed in extended precision. Decimal inputs such as 0.1 are not exact in
// binary, so a result that is 0 for the decimal values (collinear or
// orthogonal vectors, coplanar triples) comes out as a tiny residue such as
// 1.4E-17. Every such decision therefore compares with kVectorZeroTolerance
// times the product of the lengths of the vectors involved: a value within
// that bound is taken as exactly 0.
#pragma once
#include <array>
#include <cfloat>

namespace kv {

using Vector3 = std::array<double, 3>;

// The relative bound under which a product of vectors counts as 0: the
// rounding of the decimal inputs and of the extended sums stays below a few
// units of the double precision (2.2E-16) times the lengths' product, and a
// result that is not 0 for the decimal inputs is far above it for every
// input of the calculators' edits but the most lopsided.
inline constexpr long double kVectorZeroTolerance = 64.0L * DBL_EPSILON;

// `value`, or 0 when it lies within kVectorZeroTolerance times `scale`.
long double SnapToZero(long double value, long double scale);

// Length of a vector, in extended precision.
long double VectorLength(const Vector3& v);

struct VectorProductOutcome {
    Vector3 Product{};     // a x b
    double Area = 0;       // |a x b|, the area of the parallelogram of a and b
    double AngleDeg = 0;   // the angle between a and b; 0 when one is the zero vector
};
VectorProductOutcome VectorProductOf(const Vector3& a, const Vector3& b);

struct ScalarProductOutcome {
    double Product = 0;    // (l1·a)·(l2·b)
    double Length1 = 0;    // |l1·a|
    double Length2 = 0;    // |l2·b|
    double AngleDeg = 0;   // the angle between l1·a and l2·b (90 when one of them is 0, 0 when a and b are 0)
};
ScalarProductOutcome ScalarProductOf(double l1, const Vector3& a, double l2, const Vector3& b);

struct ParallelepipedOutcome {
    double Product = 0;    // a·(b x c), with its sign
    double Volume = 0;     // its absolute value
    bool Coplanar = false; // the product is 0 while not all nine components are 0
};
ParallelepipedOutcome ParallelepipedOf(const Vector3& a, const Vector3& b, const Vector3& c);

// The projection of b onto a: (a·b / |a|²)·a, the zero vector when a is.
Vector3 ProjectionOf(const Vector3& b, const Vector3& a);

struct TripleProductsOutcome {
    Vector3 First{};    // (a x b) x c
    Vector3 Second{};   // (a x c) x b
};
TripleProductsOutcome TripleProductsOf(const Vector3& a, const Vector3& b, const Vector3& c);

}  // namespace kv

#include <QString>

namespace kv {

// The result texts of the calculators, with the program's decimal separator.
// General: rounded half up to `precision` significant digits, trailing zeros
// dropped, "0" for a value that rounds to 0; fixed notation while the value
// has from -3 to `precision` digits before the point (0.00012 has -3),
// otherwise a mantissa and "E" with the exponent padded to `expDigits`
// digits when that is at most 4 (2E12, 5E-5, 1.235E0004).
QString GeneralResultText(long double value, int precision, int expDigits);
// Fixed: exactly `decimals` decimals (63.000, -36.000, no sign for a value
// that rounds to 0); a value with more than `precision` digits before the
// point is written as GeneralResultText(value, precision, decimals) (2E009).
QString FixedResultText(long double value, int precision, int decimals);

}  // namespace kv
