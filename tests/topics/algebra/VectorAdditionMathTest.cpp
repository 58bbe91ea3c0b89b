// Numerical vector addition against hand computation: the two examples of
// the window with both operators and the lengths (sqrt(9) = 3, sqrt(19),
// sqrt(30), sqrt(49) = 7, sqrt(1369) = 37).
#include <gtest/gtest.h>

#include <cmath>

#include "topics/algebra/VectorAdditionMath.h"

namespace kv {
namespace {

TEST(VectorAdditionMath, CombinationsAndLengths) {
    const struct {
        long double L1;
        SpaceVector A;
        long double L2;
        SpaceVector B;
        bool Subtract;
        SpaceVector C;
        // The lengths of A and B leave out the factors: in the second row LengthA is sqrt(25 + 1 +
        // 36) = sqrt(62), although L1 is 5.
        double LengthA, LengthB, LengthC;
    } cases[] = {
        {1, {-1, 2, 2}, 1, {-1, 3, -3}, false, {-2, 5, -1}, 3, std::sqrt(19.0), std::sqrt(30.0)},
        {5, {5, -1, 6}, 1, {3, 2, -6}, false, {28, -3, 24}, std::sqrt(62.0), 7, 37},
        {5, {5, -1, 6}, 1, {3, 2, -6}, true, {22, -7, 36}, std::sqrt(62.0), 7, std::sqrt(1829.0)},
        {5, {28, -3, 24}, 1, {3, 2, -6}, false, {143, -13, 114}, 37, 7, std::sqrt(33614.0)},
        {0.5L, {0, 0, 0}, -2, {0.25L, 0, 1}, false, {-0.5L, 0, -2}, 0, std::sqrt(1.0625), std::sqrt(4.25)},
    };
    for (const auto& c : cases) {
        const VectorAdditionOutcome out = AddVectors(c.L1, c.A, c.L2, c.B, c.Subtract);
        // Exact comparison works because the inputs are integers or binary fractions such as 0.25;
        // the lengths include irrational roots and need a tolerance.
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(out.C[i], c.C[i]) << i;
        EXPECT_NEAR(static_cast<double>(out.LengthA), c.LengthA, 1e-12);
        EXPECT_NEAR(static_cast<double>(out.LengthB), c.LengthB, 1e-12);
        EXPECT_NEAR(static_cast<double>(out.LengthC), c.LengthC, 1e-12);
    }
}

}  // namespace
}  // namespace kv
