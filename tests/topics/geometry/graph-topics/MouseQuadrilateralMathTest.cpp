// The measures of the quadrilateral dragged with the mouse: the square and the
// crossed quadrilateral by hand, convex quadrilaterals against the shoelace
// area and the angles between the edge vectors, and what a side of length 0
// or a flat figure leaves from the previous redraw.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "support/TestHooks.h"
#include "topics/geometry/graph-topics/MouseQuadrilateralMath.h"

namespace kv {
namespace {

constexpr long double kDegrees = 180 / std::numbers::pi_v<long double>;

void ExpectAngles(const MouseQuadrilateral& q, double alpha, double beta, double gamma, double delta) {
    EXPECT_NEAR(static_cast<double>(q.Alpha), alpha, 1e-6);
    EXPECT_NEAR(static_cast<double>(q.Beta), beta, 1e-6);
    EXPECT_NEAR(static_cast<double>(q.Gamma), gamma, 1e-6);
    EXPECT_NEAR(static_cast<double>(q.Delta), delta, 1e-6);
}

TEST(MouseQuadrilateralMath, TheSquareAndTheCrossedQuadrilateral) {
    const MouseQuadrilateral square = ComputeMouseQuadrilateral({0, 0}, {2, 0}, {2, 2}, {0, 2}, {});
    for (long double side : {square.AB, square.BC, square.CD, square.DA}) EXPECT_NEAR(double(side), 2, 1e-15);
    EXPECT_NEAR(static_cast<double>(square.E), std::sqrt(8.0), 1e-15);
    EXPECT_NEAR(static_cast<double>(square.F), std::sqrt(8.0), 1e-15);
    ExpectAngles(square, 90, 90, 90, 90);
    EXPECT_NEAR(static_cast<double>(square.Area), 4, 1e-9);

    // B and C swapped: the sides cross; every angle is 45 degrees and the
    // formula still gives the area 4.
    const MouseQuadrilateral crossed = ComputeMouseQuadrilateral({0, 0}, {2, 2}, {2, 0}, {0, 2}, {});
    ExpectAngles(crossed, 45, 45, 45, 45);
    EXPECT_NEAR(static_cast<double>(crossed.Area), 4, 1e-9);
    const QStringList lines = MouseQuadrilateralValueLines(crossed);
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[14], QString::fromUtf16(u"Sum of interior angles = 180.000 \u00B0"));
    EXPECT_EQ(lines[15], QStringLiteral("Area A = 4.000 SU"));
}

// The interior angle at q between the edges to p and to r, from the edge
// vectors' dot and cross products.
long double EdgeAngle(QuadrilateralCorner p, QuadrilateralCorner q, QuadrilateralCorner r) {
    const long double ux = p.x - q.x, uy = p.y - q.y, vx = r.x - q.x, vy = r.y - q.y;
    return std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy) * kDegrees;
}

TEST(MouseQuadrilateralMath, ConvexQuadrilateralsMatchTheShoelaceArea) {
    struct Case {
        QuadrilateralCorner A, B, C, D;
    };
    // Counter-clockwise and clockwise, with horizontal and vertical sides,
    // and the topic's starting corners.
    constexpr Case kCases[] = {
        {{0, 0}, {5, 0}, {6, 4}, {1, 3}},     {{-3, -1}, {4, -2}, {3, 5}, {-2, 3}}, {{0, 0}, {4, 0}, {4, 1}, {0, 6}},
        {{1, 1}, {0, 4}, {5, 6}, {7, 2}},     {{-14, -6}, {-8, 10}, {4, 6}, {-2, -4}},
        {{0, 0}, {0, 3}, {8, 5}, {9, -2}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "A(" << double(c.A.x) << ", " << double(c.A.y) << ") C(" << double(c.C.x)
                                        << ", " << double(c.C.y) << ")");
        const MouseQuadrilateral q = ComputeMouseQuadrilateral(c.A, c.B, c.C, c.D, {});
        const QuadrilateralCorner p[4] = {c.A, c.B, c.C, c.D};
        long double twice = 0;
        for (int k = 0; k < 4; ++k) twice += p[k].x * p[(k + 1) % 4].y - p[(k + 1) % 4].x * p[k].y;
        EXPECT_NEAR(static_cast<double>(q.Area), static_cast<double>(std::fabs(twice) / 2), 1e-9);
        ExpectAngles(q, double(EdgeAngle(c.D, c.A, c.B)), double(EdgeAngle(c.A, c.B, c.C)),
                     double(EdgeAngle(c.B, c.C, c.D)), double(EdgeAngle(c.C, c.D, c.A)));
        EXPECT_NEAR(static_cast<double>(q.Alpha + q.Beta + q.Gamma + q.Delta), 360, 1e-9);
        EXPECT_NEAR(static_cast<double>(q.E), static_cast<double>(std::hypot(c.C.x - c.A.x, c.C.y - c.A.y)), 1e-12);
        EXPECT_NEAR(static_cast<double>(q.F), static_cast<double>(std::hypot(c.D.x - c.B.x, c.D.y - c.B.y)), 1e-12);
    }
}

TEST(MouseQuadrilateralMath, ASideOfLengthZeroKeepsTheAnglesFromItOn) {
    const QuadrilateralCarry carry{10, 20, 30, 40, 5};
    struct Case {
        const char* what;
        QuadrilateralCorner A, B, C, D;
        double alpha, beta, gamma, delta;
    };
    const Case kCases[] = {
        {"A on B: no angle", {0, 0}, {0, 0}, {4, 3}, {0, 3}, 10, 20, 30, 40},
        // Alpha from AB 4, DA 3 and f 5; then BC is 0.
        {"B on C: alpha only", {0, 0}, {4, 0}, {4, 0}, {0, 3}, 90, 20, 30, 40},
        // Alpha from AB 4, DA 5, f 3; beta from AB 4, BC 3, e 5; then CD is 0.
        {"C on D: alpha and beta", {0, 0}, {4, 0}, {4, 3}, {4, 3}, double(std::atan2(3.0L, 4.0L) * kDegrees), 90, 30,
         40},
        {"D on A: no angle", {0, 0}, {4, 0}, {4, 3}, {0, 0}, 10, 20, 30, 40},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ExpectAngles(ComputeMouseQuadrilateral(c.A, c.B, c.C, c.D, carry), c.alpha, c.beta, c.gamma, c.delta);
    }
}

TEST(MouseQuadrilateralMath, AFlatQuadrilateralKeepsTheAreaOfTheRedrawBefore) {
    // Four corners on one line: the angles are held just inside 0 and 180
    // degrees, which leaves the area's radicand a little below 0.
    const MouseQuadrilateral flat = ComputeMouseQuadrilateral({0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 0, 0, 0, 7.5L});
    EXPECT_EQ(flat.Area, 7.5L);
    EXPECT_NEAR(static_cast<double>(ComputeMouseQuadrilateral({0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0, 0, 0, 7.5L}).Area),
                4, 1e-9);
}

class MouseQuadrilateralValues : public testing::TestWithParam<char16_t> {};

TEST_P(MouseQuadrilateralValues, ListARightAngledTrapezoid) {
    test::ScopedDecimalSeparator separator(GetParam());
    // Sides d = AB 4, a = BC 1, b = CD sqrt 41, c = DA 6; right angles at A
    // and B, 180 - arctan 0.8 at C, arctan 0.8 at D.
    QStringList expected = {
        "Point A (0.000 / 0.000)", "Point B (4.000 / 0.000)", "Point C (4.000 / 1.000)",
        "Point D (0.000 / 6.000)", "Side a = 1.000", "Side b = 6.403", "Side c = 6.000", "Side d = 4.000",
        "Angle BAD = 90.000 \u00B0", "Angle ABC = 90.000 \u00B0", "Angle BCD = 141.340 \u00B0",
        "Angle ADC = 38.660 \u00B0", "Diagonal e = 4.123", "Diagonal f = 7.211",
        "Sum of interior angles = 360.000 \u00B0", "Area A = 14.000 SU",
    };
    for (QString& line : expected) line.replace(u'.', GetParam());
    EXPECT_EQ(MouseQuadrilateralValueLines(ComputeMouseQuadrilateral({0, 0}, {4, 0}, {4, 1}, {0, 6}, {})), expected);
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, MouseQuadrilateralValues, testing::Values(u'.', u','));

}  // namespace
}  // namespace kv
