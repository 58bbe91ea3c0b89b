// The two circles with their outer common tangents against hand-computed
// cases: the worked example, equal radii, the second centre left of the
// first, the auxiliary construction on either circle, one circle inside the
// other and concentric circles; and the text block of the example.
#include <gtest/gtest.h>

#include <cmath>

#include "topics/conics/TouchingCirclesMath.h"

namespace kv {
namespace {

// Distance of point p from the straight line through a and b.
double DistanceFromLine(CirclePoint p, CirclePoint a, CirclePoint b) {
    const long double dx = b.x - a.x, dy = b.y - a.y;
    return static_cast<double>(std::fabs(dy * (p.x - a.x) - dx * (p.y - a.y)) / std::hypot(dx, dy));
}

struct Case {
    const char* what;
    CirclePoint m1, m2;
    int s1, s2;
    bool visible;
    double gammaDegrees;
    CirclePoint b[4];      // expected B1 .. B4
    CirclePoint a[4];      // expected A1 .. A4
    double differenceRadius;
    bool aroundM1;
};

// sqrt(0.96) = 0.9797958971: sin of the angle whose cosine is 0.2 or -0.2.
constexpr double kS = 0.9797958971132712;

const Case kCases[] = {
    {"the example: r1 = 2 at the origin, r2 = 1 at (5, 0)", {0, 0}, {5, 0}, 200, 100, true, 78.46304096,
     {{0.4, 2 * kS}, {0.4, -2 * kS}, {5.2, kS}, {5.2, -kS}},
     {{0.2, kS}, {0.2, -kS}, {5, 0}, {5, 0}}, 1, true},
    {"equal radii: horizontal tangents y = 3 and y = -3", {-3, 0}, {4, 0}, 300, 300, true, 90,
     {{-3, 3}, {-3, -3}, {4, 3}, {4, -3}},
     {{-3, 0}, {-3, 0}, {4, 0}, {4, 0}}, 0, false},
    {"M2 left of M1: the angle beyond 90 degrees", {0, 0}, {-5, 0}, 200, 100, true, 101.53695904,
     {{-0.4, 2 * kS}, {-0.4, -2 * kS}, {-5.2, kS}, {-5.2, -kS}},
     {{-0.2, kS}, {-0.2, -kS}, {-5, 0}, {-5, 0}}, 1, true},
    {"the second circle larger: the difference circle around M2", {0, 0}, {5, 0}, 100, 200, true, 101.53695904,
     {{-0.2, kS}, {-0.2, -kS}, {4.6, 2 * kS}, {4.6, -2 * kS}},
     {{0, 0}, {0, 0}, {4.8, kS}, {4.8, -kS}}, 1, false},
    {"circle 2 inside circle 1: no tangents, the points on the x axis", {0, 0}, {1, 0}, 400, 100, false, 0,
     {{4, 0}, {4, 0}, {2, 0}, {2, 0}},
     {{3, 0}, {3, 0}, {1, 0}, {1, 0}}, 3, true},
    {"concentric circles", {2, 0}, {2, 0}, 300, 100, false, 0,
     {{5, 0}, {5, 0}, {3, 0}, {3, 0}},
     {{4, 0}, {4, 0}, {2, 0}, {2, 0}}, 2, true},
};

TEST(TouchingCirclesMath, TouchPointsAndAuxiliaryPointsOfTheCases) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const TouchingCircles t = ConstructTouchingCircles(c.m1, c.m2, c.s1, c.s2);
        EXPECT_EQ(t.visible, c.visible);
        EXPECT_NEAR(static_cast<double>(t.gamma) * 180 / 3.141592653589793, c.gammaDegrees, 1e-7);
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_NEAR(static_cast<double>(t.touch[k].x), c.b[k].x, 1e-9) << "B" << k + 1;
            EXPECT_NEAR(static_cast<double>(t.touch[k].y), c.b[k].y, 1e-9) << "B" << k + 1;
            EXPECT_NEAR(static_cast<double>(t.aux[k].x), c.a[k].x, 1e-9) << "A" << k + 1;
            EXPECT_NEAR(static_cast<double>(t.aux[k].y), c.a[k].y, 1e-9) << "A" << k + 1;
        }
        EXPECT_NEAR(static_cast<double>(t.differenceRadius), c.differenceRadius, 1e-12);
        EXPECT_EQ(t.differenceAroundM1, c.aroundM1);
        if (!c.visible) continue;
        // The lines B1B3 and B2B4 touch both circles: their distances from
        // the centres are the radii.
        for (std::size_t k = 0; k < 2; ++k) {
            EXPECT_NEAR(DistanceFromLine(c.m1, t.touch[k], t.touch[k + 2]), c.s1 / 100.0, 1e-9);
            EXPECT_NEAR(DistanceFromLine(c.m2, t.touch[k], t.touch[k + 2]), c.s2 / 100.0, 1e-9);
        }
    }
}

TEST(TouchingCirclesMath, TheTextsOfTheExampleAndOfCirclesWithoutTangents) {
    const CirclePoint m1{0, 0}, m2{5, 0};
    const QStringList expected{
        "Radius r1 = 2.00",
        "Radius r2 = 1.00",
        "Distance M1 - M2 = 5.000",
        "Centre point M1 (0.000 / 0)",
        "Centre point M2 (5.000 / 0)",
        QString::fromUtf8("Angle B1-M1-M2 = 78.463 °"),
        "Line segm. B1-B3 = 4.899",
        "Touch point B1 (0.400 / 1.960)",
        "Touch point B2 (0.400 / -1.960)",
        "Touch point B3 (5.200 / 0.980)",
        "Touch point B4 (5.200 / -0.980)",
    };
    EXPECT_EQ(TouchingCirclesTexts(ConstructTouchingCircles(m1, m2, 200, 100), m1, m2, 200, 100), expected);

    // One circle inside the other, M2 left of M1: no angle, segment or touch
    // points; the distance is never negative.
    const CirclePoint left{-0.5L, 0};
    const QStringList inside{
        "Radius r1 = 4.00",
        "Radius r2 = 0.50",
        "Distance M1 - M2 = 0.500",
        "Centre point M1 (0.000 / 0)",
        "Centre point M2 (-0.500 / 0)",
    };
    EXPECT_EQ(TouchingCirclesTexts(ConstructTouchingCircles(m1, left, 400, 50), m1, left, 400, 50), inside);
}

}  // namespace
}  // namespace kv
