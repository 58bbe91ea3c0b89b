// Numerical vector addition: the linear combination of two vectors of space
// with factors, added or subtracted, and the lengths of the three vectors.
// Widget-free.
#pragma once
#include <array>

namespace kv {

using SpaceVector = std::array<long double, 3>;

struct VectorAdditionOutcome {
    SpaceVector C{};
    long double LengthA = 0, LengthB = 0, LengthC = 0;
};

// c = l1 * a + l2 * b, or c = l1 * a - l2 * b when `subtract`.
VectorAdditionOutcome AddVectors(long double l1, const SpaceVector& a, long double l2, const SpaceVector& b,
                                 bool subtract);

}  // namespace kv
