// The distance of a point from a straight line and the foot of its
// perpendicular, against exact values (rational arithmetic on the decimal
// inputs, the distance from its exact square): inputs in steps of 0.1, points
// on the line among them, both forms of the line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "topics/lines-in-space/PointLineDistance.h"

namespace kv {
namespace {

struct DistanceCase {
    bool TwoPoints;      // the line through the first and second point, else point and direction
    SpacePoint First, Second, P;
    double Distance;     // 0: P lies on the line
    SpacePoint Foot;
};

// clang-format off
const DistanceCase kCases[] = {
    {false, {-1, -1, 3}, {-3, 4, 1}, {2, 3, -1}, 6.3760368689214895, {-1.3461538461538463, -0.53846153846153844, 3.1153846153846154}},
    {true, {2, 7, 1}, {1, 2, 3}, {1.5, 4.5, 2}, 0, {1.5, 4.5, 2}},
    {false, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 1, {0, 0, 0}},
    {false, {0.1, 0.2, 0.3}, {0.1, 0.1, 0.1}, {0.3, 0.4, 0.5}, 0, {0.29999999999999999, 0.40000000000000002, 0.5}},
    {false, {0.1, 0.2, 0.3}, {0.1, 0.1, 0.1}, {0.7, 0.8, 0.9}, 0, {0.69999999999999996, 0.80000000000000004, 0.90000000000000002}},
    {true, {0.1, 0.2, 0.3}, {0.4, 0.5, 0.6}, {0.7, 0.8, 0.9}, 0, {0.69999999999999996, 0.80000000000000004, 0.90000000000000002}},
    {true, {0.1, 0.1, 0.1}, {0.3, 0.3, 0.3}, {-0.2, -0.2, -0.2}, 0, {-0.20000000000000001, -0.20000000000000001, -0.20000000000000001}},
    {true, {1.1, -2.3, 0.7}, {-0.4, 1.9, 3.3}, {0.35, -0.2, 2}, 0, {0.34999999999999998, -0.20000000000000001, 2}},
    {false, {0.3, -0.6, 0.9}, {0.2, 0.1, -0.3}, {0.7, -0.4, 0.3}, 0, {0.69999999999999996, -0.40000000000000002, 0.29999999999999999}},
    {false, {0.1, 0.2, 0.3}, {0.1, 0.1, 0.1}, {0.3, 0.4, 0.6}, 0.081649658092772609, {0.33333333333333331, 0.43333333333333335, 0.53333333333333333}},
    {true, {0.1, 0.2, 0.3}, {0.4, 0.5, 0.6}, {0.7, 0.8, 1}, 0.081649658092772609, {0.73333333333333328, 0.83333333333333337, 0.93333333333333335}},
    {false, {1, 2, 3}, {0.1, 0, 0}, {5, 2.1, 3}, 0.10000000000000001, {5, 2, 3}},
    {false, {-0.5, 0.5, -0.5}, {0.3, -0.7, 0.2}, {1.2, -3.4, 5.6}, 4.819416374785269, {1.6580645161290322, -4.5354838709677416, 0.93870967741935485}},
    {true, {-2.2, 1.1, 0}, {3.3, -4.4, 5.5}, {0, 0, 0}, 1.5556349186104046, {-1.1000000000000001, 0, 1.1000000000000001}},
    {true, {0.7, 0.7, 0.7}, {0.8, 0.9, 1}, {-0.1, 0.2, -0.3}, 0.49425268262874839, {0.35714285714285715, 0.014285714285714285, -0.32857142857142857}},
    {false, {12.3, -4.5, 6.7}, {-0.9, 0.8, -0.7}, {1.1, 2.2, 3.3}, 4.2665203475770115, {4.0329896907216494, 2.8484536082474228, 0.27010309278350514}},
    {true, {100.1, 200.2, 300.3}, {100.2, 200.2, 300.3}, {100.1, 200.5, 300.7}, 0.5, {100.09999999999999, 200.19999999999999, 300.30000000000001}},
    {false, {0, 0, 0}, {1, 1, 1}, {0.1, 0.2, 0.3}, 0.1414213562373095, {0.20000000000000001, 0.20000000000000001, 0.20000000000000001}},
    {true, {-0.3, -0.3, 0.6}, {0.6, 0.6, -1.2}, {0.2, 0.2, -0.4}, 0, {0.20000000000000001, 0.20000000000000001, -0.40000000000000002}},
    {false, {9.9, -9.9, 0.1}, {0.1, 0.1, 0.1}, {-9.9, 9.9, -0.1}, 28.001904697121351, {9.8333333333333339, -9.9666666666666668, 0.033333333333333333}},
    {true, {3.7, 2.9, -1.4}, {-2.6, 0.3, 4.8}, {1.3, -1.7, 2.2}, 3.3365670889020436, {0.033843797856049004, 1.3869831546707503, 2.2079632465543644}},
    {false, {0.2, 0.4, 0.8}, {-0.4, 0.2, 0.1}, {0.2, 0.4, 0.8}, 0, {0.20000000000000001, 0.40000000000000002, 0.80000000000000004}},
    {true, {5, 5, 5}, {5, 5, 5.1}, {6, 7, 8}, 2.2360679774997898, {5, 5, 8}},
    {false, {-7.1, 3.3, 2.2}, {0, 0, -0.3}, {-7.1, 3.3, 100}, 0, {-7.0999999999999996, 3.2999999999999998, 100}},
    {true, {0.1, 0, 0}, {0, 0.1, 0}, {0, 0, 0.1}, 0.1224744871391589, {0.050000000000000003, 0.050000000000000003, 0}},
    {false, {1234.5, -678.9, 0.1}, {0.1, 0.2, -0.3}, {1234.7, -678.5, -0.5}, 0, {1234.7, -678.5, -0.5}},
    {true, {-0.1, -0.2, -0.3}, {0.3, 0.2, 0.1}, {1, -1, 1}, 1.6391054470858994, {0.43333333333333335, 0.33333333333333331, 0.23333333333333334}},
    {false, {2.5, -1.5, 0.5}, {1.5, 2.5, -3.5}, {-4.4, 6.6, 0.2}, 10.36974282540605, {3.2915662650602409, -0.18072289156626506, -1.346987951807229}},
};
// clang-format on

TEST(PointLineDistance, DistanceAndFootAgainstExactValues) {
    for (const DistanceCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.First[0] << "," << c.First[1] << "," << c.First[2] << " / " << c.P[0]
                                        << "," << c.P[1] << "," << c.P[2]);
        const SpacePoint &a = c.First, &b = c.Second, &p = c.P;
        const PointLineOutcome out = c.TwoPoints ? PointFromLineThrough(a, b, p) : PointFromLine(a, b, p);
        ASSERT_TRUE(out.Valid);
        double scale = 1;
        for (int k = 0; k < 3; ++k) scale = std::max({scale, std::fabs(a[k]), std::fabs(b[k]), std::fabs(p[k])});
        if (c.Distance == 0) {
            // On the line: exactly 0 and P itself, whatever the binary rounding of the inputs.
            EXPECT_TRUE(out.OnLine);
            EXPECT_EQ(out.Distance, 0.0);
            EXPECT_EQ(out.Foot, p);
        } else {
            EXPECT_FALSE(out.OnLine);
            EXPECT_NEAR(out.Distance, c.Distance, 1e-13 * scale);
        }
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(out.Foot[k], c.Foot[k], 1e-13 * scale) << k;
    }
}

TEST(PointLineDistance, ShownDistanceOfTheExamples) {
    // d = 6.376 for the point-direction example; the two-point example's P lies on its line.
    EXPECT_NEAR(PointFromLine({-1, -1, 3}, {-3, 4, 1}, {2, 3, -1}).Distance, 6.376, 5e-4);
    EXPECT_EQ(PointFromLineThrough({2, 7, 1}, {1, 2, 3}, {1.5, 4.5, 2}).Distance, 0.0);
}

TEST(PointLineDistance, NoLineOrNoNumberGivesNoResult) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        SpacePoint a, u, p;
    } cases[] = {
        {"zero direction", {1, 2, 3}, {0, 0, 0}, {4, 5, 6}},
        {"infinite point", {inf, 0, 0}, {1, 0, 0}, {0, 1, 0}},
        {"infinite direction", {0, 0, 0}, {0, inf, 0}, {0, 1, 0}},
        {"not a number", {0, 0, 0}, {1, 0, 0}, {0, nan, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PointLineOutcome out = PointFromLine(c.a, c.u, c.p);
        EXPECT_FALSE(out.Valid);
    }
    EXPECT_FALSE(PointFromLineThrough({1, 2, 3}, {1, 2, 3}, {0, 0, 0}).Valid);
}

TEST(PointLineDistance, LargestCoordinatesOfTheEditsStayFinite) {
    // The edits hold at most seven integer digits: P 0.001 beside a line of such points.
    const PointLineOutcome out = PointFromLine({9999999, -9999999, 9999999}, {-9999999, 9999999, 0.001},
                                               {9999999, -9999999, 9999999.001});
    ASSERT_TRUE(out.Valid);
    EXPECT_TRUE(std::isfinite(out.Distance));
    // P - A = (0, 0, 0.001) is nearly along the z axis, the line nearly across it: d is close to 0.001.
    EXPECT_NEAR(out.Distance, 0.001, 1e-6);
}

}  // namespace
}  // namespace kv
