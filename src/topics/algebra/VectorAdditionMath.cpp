/*
 * Forms the sum or difference of two scaled space vectors component by component, then measures a,
 * b and the result with one shared Euclidean length.
 */
#include "topics/algebra/VectorAdditionMath.h"

#include <cmath>

namespace kv {

namespace {

long double Length(const SpaceVector& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

}  // namespace

VectorAdditionOutcome AddVectors(long double l1, const SpaceVector& a, long double l2, const SpaceVector& b,
                                 bool subtract) {
    VectorAdditionOutcome out;
    for (std::size_t i = 0; i < 3; ++i) out.C[i] = subtract ? l1 * a[i] - l2 * b[i] : l1 * a[i] + l2 * b[i];
    // Measured without the factors: a = (3, 4, 0) with l1 = 2 gives 5, not 10.
    out.LengthA = Length(a);
    out.LengthB = Length(b);
    out.LengthC = Length(out.C);
    return out;
}

}  // namespace kv
