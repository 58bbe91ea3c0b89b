// The ellipse from any pair of its measures and the regular polygon from its
// corner count and circumradius, without the window.
#include <gtest/gtest.h>

#include "topics/geometry/EllipsePolygonMath.h"

namespace kv {
namespace {

// The ellipse with a = 10, b = 5.
constexpr double kA = 10, kB = 5, kE = 8.660254037844387, kEps = 0.8660254037844387, kP = 2.5,
                 kArea = 157.07963267948966, kPerimeter = 48.3984155664137;
// The position in this array is the index of the measure, so the order has to follow
// EllipseMeasure. The values belong together: e = sqrt(100 - 25), eps = e / 10, p = 25 / 10 and
// the area is pi * 10 * 5. The perimeter is missing because it is only a result, not an input.
constexpr double kReference[kEllipseMeasureCount] = {kA, kB, kE, kEps, kP, kArea};

// The inner loop starts at first + 1, so each unordered pair runs once and no measure is paired
// with itself.
TEST(EllipseSolver, EveryPairGivesTheSameEllipse) {
    for (int first = 0; first < kEllipseMeasureCount; ++first) {
        for (int second = first + 1; second < kEllipseMeasureCount; ++second) {
            SCOPED_TRACE(testing::Message() << "given " << first << " and " << second);
            std::array<bool, kEllipseMeasureCount> given{};
            given[first] = given[second] = true;
            EllipseMeasures v;
            // The inputs go in by index and the results are read by field name, so an index that
            // led to the wrong field would fail here too.
            v[static_cast<EllipseMeasure>(first)] = kReference[first];
            v[static_cast<EllipseMeasure>(second)] = kReference[second];
            ASSERT_EQ(SolveEllipse(given, v), EllipseOutcome::Solved);
            EXPECT_NEAR(v.A, kA, 1e-9);
            EXPECT_NEAR(v.B, kB, 1e-9);
            EXPECT_NEAR(v.LinearEcc, kE, 1e-9);
            EXPECT_NEAR(v.NumericEcc, kEps, 1e-12);
            EXPECT_NEAR(v.HalfParameter, kP, 1e-9);
            EXPECT_NEAR(v.Area, kArea, 1e-8);
            EXPECT_NEAR(v.Perimeter, kPerimeter, 1e-9);
        }
    }
}

// For a = 8, b = 3: e = sqrt(64 - 9), p = 9 / 8 and the area is 24 pi. The circle is the limit a =
// b, which must be solved and not refused.
TEST(EllipseSolver, NumericExampleAndCircle) {
    struct Case {
        double a, b, e, eps, p, area, perimeter;
    };
    constexpr Case kCases[] = {
        {8, 3, 7.416198487095663, 0.9270248108869579, 1.125, 75.39822368615503, 36.258763826560084},
        {5, 5, 0, 0, 5, 78.53981633974483, 31.41592653589793},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.a);
        EllipseMeasures v{c.a, c.b};
        ASSERT_EQ(SolveEllipse({true, true}, v), EllipseOutcome::Solved);
        // EXPECT_DOUBLE_EQ allows only a few units in the last place. For the circle's expected 0
        // that leaves practically no room, so a rounding residue such as 1e-17 would fail.
        EXPECT_DOUBLE_EQ(v.LinearEcc, c.e);
        EXPECT_DOUBLE_EQ(v.NumericEcc, c.eps);
        EXPECT_DOUBLE_EQ(v.HalfParameter, c.p);
        EXPECT_DOUBLE_EQ(v.Area, c.area);
        EXPECT_DOUBLE_EQ(v.Perimeter, c.perimeter);
    }
}

// All of a, b and e are flagged as given, with an e of 1 that contradicts a and b. The pair (a, b)
// wins and e becomes sqrt(75).
TEST(EllipseSolver, FirstFilledPairDecidesAndTheThirdValueIsOverwritten) {
    EllipseMeasures v{kA, kB, 1.0};
    ASSERT_EQ(SolveEllipse({true, true, true}, v), EllipseOutcome::Solved);
    EXPECT_NEAR(v.LinearEcc, kE, 1e-12);
}

// A given numeric eccentricity of 1 or more is NotAnEllipse; inputs that fail only during the
// calculation are NoResult. An eccentricity of 0 beside e = 3 therefore belongs to the second
// group.
TEST(EllipseSolver, RefusedEllipses) {
    using enum EllipseMeasure;
    struct Case {
        EllipseMeasure first, second;
        double x, y;
        EllipseOutcome outcome;
    };
    // Each NoResult row breaks a >= b or divides by zero. With b = 2 and p = 5, a = 4 / 5 is below
    // b; with a = 1 and area 10, b = 10 / pi is above a.
    constexpr Case kCases[] = {
        {kEllipseHalfAxisA, kEllipseHalfAxisB, 3, 8, EllipseOutcome::NoResult},           // minor axis larger
        {kEllipseHalfAxisA, kEllipseLinearEcc, 3, 5, EllipseOutcome::NoResult},           // e > a
        {kEllipseHalfAxisA, kEllipseNumericEcc, 5, 1.2, EllipseOutcome::NotAnEllipse},
        {kEllipseHalfAxisA, kEllipseHalfParameter, 2, 5, EllipseOutcome::NoResult},       // p > a
        {kEllipseHalfAxisA, kEllipseArea, 1, 10, EllipseOutcome::NoResult},               // A > pi a^2
        {kEllipseHalfAxisB, kEllipseNumericEcc, 5, 1, EllipseOutcome::NotAnEllipse},
        {kEllipseHalfAxisB, kEllipseHalfParameter, 2, 5, EllipseOutcome::NoResult},       // p > b
        {kEllipseHalfAxisB, kEllipseArea, 2, 5, EllipseOutcome::NoResult},                // A < pi b^2
        {kEllipseLinearEcc, kEllipseNumericEcc, 3, 1.5, EllipseOutcome::NotAnEllipse},
        {kEllipseLinearEcc, kEllipseNumericEcc, 3, 0, EllipseOutcome::NoResult},          // a = e / 0
        {kEllipseNumericEcc, kEllipseHalfParameter, 1, 2, EllipseOutcome::NotAnEllipse},
        {kEllipseNumericEcc, kEllipseArea, 2, 5, EllipseOutcome::NotAnEllipse},
        {kEllipseHalfParameter, kEllipseArea, 2, 5, EllipseOutcome::NoResult},            // A < pi p^2
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << int(c.first) << " " << c.x << ", " << int(c.second) << " " << c.y);
        std::array<bool, kEllipseMeasureCount> given{};
        given[c.first] = given[c.second] = true;
        EllipseMeasures v;
        v[c.first] = c.x;
        v[c.second] = c.y;
        // A starting value other than 0 lets the check below tell an untouched field from one that
        // was reset.
        v.Perimeter = 7;
        EXPECT_EQ(SolveEllipse(given, v), c.outcome);
        EXPECT_EQ(v.Perimeter, 7);   // no perimeter for a refused ellipse
    }
}

TEST(EllipseSolver, ValuesBeforeAFaultKeepTheirNewValues) {
    // a = 2, p = 5: b = sqrt(10) is stored, then e = sqrt(4 - 10) fails.
    EllipseMeasures v{2, 0, 0.5, 0.25, 5, 1};
    EXPECT_EQ(SolveEllipse({true, false, false, false, true, false}, v), EllipseOutcome::NoResult);
    EXPECT_DOUBLE_EQ(v.B, 3.1622776601683795);
    // The calculation stops at the failing root, so e and everything after it keep their starting
    // values. After a refusal the measures can thus be a mix of new and old ones, and only the
    // outcome tells whether they fit together.
    EXPECT_EQ(v.LinearEcc, 0.5);
    EXPECT_EQ(v.NumericEcc, 0.25);
    EXPECT_EQ(v.Area, 1);
}

// B holds 1 but its flag is not set: the flags decide what counts as given, not a nonzero value.
TEST(EllipseSolver, OneValueComputesNothing) {
    EllipseMeasures v{4, 1};
    EXPECT_EQ(SolveEllipse({true}, v), EllipseOutcome::NoPair);
    EXPECT_EQ(v.LinearEcc, 0);
    EXPECT_EQ(v.Perimeter, 0);
}

// For n = 5, R = 5: inradius 5 cos(36°), side 2 * 5 sin(36°), area n * side * inradius / 2, angle
// sum 3 * 180 and diagonals 5 * 2 / 2. The triangle is the smallest polygon and has no diagonals.
TEST(RegularPolygonSolver, MeasuresOfThePolygon) {
    struct Case {
        double n, R;
        // Filled by position: inradius, side, interior angle, area, angle sum, diagonals,
        // perimeter. Reordering the fields of the struct would silently shift these numbers.
        RegularPolygonMeasures expected;
    };
    const Case kCases[] = {
        // the interior angle (n - 2) * 180 / n: 108, 135, 60 and 120 degrees
        {5, 5, {4.045084971874737, 5.877852522924732, 108, 59.44103226844712, 540, 5, 29.38926261462366}},
        {8, 5, {4.619397662556434, 3.826834323650898, 135, 70.71067811865477, 1080, 20, 30.614674589207183}},
        {3, 1, {0.5, 1.7320508075688772, 60, 1.2990381056766582, 180, 0, 5.196152422706632}},
        {6, 2, {1.7320508075688772, 2, 120, 10.392304845413264, 720, 9, 12}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.n);
        RegularPolygonMeasures m;
        ASSERT_EQ(SolveRegularPolygon(c.n, c.R, m), RegularPolygonOutcome::Solved);
        EXPECT_NEAR(m.Inradius, c.expected.Inradius, 1e-13);
        EXPECT_NEAR(m.Side, c.expected.Side, 1e-13);
        EXPECT_NEAR(m.InteriorAngle, c.expected.InteriorAngle, 1e-12);
        EXPECT_NEAR(m.Area, c.expected.Area, 1e-12);
        EXPECT_DOUBLE_EQ(m.AngleSum, c.expected.AngleSum);
        EXPECT_DOUBLE_EQ(m.Diagonals, c.expected.Diagonals);
        EXPECT_NEAR(m.Perimeter, c.expected.Perimeter, 1e-12);
    }
}

TEST(RegularPolygonSolver, LargestCornerCount) {
    RegularPolygonMeasures m;
    ASSERT_EQ(SolveRegularPolygon(9999, 1, m), RegularPolygonOutcome::Solved);
    EXPECT_NEAR(m.InteriorAngle, 179.963996399639964, 1e-12);   // 180 - 360/9999
    // n (n - 3) / 2 = 9999 * 9996 / 2. The product is near 1e8 and the result has to be exact to
    // the last digits.
    EXPECT_DOUBLE_EQ(m.Diagonals, 49975002);
    EXPECT_DOUBLE_EQ(m.AngleSum, 1799460);
    // nearly the circle: perimeter 2 pi, area pi
    EXPECT_NEAR(m.Perimeter, 6.283185307179586, 1e-6);
    // The polygon lies inside its circle, so both values fall slightly short: the perimeter by
    // about 1e-7 and the area by about 2e-7, within the tolerance.
    EXPECT_NEAR(m.Area, 3.141592653589793, 1e-6);
}

TEST(RegularPolygonSolver, RadiusIsTestedBeforeTheCornerCount) {
    struct Case {
        double n, R;
        RegularPolygonOutcome outcome;
    };
    // Only the last row, where both inputs are wrong, shows the order of the tests; the others
    // have one fault each.
    constexpr Case kCases[] = {
        {2, 5, RegularPolygonOutcome::TooFewCorners},
        {0, 5, RegularPolygonOutcome::TooFewCorners},
        {5, 0, RegularPolygonOutcome::ZeroRadius},
        {2, 0, RegularPolygonOutcome::ZeroRadius},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.n << " " << c.R);
        RegularPolygonMeasures m;
        EXPECT_EQ(SolveRegularPolygon(c.n, c.R, m), c.outcome);
    }
}

}  // namespace
}  // namespace kv
