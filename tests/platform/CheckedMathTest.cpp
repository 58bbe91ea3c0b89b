/*
 * Checks that division, square root, logarithm and the finiteness test hand ordinary results
 * through and turn numeric faults into exceptions of the matching kind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/base/CheckedMath.h"
#include "platform/base/Error.h"

namespace kv {
namespace {

TEST(CheckedMath, ResultsPassThrough) {
    EXPECT_EQ(CheckedDiv(6, 3), 2);
    EXPECT_EQ(CheckedSqrt(9), 3);
    EXPECT_EQ(CheckedLn(1), 0);
    EXPECT_EQ(CheckFinite(-1.5L), -1.5L);
}

TEST(CheckedMath, FaultsThrowTheirKind) {
    const long double inf = std::numeric_limits<long double>::infinity();
    EXPECT_THROW(CheckedDiv(1, 0), ZeroDivideError);
    EXPECT_THROW(CheckedDiv(0, 0), InvalidOpError);
    // Both operands fit an 80-bit extended, but the quotient 1E8000 does not.
    EXPECT_THROW(CheckedDiv(1e4000L, 1e-4000L), OverflowError);
    EXPECT_THROW(CheckedSqrt(-1), InvalidOpError);
    // The logarithm has a pole at 0, hence the same kind as 1 / 0.
    EXPECT_THROW(CheckedLn(0), ZeroDivideError);
    EXPECT_THROW(CheckedLn(-1), InvalidOpError);
    EXPECT_THROW(CheckFinite(inf), OverflowError);
    EXPECT_THROW(CheckFinite(std::nanl("")), InvalidOpError);
    // All of them are math errors that one handler can catch.
    EXPECT_THROW(CheckedDiv(1, 0), MathError);
}

}  // namespace
}  // namespace kv
