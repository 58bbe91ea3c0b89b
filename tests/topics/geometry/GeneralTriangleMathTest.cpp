// The general triangle from three of its elements or its three vertices, its
// measures and the centres of its circles, without the window.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "graph2d/state/TopicPoints.h"
#include "platform/base/FormatSettings.h"
#include "topics/geometry/GeneralTriangleMath.h"
#include "topics/geometry/PlaneGeometryState.h"

namespace kv {
namespace {

using Given = std::array<std::optional<double>, kElementCount>;
constexpr double kDeg = 180 / std::numbers::pi;

// The six elements of the triangle with the vertices A, B, C, from distances
// and atan2 (independent of the laws of sines and cosines).
GeneralTriangleElements FromVertices(double xa, double ya, double xb, double yb, double xc, double yc) {
    auto angle = [](double ux, double uy, double vx, double vy) {
        return std::fabs(std::atan2(ux * vy - uy * vx, ux * vx + uy * vy)) * kDeg;
    };
    return {std::hypot(xb - xc, yb - yc),
            std::hypot(xa - xc, ya - yc),
            std::hypot(xa - xb, ya - yb),
            angle(xb - xa, yb - ya, xc - xa, yc - ya),
            angle(xa - xb, ya - yb, xc - xb, yc - yb),
            angle(xa - xc, ya - yc, xb - xc, yb - yc)};
}

void ExpectElements(const GeneralTriangleElements& got, const GeneralTriangleElements& want) {
    const char* names[] = {"a", "b", "c", "alpha", "beta", "gamma"};
    for (int k = 0; k < kElementCount; ++k)
        EXPECT_NEAR(got[k], want[k], 1e-9 * std::max(1.0, std::fabs(want[k]))) << names[k];
}

class GeneralTriangleSolver : public testing::Test {
protected:
    void SetUp() override { FormatSettings.DecimalSeparator = u'.'; }
    GeneralTriangleOutcome Solve(std::initializer_list<std::pair<GeneralTriangleElement, double>> values) {
        Given given;
        for (const auto& [k, x] : values) given[k] = x;
        return SolveTriangleByElements(given, elements, measures);
    }
    GeneralTriangleElements elements{};
    GeneralTriangleMeasures measures;
};

// Every three elements but the three angles give the triangle back. For two
// sides and an angle opposite one of them the acute solution is taken, so
// the triangles are chosen where that one is the triangle itself.
TEST_F(GeneralTriangleSolver, EveryThreeElementsGiveTheTriangle) {
    struct Vertices { double xa, ya, xb, yb, xc, yc; };
    const Vertices triangles[] = {
        {0, 0, 5, 0, 3.2, 2.4},   // right angle at C
        {0, 0, 7, 0, 3, 5},       // all acute
        {0, 0, 6, 0, 4, 3},       // all acute, no two sides alike
        {0, 0, 6, 0, -2, 2},      // obtuse at A
    };
    for (const Vertices& t : triangles) {
        const GeneralTriangleElements want = FromVertices(t.xa, t.ya, t.xb, t.yb, t.xc, t.yc);
        for (int i = 0; i < kElementCount; ++i)
            for (int j = i + 1; j < kElementCount; ++j)
                for (int k = j + 1; k < kElementCount; ++k) {
                    if (i == kAlpha) continue;   // the three angles
                    // Two sides with the angle opposite one of them: the
                    // angle opposite the other side comes from an arc sine
                    // and is taken acute, so triangles where it is not (or
                    // is right, a sine of 1 up to rounding) are left out.
                    if (j < kAlpha && k >= kAlpha) {
                        const int opposite = k - kAlpha;
                        if (opposite == i || opposite == j) {
                            const int other = opposite == i ? j : i;
                            if (want[other + kAlpha] >= 89.999) continue;
                        }
                    }
                    SCOPED_TRACE(testing::Message() << "given " << i << j << k << " of " << t.xc << "," << t.yc);
                    Given given;
                    given[i] = want[i];
                    given[j] = want[j];
                    given[k] = want[k];
                    ASSERT_EQ(SolveTriangleByElements(given, elements, measures), GeneralTriangleOutcome::Solved);
                    ExpectElements(elements, want);
                }
    }
}

// The ambiguous cases take the acute angle opposite the longer given side.
TEST_F(GeneralTriangleSolver, TwoSidesAndAnOppositeAngleTakeTheAcuteSolution) {
    // b = 2, a = 3, beta = 30: sin alpha = 0.75, alpha acute.
    ASSERT_EQ(Solve({{kSideA, 3}, {kSideB, 2}, {kBeta, 30}}), GeneralTriangleOutcome::Solved);
    EXPECT_NEAR(elements[kAlpha], std::asin(0.75) * kDeg, 1e-9);
    EXPECT_NEAR(elements[kGamma], 150 - std::asin(0.75) * kDeg, 1e-9);
    // A sine a hair above 1 is read as the right angle.
    ASSERT_EQ(Solve({{kSideA, 2}, {kSideB, 1}, {kBeta, 30.00001}}), GeneralTriangleOutcome::Solved);
    EXPECT_EQ(elements[kAlpha], 90);
}

TEST_F(GeneralTriangleSolver, RefusalsAndImpossibleTriangles) {
    struct Row {
        std::initializer_list<std::pair<GeneralTriangleElement, double>> given;
        GeneralTriangleOutcome outcome;
    };
    const Row rows[] = {
        {{{kSideA, 3}, {kSideB, 4}}, GeneralTriangleOutcome::TooFew},
        {{{kSideA, 3}, {kSideB, 4}, {kSideC, 5}, {kAlpha, 30}}, GeneralTriangleOutcome::TooMany},
        {{{kAlpha, 100}, {kBeta, 81}, {kSideA, 3}}, GeneralTriangleOutcome::AngleSum},
        {{{kAlpha, 60}, {kBeta, 60}, {kGamma, 60}}, GeneralTriangleOutcome::AllAngles},
        {{{kSideA, 1}, {kSideB, 1}, {kSideC, 5}}, GeneralTriangleOutcome::NoResult},   // triangle inequality
        {{{kSideA, 1}, {kSideB, 5}, {kAlpha, 30}}, GeneralTriangleOutcome::NoResult},  // sine above 1
        {{{kSideA, 5}, {kSideB, 1}, {kBeta, 100}}, GeneralTriangleOutcome::NoResult},  // sine far above 1
        {{{kSideA, 2}, {kAlpha, 90}, {kBeta, 90}}, GeneralTriangleOutcome::NoResult},   // no angle left
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "row " << (&row - rows));
        EXPECT_EQ(Solve(row.given), row.outcome);
        if (row.outcome == GeneralTriangleOutcome::TooFew || row.outcome == GeneralTriangleOutcome::TooMany) {
            for (double e : elements) EXPECT_EQ(e, 0);
        }
    }
    // An angle sum just inside the tolerance is taken: gamma turns negative.
    Solve({{kAlpha, 100}, {kBeta, 80.0005}, {kSideA, 3}});
    EXPECT_NEAR(elements[kGamma], -0.0005, 1e-9);
}

// The measures of the 3-4-5 triangle, its placement and its centres.
TEST_F(GeneralTriangleSolver, MeasuresAndCentresOfTheThreeFourFiveTriangle) {
    ASSERT_EQ(Solve({{kSideA, 3}, {kSideB, 4}, {kSideC, 5}}), GeneralTriangleOutcome::Solved);
    EXPECT_NEAR(measures.Area, 6, 1e-9);
    EXPECT_NEAR(measures.Perimeter, 12, 1e-12);
    EXPECT_NEAR(measures.Inradius, 1, 1e-9);
    EXPECT_NEAR(measures.Circumradius, 2.5, 1e-9);
    // m_a^2 = (2b^2 + 2c^2 - a^2)/4; w_a = 2bc cos(alpha/2)/(b + c); h_a = 2A/a.
    const double sqrtOf[] = {std::sqrt(73.0) / 2, std::sqrt(13.0), 2.5};
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(measures.Median[k], sqrtOf[k], 1e-9) << k;
    const double sides[] = {3, 4, 5};
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(measures.Altitude[k], 12 / sides[k], 1e-9) << k;
    EXPECT_NEAR(measures.Bisector[2], 2 * 3 * 4 * std::cos(std::numbers::pi / 4) / 7, 1e-9);
    const double wantX[] = {0, 5, 3.2}, wantY[] = {0, 0, 2.4};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(measures.X[k], wantX[k], 1e-9);
        EXPECT_NEAR(measures.Y[k], wantY[k], 1e-9);
    }
    EXPECT_EQ(measures.Centres.Incentre, QStringLiteral("(3.000/1.000)"));
    EXPECT_EQ(measures.Centres.Circumcentre, QStringLiteral("(2.500/0.000)"));
    EXPECT_EQ(measures.Centres.ExcentreA, QStringLiteral("(6.000/2.000)"));
    EXPECT_EQ(measures.Centres.ExcentreB, QStringLiteral("(-1.000/3.000)"));
    EXPECT_EQ(measures.Centres.ExcentreC, QStringLiteral("(2.000/-6.000)"));
    EXPECT_NEAR(ExcircleCentreAY, -2, 1e-5);
    const double exradii[] = {2, 3, 6};
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(measures.Exradius[k].has_value());
        EXPECT_NEAR(*measures.Exradius[k], exradii[k], 1e-9);
    }
    EXPECT_DOUBLE_EQ(TriangleHalfPerimeter, 6);
}

TEST_F(GeneralTriangleSolver, TheEquilateralTriangleHasAVerticalBisector) {
    ASSERT_EQ(Solve({{kSideA, 5}, {kSideB, 5}, {kSideC, 5}}), GeneralTriangleOutcome::Solved);
    EXPECT_EQ(measures.Centres.ExcentreC, QStringLiteral("(2.500/-4.330)"));
    EXPECT_EQ(measures.Centres.Incentre, QStringLiteral("(2.500/1.443)"));
}

TEST_F(GeneralTriangleSolver, ThreePoints) {
    const std::array<double, 3> x{-6, 10, -1}, y{8, 0.5, 0.5};
    ASSERT_EQ(SolveTriangleByPoints(x, y, elements, measures), GeneralTriangleOutcome::Solved);
    ExpectElements(elements, FromVertices(-6, 8, 10, 0.5, -1, 0.5));
    EXPECT_NEAR(measures.Area, 11 * 7.5 / 2, 1e-9);
    EXPECT_EQ(measures.X, x);
    EXPECT_EQ(measures.Y, y);

    struct Bad { std::array<double, 3> x, y; };
    for (const Bad& bad : {Bad{{0, 1, 2}, {0, 0, 0}}, Bad{{1, 1, 3}, {2, 2, 5}}, Bad{{0, 0, 0}, {1, 2, 4}}}) {
        GeneralTriangleMeasures m;
        EXPECT_EQ(SolveTriangleByPoints(bad.x, bad.y, elements, m), GeneralTriangleOutcome::NoResult);
    }
}

}  // namespace
}  // namespace kv
