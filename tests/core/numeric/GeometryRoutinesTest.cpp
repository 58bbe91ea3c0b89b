/*
 * Checks vector tests, binomial coefficients, the common point of two planes and the centres of a
 * triangle's circles against values worked out by hand. The vector and binomial functions return
 * their results, whereas the plane and triangle routines leave theirs in global variables that the
 * next call can overwrite. The tests therefore read those globals right after the call, and the
 * plane tests first fill them with marker values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/numeric/GeometryRoutines.h"

namespace kv {
namespace {

TEST(VectorTests, ParallelAndZeroVectors) {
    // The six numbers are two vectors of three, one after the other; here the second is twice the
    // first.
    EXPECT_FALSE(VectorsNotParallel({1, 2, 3, 2, 4, 6}));
    EXPECT_FALSE(VectorsNotParallel({1, 2, 3, -0.5, -1, -1.5}));
    // A zero vector counts as parallel to the other one, so a true result also means that neither
    // vector is zero.
    EXPECT_FALSE(VectorsNotParallel({0, 0, 0, 1, 2, 3}));
    EXPECT_TRUE(VectorsNotParallel({1, 0, 0, 0, 1, 0}));
    EXPECT_TRUE(VectorsNotParallel({0, 0, 1, 1, 0, 0}));

    const std::vector<double> zero{0, 0, 0};
    const std::vector<double> last{0, 0, -1e-300};
    EXPECT_FALSE(AnyNonZero(zero));
    // There is no tolerance: even -1e-300 in the last component counts as non-zero.
    EXPECT_TRUE(AnyNonZero(last));
    EXPECT_FALSE(AnyNonZero({}));
}

TEST(BinomialCoefficient, ProductsOfTheTwoRanges) {
    // Covers the edges: k = 0 and n = k give 1, and k > n gives 0, as for 3 over 5.
    const struct {
        int n, k;
        long double expected;
    } cases[] = {{5, 2, 10}, {5, 0, 1}, {3, 5, 0}, {0, 0, 1}, {10, 10, 1}, {49, 6, 13983816}, {1, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " over " << c.k);
        EXPECT_NEAR(static_cast<double>(BinomialCoefficient(c.n, c.k)), static_cast<double>(c.expected), 1e-6);
    }
}

TEST(PlanesCommonPoint, FindsAPointOnBothPlanes) {
    const struct {
        const char* name;
        double a1, b1, c1, a2, b2, c2, d1, d2;
        double x, y, z;
    } cases[] = {
        // z = 0 applies first: den = -5.
        {"z = 0", 1, 2, 1, 2, -1, 1, -4, -3, 2, 1, 0},
        // The planes meet in y = 0, x + z = 1; the case z = 0 gives (1, 0, 0).
        {"common line in y = 0", 1, 1, 1, 1, -1, 1, -1, -1, 1, 0, 0},
        // z = 0 has no solution (the traces in z = 0 are parallel); x = 0 applies.
        {"x = 0", 1, 1, 1, 1, 1, 2, -1, -3, 0, -1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // 99 is no expected coordinate, so a value left over from the previous case cannot pass.
        CommonPointX = CommonPointY = CommonPointZ = 99;
        // A plane is a*x + b*y + c*z + d = 0, and both d values come last in the call. A false
        // result ends the test here, since the coordinates would mean nothing.
        ASSERT_TRUE(PlanesCommonPoint(c.a1, c.b1, c.c1, c.a2, c.b2, c.c2, c.d1, c.d2));
        EXPECT_DOUBLE_EQ(CommonPointX, c.x);
        EXPECT_DOUBLE_EQ(CommonPointY, c.y);
        EXPECT_DOUBLE_EQ(CommonPointZ, c.z);
        // Puts the expected point into both plane equations, which guards the table itself: in the
        // first case 2 + 2*1 + 0 - 4 = 0.
        EXPECT_NEAR(c.a1 * c.x + c.b1 * c.y + c.c1 * c.z + c.d1, 0, 1e-12);
        EXPECT_NEAR(c.a2 * c.x + c.b2 * c.y + c.c2 * c.z + c.d2, 0, 1e-12);
    }
}

TEST(PlanesCommonPoint, ParallelPlanesAndZeroCoefficientsGiveNoPoint) {
    const struct {
        const char* name;
        double a1, b1, c1, a2, b2, c2, d1, d2;
    } cases[] = {
        {"parallel", 1, 2, 3, 2, 4, 6, -1, 5},
        {"identical", 1, 1, 1, 1, 1, 1, -1, -1},
        // z = 1 and x = 0 meet, but every case would divide by a zero coefficient.
        {"zero divisors", 0, 0, 1, 1, 0, 0, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Three different markers show that a refused pair of planes leaves the earlier point
        // untouched.
        CommonPointX = 7;
        CommonPointY = 8;
        CommonPointZ = 9;
        EXPECT_FALSE(PlanesCommonPoint(c.a1, c.b1, c.c1, c.a2, c.b2, c.c2, c.d1, c.d2));
        EXPECT_EQ(CommonPointX, 7);
        EXPECT_EQ(CommonPointY, 8);
        EXPECT_EQ(CommonPointZ, 9);
    }
}

TEST(TriangleCircleCentres, IncentreAndCircumcentre) {
    // In the 3-4-5 triangle the inradius is (3 + 4 - 5) / 2 = 1, hence the incentre (1, 1), and
    // the circumcentre is the middle of the hypotenuse, (2, 1.5). The tolerance is kept per case
    // because some expected values are rounded decimals.
    const struct {
        const char* name;
        long double x1, y1, x2, y2, x3, y3;
        double inX, inY, circX, circY, tolerance;
    } cases[] = {
        {"right angle at the origin", 0, 0, 4, 0, 0, 3, 1, 1, 2, 1.5, 1e-12},
        {"general", 1, 2, 7, 3, 4, 8, 4.14133, 4.32010, 3.68182, 4.40909, 1e-5},
        // A horizontal side P2 P3 makes a vertical bisector: slope 1e10.
        {"horizontal side", 0, 0, 6, 4, 0, 4, 1.394449, 2.605551, 3, 2, 1e-6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TriangleCircleCentres(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3);
        EXPECT_NEAR(static_cast<double>(IncentreX), c.inX, c.tolerance);
        EXPECT_NEAR(static_cast<double>(IncentreY), c.inY, c.tolerance);
        EXPECT_NEAR(static_cast<double>(CircumcentreX), c.circX, c.tolerance);
        EXPECT_NEAR(static_cast<double>(CircumcentreY), c.circY, c.tolerance);
    }
}

TEST(TriangleCircleCentres, CollinearVerticesGiveNoFiniteCentreAndNoFault) {
    TriangleCircleCentres(0, 0, 1, 1, 2, 2);
    // It is enough that one of the two x values is infinite or NaN; the test does not fix which
    // one.
    EXPECT_FALSE(std::isfinite(static_cast<double>(IncentreX)) && std::isfinite(static_cast<double>(CircumcentreX)));
}

}  // namespace
}  // namespace kv
