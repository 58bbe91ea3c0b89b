// The arbelos and the twin circles of Archimedes at three feet of the height
// on the circle of radius 8, against values worked out by hand: with
// r1 = (8 + x) / 2 and r2 = (8 - x) / 2 the twin circles have the radius
// r1 r2 / (r1 + r2), and each touches CF, the semicircle over AB and its
// small semicircle.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "topics/geometry/graph-topics/ArbelosMath.h"

namespace kv {
namespace {

constexpr double kPi = 3.141592653589793;

struct Position {
    double x;
    double h, r1, r2, twin;      // height CF, radii over AF and FB, twin radius
    double t1x, t1y, t2x, t2y;   // centres of the twin circles
    double a, b;                 // legs |BC| and |AC|
};
// x = 0: h = 8, r1 = r2 = 4, twin 16/8 = 2, heights sqrt(2*8*2) = sqrt(32).
// x = 4: h = sqrt(48), r1 = 6, r2 = 2, twin 12/8 = 1.5, heights sqrt(2*12*1.5) = 6
//        and sqrt(4*2*1.5) = sqrt(12); legs sqrt(16 + 48) = 8, sqrt(144 + 48).
// x = -6: h = sqrt(28), r1 = 1, r2 = 7, twin 7/8, heights sqrt(2*2*0.875) =
//        sqrt(3.5) and sqrt(4*7*0.875) = sqrt(24.5); legs sqrt(196 + 28), sqrt(4 + 28).
const Position kPositions[] = {
    {0, 8, 4, 4, 2, -2, std::sqrt(32.0), 2, std::sqrt(32.0), std::sqrt(128.0), std::sqrt(128.0)},
    {4, std::sqrt(48.0), 6, 2, 1.5, 2.5, 6, 5.5, std::sqrt(12.0), 8, std::sqrt(192.0)},
    {-6, std::sqrt(28.0), 1, 7, 0.875, -6.875, std::sqrt(3.5), -5.125, std::sqrt(24.5), std::sqrt(224.0),
     std::sqrt(32.0)},
};

double Distance(WorldPoint u, double x, double y) {
    return std::hypot(static_cast<double>(u.x) - x, static_cast<double>(u.y) - y);
}

TEST(ArbelosMath, RadiiCentresAndTwinCirclesAtThreeFeet) {
    for (const Position& p : kPositions) {
        SCOPED_TRACE(p.x);
        const ArbelosValues v = ArbelosInSemicircle(8, p.x);
        EXPECT_NEAR(static_cast<double>(v.triangle.h), p.h, 1e-12);
        EXPECT_NEAR(static_cast<double>(v.r1), p.r1, 1e-12);
        EXPECT_NEAR(static_cast<double>(v.r2), p.r2, 1e-12);
        EXPECT_NEAR(static_cast<double>(v.r3), p.h / 2, 1e-12);
        EXPECT_NEAR(static_cast<double>(v.M1.x), p.x - p.r1, 1e-12);
        EXPECT_NEAR(static_cast<double>(v.M2.x), p.x + p.r2, 1e-12);
        EXPECT_NEAR(static_cast<double>(v.M3.y), p.h / 2, 1e-12);
        EXPECT_NEAR(static_cast<double>(v.rho), p.twin, 1e-12);
        EXPECT_NEAR(static_cast<double>(v.rho), p.r1 * p.r2 / (p.r1 + p.r2), 1e-12);
        EXPECT_NEAR(static_cast<double>(v.T1.x), p.t1x, 1e-12);
        EXPECT_NEAR(static_cast<double>(v.T1.y), p.t1y, 1e-12);
        EXPECT_NEAR(static_cast<double>(v.T2.x), p.t2x, 1e-12);
        EXPECT_NEAR(static_cast<double>(v.T2.y), p.t2y, 1e-12);
        EXPECT_NEAR(static_cast<double>(v.triangle.a), p.a, 1e-12);
        EXPECT_NEAR(static_cast<double>(v.triangle.b), p.b, 1e-12);
        // The twin circles touch the semicircle over AB from inside, their
        // small semicircle from outside, and CF.
        for (WorldPoint T : {v.T1, v.T2}) EXPECT_NEAR(Distance(T, 0, 0), 8 - p.twin, 1e-12);
        EXPECT_NEAR(Distance(v.T1, p.x - p.r1, 0), p.r1 + p.twin, 1e-12);
        EXPECT_NEAR(Distance(v.T2, p.x + p.r2, 0), p.r2 + p.twin, 1e-12);
        // The arbelos has the area of the circle over CF.
        EXPECT_NEAR(kPi * (64 - p.r1 * p.r1 - p.r2 * p.r2) / 2, kPi * p.h * p.h / 4, 1e-9);
    }
}

TEST(ArbelosMath, ArbelosTextsAtThreeFeet) {
    struct Case {
        double x;
        std::vector<std::pair<int, const char*>> rows;
    };
    // Areas pi h^2 / 4: 16 pi, 12 pi, 7 pi.
    const Case cases[] = {
        {0,
         {{20, "Line segm. AB = 16.000"}, {40, "Line segm. FB = 8.000"}, {60, "Line segm. AF = 8.000"},
          {80, "Line segm. FC = 8.000"}, {100, "Surface area (blue) A = 50.265 SU"},
          {130, "Line segm. AC = 11.314"}, {150, "Line segm. BC = 11.314"}, {180, "Left semicircle:"},
          {200, "Radius r = 4.000"}, {220, "MP1 (-4.000 / 0.000)"}, {280, "Right semicircle:"},
          {300, "Radius r = 4.000"}, {320, "MP2 (4.000 / 0.000)"}, {360, "Hatched circle:"},
          {380, "MP3 (0.000 / 4.000)"}, {400, "Radius r = 4.000"}}},
        {4,
         {{20, "Line segm. AB = 16.000"}, {40, "Line segm. FB = 4.000"}, {60, "Line segm. AF = 12.000"},
          {80, "Line segm. FC = 6.928"}, {100, "Surface area (blue) A = 37.699 SU"},
          {130, "Line segm. AC = 13.856"}, {150, "Line segm. BC = 8.000"}, {180, "Left semicircle:"},
          {200, "Radius r = 6.000"}, {220, "MP1 (-2.000 / 0.000)"}, {280, "Right semicircle:"},
          {300, "Radius r = 2.000"}, {320, "MP2 (6.000 / 0.000)"}, {360, "Hatched circle:"},
          {380, "MP3 (4.000 / 3.464)"}, {400, "Radius r = 3.464"}}},
        {-6,
         {{20, "Line segm. AB = 16.000"}, {40, "Line segm. FB = 14.000"}, {60, "Line segm. AF = 2.000"},
          {80, "Line segm. FC = 5.292"}, {100, "Surface area (blue) A = 21.991 SU"},
          {130, "Line segm. AC = 5.657"}, {150, "Line segm. BC = 14.967"}, {180, "Left semicircle:"},
          {200, "Radius r = 1.000"}, {220, "MP1 (-7.000 / 0.000)"}, {280, "Right semicircle:"},
          {300, "Radius r = 7.000"}, {320, "MP2 (1.000 / 0.000)"}, {360, "Hatched circle:"},
          {380, "MP3 (-6.000 / 2.646)"}, {400, "Radius r = 2.646"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        const std::vector<ResultRow> rows = ArbelosResultRows(ArbelosInSemicircle(8, c.x));
        ASSERT_EQ(rows.size(), c.rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].y, c.rows[i].first);
            EXPECT_EQ(rows[i].text, QString::fromLatin1(c.rows[i].second));
        }
    }
}

TEST(ArbelosMath, ArchimedesCirclesTextsAtThreeFeet) {
    struct Case {
        double x;
        std::vector<std::pair<int, const char*>> rows;
    };
    // Semicircle areas pi r^2 / 2 and arcs pi r with r = r1, r2 and 8.
    const Case cases[] = {
        {0,
         {{20, "Centre semicircle AF MP1 (-4.000 / 0)"}, {40, "Centre semicircle FB MP2 (4.000 / 0)"},
          {80, "Radius semicircle AF r =4.000"}, {100, "Radius semicircle FB r =4.000"},
          {140, "Area semicircle AF A = 25.133 SU"}, {160, "Area semicircle FB A =  25.133 SU"},
          {180, "Area semicircle AB A =  100.531 SU"}, {255, "Perimeter semicircle AF p = 12.566"},
          {275, "Perimeter semicircle FB p = 12.566"}, {295, "Perimeter semicircle AB p = 25.133"},
          {330, "Centre point MP3 (-2.000 / 5.657)"}, {350, "Centre point MP4 (2.000 / 5.657)"},
          {385, "Radius C1 and C2  r = 2.000"}, {405, "Line segm. FC = 8.000"}}},
        {4,
         {{20, "Centre semicircle AF MP1 (-2.000 / 0)"}, {40, "Centre semicircle FB MP2 (6.000 / 0)"},
          {80, "Radius semicircle AF r =6.000"}, {100, "Radius semicircle FB r =2.000"},
          {140, "Area semicircle AF A = 56.549 SU"}, {160, "Area semicircle FB A =  6.283 SU"},
          {180, "Area semicircle AB A =  100.531 SU"}, {255, "Perimeter semicircle AF p = 18.850"},
          {275, "Perimeter semicircle FB p = 6.283"}, {295, "Perimeter semicircle AB p = 25.133"},
          {330, "Centre point MP3 (2.500 / 6.000)"}, {350, "Centre point MP4 (5.500 / 3.464)"},
          {385, "Radius C1 and C2  r = 1.500"}, {405, "Line segm. FC = 6.928"}}},
        {-6,
         {{20, "Centre semicircle AF MP1 (-7.000 / 0)"}, {40, "Centre semicircle FB MP2 (1.000 / 0)"},
          {80, "Radius semicircle AF r =1.000"}, {100, "Radius semicircle FB r =7.000"},
          {140, "Area semicircle AF A = 1.571 SU"}, {160, "Area semicircle FB A =  76.969 SU"},
          {180, "Area semicircle AB A =  100.531 SU"}, {255, "Perimeter semicircle AF p = 3.142"},
          {275, "Perimeter semicircle FB p = 21.991"}, {295, "Perimeter semicircle AB p = 25.133"},
          {330, "Centre point MP3 (-6.875 / 1.871)"}, {350, "Centre point MP4 (-5.125 / 4.950)"},
          {385, "Radius C1 and C2  r = 0.875"}, {405, "Line segm. FC = 5.292"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        const std::vector<ResultRow> rows = ArchimedesCirclesResultRows(ArbelosInSemicircle(8, c.x));
        ASSERT_EQ(rows.size(), c.rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].y, c.rows[i].first);
            EXPECT_EQ(rows[i].text, QString::fromLatin1(c.rows[i].second));
        }
    }
}

// The foot clamped next to A: the semicircle over AF and both twin circles
// shrink onto F, with no value that is no number.
TEST(ArbelosMath, AFootNextToAShrinksTheTwinCirclesOntoF) {
    const ArbelosValues v = ArbelosInSemicircle(8, ClampApexX(-20, 8));
    EXPECT_NEAR(static_cast<double>(v.r1), 0.0005, 1e-12);
    EXPECT_NEAR(static_cast<double>(v.rho), 0.001 * 15.999 / 32, 1e-12);
    for (long double value : {v.T1.x, v.T1.y, v.T2.x, v.T2.y, v.triangle.h}) EXPECT_TRUE(std::isfinite(value));
    EXPECT_NEAR(static_cast<double>(v.T1.x), -7.999, 1e-3);
    EXPECT_NEAR(static_cast<double>(v.T2.x), -7.999, 1e-3);
    EXPECT_LT(v.T1.y, 0.01);
}

}  // namespace
}  // namespace kv
