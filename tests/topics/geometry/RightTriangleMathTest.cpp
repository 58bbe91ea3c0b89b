// The right-angled triangle from any two of its nine measures, its derived
// measures and the centres of its circles, without the window.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "graph2d/state/TopicPoints.h"
#include "platform/base/FormatSettings.h"
#include "topics/geometry/PlaneGeometryState.h"
#include "topics/geometry/RightTriangleMath.h"

namespace kv {
namespace {

using Given = std::array<std::optional<double>, kRightMeasureCount>;

// The nine measures of the triangle with legs a and b, from their closed forms.
std::array<double, kRightMeasureCount> Reference(double a, double b) {
    const double c = std::hypot(a, b);
    const double alpha = std::atan2(a, b) * 180 / std::numbers::pi;
    return {a, b, c, a * b / c, a * a / c, b * b / c, alpha, 90 - alpha, a * b / 2};
}

void ExpectTriangle(const RightTriangleValues& v, const std::array<double, kRightMeasureCount>& expected) {
    const char* names[] = {"a", "b", "c", "h", "p", "q", "alpha", "beta", "A"};
    for (int i = 0; i < kRightMeasureCount; ++i)
        EXPECT_NEAR(v.V[i], expected[i], 1e-9 * std::max(1.0, std::fabs(expected[i]))) << names[i];
}

class RightTriangleSolver : public testing::Test {
protected:
    void SetUp() override { FormatSettings.DecimalSeparator = u'.'; }
    RightTriangleOutcome Solve(std::initializer_list<std::pair<RightTriangleMeasure, double>> values) {
        Given given;
        for (const auto& [m, x] : values) given[m] = x;
        return SolveRightTriangle(given, stored, measures);
    }
    RightTriangleValues stored;
    RightTriangleMeasures measures;
};

// Every pair but the two angles solves the triangle. With b >= a every pair
// gives the triangle itself; with a > b the pairs that fit two mirror images
// (c and h, c and A, h and A) give the one with b >= a.
TEST_F(RightTriangleSolver, EveryPairOfMeasuresGivesTheTriangle) {
    struct Legs { double a, b; };
    for (const Legs legs : {Legs{6, 10.392304845413264}, Legs{3, 4}, Legs{8, 3}}) {
        const auto expected = Reference(legs.a, legs.b);
        const auto mirrored = Reference(legs.b, legs.a);
        for (int first = 0; first < kRightMeasureCount; ++first) {
            for (int second = first + 1; second < kRightMeasureCount; ++second) {
                if (first == kRightAlpha && second == kRightBeta) continue;
                SCOPED_TRACE(testing::Message() << "legs " << legs.a << ", " << legs.b << ": given " << first
                                                << " and " << second);
                stored = {};
                Given given;
                given[first] = expected[first];
                given[second] = expected[second];
                ASSERT_EQ(SolveRightTriangle(given, stored, measures), RightTriangleOutcome::Solved);
                const bool twoTriangles = (first == kRightHypotenuse && second == kRightAltitude) ||
                                          (first == kRightHypotenuse && second == kRightArea) ||
                                          (first == kRightAltitude && second == kRightArea);
                ExpectTriangle(stored, twoTriangles && legs.a > legs.b ? mirrored : expected);
            }
        }
    }
}

TEST_F(RightTriangleSolver, TheExamplesOfTheWindow) {
    ASSERT_EQ(Solve({{kRightLegA, 6}, {kRightHypotenuse, 12}}), RightTriangleOutcome::Solved);
    ExpectTriangle(stored, {6, 10.392304845413264, 12, 5.196152422706632, 3, 9, 30, 60, 31.176914536239792});
    ASSERT_EQ(Solve({{kRightLegA, 6}, {kRightHypotenuse, 8}}), RightTriangleOutcome::Solved);
    ExpectTriangle(stored, {6, 5.291502622129181, 8, 3.968626966596886, 4.5, 3.5, 48.590377890729144,
                            41.409622109270856, 15.874507866387544});
}

TEST_F(RightTriangleSolver, MeasuresAndCentresOfTheFirstExample) {
    ASSERT_EQ(Solve({{kRightLegA, 6}, {kRightHypotenuse, 12}}), RightTriangleOutcome::Solved);
    const RightTriangleMeasures& m = measures;
    const std::pair<double, double> values[] = {
        {m.Perimeter, 28.392304845413264}, {m.Inradius, 2.196152422706632}, {m.Circumradius, 6},
        {m.MedianA, 10.816653826391969},   {m.MedianB, 7.937253933193772},  {m.MedianC, 6},
        {m.BisectorA, 10.758905666016643}, {m.BisectorB, 6.92820323027551}, {m.BisectorC, 5.3794528330083216},
        {m.ExradiusA, 3.803847577293368},  {m.ExradiusB, 8.196152422706632}, {m.ExradiusC, 14.19615242270663},
    };
    for (const auto& [got, want] : values) EXPECT_NEAR(got, want, 1e-12);
    EXPECT_EQ(m.Incentre, QStringLiteral("(8.196/2.196)"));
    EXPECT_EQ(m.Circumcentre, QStringLiteral("(6.000/0.000)"));
    EXPECT_EQ(m.ExcentreA, QStringLiteral("(14.196/3.804)"));
    EXPECT_EQ(m.ExcentreC, QStringLiteral("(3.804/-14.196)"));
    EXPECT_EQ(m.ExcentreB, QStringLiteral("(-2.196/8.196)"));
    EXPECT_NEAR(ExcircleCentreAY, -3.804, 1e-3);
    EXPECT_NEAR(ExcircleCentreCY, 14.196, 1e-3);
    EXPECT_NEAR(ExcircleCentreBY, -8.196, 1e-3);
    EXPECT_NEAR(TriangleHalfPerimeter, 14.196152422706632, 1e-12);
}

// The isosceles triangle: the bisector from C is vertical and takes the
// slope of a vertical line; its excircle centre still lies at (c/2, -s).
TEST_F(RightTriangleSolver, IsoscelesTriangleHasItsExcircleCentreBelowTheHypotenuse) {
    ASSERT_EQ(Solve({{kRightLegA, 5}, {kRightLegB, 5}}), RightTriangleOutcome::Solved);
    const double c = std::sqrt(50.0), s = (10 + c) / 2;
    EXPECT_NEAR(ExcircleCentreCX, c / 2, 1e-3);
    EXPECT_NEAR(-ExcircleCentreCY, -s, 1e-3);
    EXPECT_EQ(measures.ExcentreC, QStringLiteral("(3.536/-8.536)"));
}

TEST_F(RightTriangleSolver, TheOtherSegmentFromOneSegmentAndTheArea) {
    EXPECT_NEAR(static_cast<double>(OtherHypotenuseSegment(3, 31.176914536239792)), 9, 1e-9);
    EXPECT_NEAR(static_cast<double>(OtherHypotenuseSegment(9, 31.176914536239792)), 3, 1e-9);
}

TEST_F(RightTriangleSolver, RefusalsAndFaults) {
    EXPECT_EQ(Solve({{kRightLegA, 6}}), RightTriangleOutcome::TooFew);
    EXPECT_EQ(Solve({{kRightLegA, 6}, {kRightLegB, 3}, {kRightHypotenuse, 9}}), RightTriangleOutcome::TooMany);
    EXPECT_EQ(stored[kRightLegA], 0) << "a refused count stores nothing";
    EXPECT_EQ(Solve({{kRightAlpha, 30}, {kRightBeta, 60}}), RightTriangleOutcome::BothAngles);

    // The angle sum takes the stored angle that was not given.
    stored = {};
    EXPECT_EQ(Solve({{kRightLegA, 5}, {kRightAlpha, 200}}), RightTriangleOutcome::AngleSum);
    stored = {};
    ASSERT_EQ(Solve({{kRightLegA, 6}, {kRightBeta, 60}}), RightTriangleOutcome::Solved);
    EXPECT_EQ(Solve({{kRightLegA, 6}, {kRightAlpha, 130}}), RightTriangleOutcome::AngleSum);
    // An angle of 90 or more at A or B is refused in a fresh start too, and a
    // refused angle left in the store does not refuse a later pair.
    stored = {};
    EXPECT_EQ(Solve({{kRightLegA, 3}, {kRightAlpha, 150}}), RightTriangleOutcome::AngleSum);
    EXPECT_EQ(Solve({{kRightLegA, 3}, {kRightBeta, 90}}), RightTriangleOutcome::AngleSum);
    ASSERT_EQ(Solve({{kRightLegA, 3}, {kRightAlpha, 45}}), RightTriangleOutcome::Solved);
    EXPECT_NEAR(stored[kRightLegB], 3, 1e-12);
    EXPECT_NEAR(stored[kRightBeta], 45, 1e-12);

    // Impossible pairs fault; what was stored before the fault stays, and no
    // value is left undefined.
    struct Impossible { RightTriangleMeasure m1; double v1; RightTriangleMeasure m2; double v2; };
    const Impossible cases[] = {
        {kRightLegA, 12, kRightHypotenuse, 12},   // b = 0, then a / b
        {kRightLegA, 13, kRightHypotenuse, 12},   // a leg longer than the hypotenuse
        {kRightLegB, 13, kRightHypotenuse, 12},
        {kRightLegA, 3, kRightAltitude, 4},       // h longer than the leg
        {kRightLegB, 3, kRightAltitude, 4},
        {kRightHypotenuse, 10, kRightSegmentP, 12},
        {kRightHypotenuse, 10, kRightSegmentQ, 12},
        {kRightHypotenuse, 10, kRightAltitude, 6},   // (c/2)^2 < h^2
        {kRightHypotenuse, 10, kRightArea, 30},      // (c^2/2)^2 < 4 A^2
        {kRightAltitude, 6, kRightArea, 30},
    };
    for (const Impossible& k : cases) {
        SCOPED_TRACE(testing::Message() << k.m1 << " = " << k.v1 << ", " << k.m2 << " = " << k.v2);
        stored = {};
        EXPECT_EQ(Solve({{k.m1, k.v1}, {k.m2, k.v2}}), RightTriangleOutcome::NoResult);
        for (double x : stored.V) EXPECT_TRUE(std::isfinite(x));
        EXPECT_EQ(stored[k.m1], k.v1);
    }
}

}  // namespace
}  // namespace kv
