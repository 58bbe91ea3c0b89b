// The quadrilateral and its Varignon parallelogram: angles and areas of
// figures known by hand (a square, the start quadrilateral, a general convex
// one, a non-convex one), the values kept past a side of length 0, and the
// result lines.
#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <numbers>

#include "core/formula/FormulaEngine.h"
#include "topics/geometry/graph-topics/VarignonMath.h"

namespace kv {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

// The interior angle at v between the sides to p and q, from the directions.
double AngleAt(AxisPoint v, AxisPoint p, AxisPoint q) {
    // The sign of the dot product is kept, so obtuse angles stay obtuse and the result lies in 0
    // to 180 degrees. At a reflex corner it is 360 degrees minus the interior angle. Both sides
    // need a length above 0.
    const double ux = p.x - v.x, uy = p.y - v.y, wx = q.x - v.x, wy = q.y - v.y;
    return std::acos((ux * wx + uy * wy) / (std::hypot(ux, uy) * std::hypot(wx, wy))) / kDegree;
}

// The area of a simple polygon by the shoelace formula.
double Shoelace(const AxisPoint (&p)[5]) {
    // Points count from 1, and k % 4 + 1 leads from P4 back to P1. The square of side 4 sums to 0
    // + 16 + 16 + 0 = 32, hence 16. A clockwise figure gives a negative sum, which the absolute
    // value turns round.
    double twice = 0;
    for (int k = 1; k <= 4; ++k) {
        const AxisPoint a = p[k], b = p[k % 4 + 1];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}

// Each corner is measured between its two neighbours; their order does not matter, as the dot
// product is symmetric. Index 0 is not used.
void ExpectAngles(const AxisPoint (&q)[5], const VarignonAngles& v) {
    EXPECT_NEAR(v.angle[1], AngleAt(q[1], q[2], q[4]), 1e-7);
    EXPECT_NEAR(v.angle[2], AngleAt(q[2], q[1], q[3]), 1e-7);
    EXPECT_NEAR(v.angle[3], AngleAt(q[3], q[2], q[4]), 1e-7);
    EXPECT_NEAR(v.angle[4], AngleAt(q[4], q[1], q[3]), 1e-7);
}

TEST(VarignonMath, ConvexQuadrilateralsAndTheirParallelograms) {
    const struct {
        const char* what;
        AxisPoint p[5];
    } cases[] = {
        {"square", {{}, {0, 0}, {4, 0}, {4, 4}, {0, 4}}},
        {"start quadrilateral", {{}, {-8, 0}, {-6, 6}, {4, 4}, {-4, -3}}},
        {"general convex", {{}, {1, 1}, {9, 2}, {7, 8}, {-1, 5}}},
    };
    // The start quadrilateral runs clockwise (shoelace sum -116, area 58), the other two
    // anticlockwise, so the measured area must not depend on the direction.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AxisPoint m[5];
        VarignonMidpoints(c.p, m);
        // Midpoint k lies on the side from Pk to the next corner, so the fourth closes the ring
        // between P4 and P1.
        EXPECT_EQ(m[1].x, (c.p[1].x + c.p[2].x) / 2);
        EXPECT_EQ(m[4].y, (c.p[1].y + c.p[4].y) / 2);
        VarignonAngles quad, par;
        MeasureVarignonFigure(c.p, quad);
        MeasureVarignonFigure(m, par);
        ExpectAngles(c.p, quad);
        ExpectAngles(m, par);
        EXPECT_NEAR(quad.area, Shoelace(c.p), 1e-7);
        EXPECT_NEAR(par.area, Shoelace(c.p) / 2, 1e-7);   // half the quadrilateral's
        EXPECT_NEAR(par.angle[1], par.angle[3], 1e-7);    // opposite angles of a parallelogram
    }
    AxisPoint square[5] = {{}, {0, 0}, {4, 0}, {4, 4}, {0, 4}};
    VarignonAngles v;
    MeasureVarignonFigure(square, v);
    for (int k = 1; k <= 4; ++k) EXPECT_NEAR(v.angle[k], 90, 1e-9);
    EXPECT_NEAR(v.area, 16, 1e-9);
}

TEST(VarignonMath, NonConvexQuadrilateralShowsAnglesBelowAStraightAngle) {
    // P3 lies inside the triangle of the other three corners. Its sides (4, -2) and (-2, 4) give
    // acos(-16 / 20) = 143.13 degrees, the value expected instead of the interior 216.87.
    const AxisPoint p[5] = {{}, {0, 0}, {6, 0}, {2, 2}, {0, 6}};
    VarignonAngles v;
    MeasureVarignonFigure(p, v);
    ExpectAngles(p, v);
    for (int k = 1; k <= 4; ++k) EXPECT_LT(v.angle[k], 180);
}

// The corners are worked through in order and the first side of length 0 ends the work. With P1 on
// P2 even angle 3 keeps its old value, although both sides at P3 have a length.
TEST(VarignonMath, ASideOfLengthZeroKeepsTheAnglesFromItOn) {
    const struct {
        const char* what;
        AxisPoint p[5];
        bool computed[5];
    } cases[] = {
        {"P1 on P2", {{}, {1, 1}, {1, 1}, {7, 8}, {-1, 5}}, {false, false, false, false, false}},
        {"P3 on P4", {{}, {1, 1}, {9, 2}, {-1, 5}, {-1, 5}}, {false, true, true, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VarignonAngles v;
        // The presets 11, 22, 33 and 44 mark untouched entries. They must differ from the true
        // angles, which are about 109.4 and 23.8 degrees for the two computed corners of the
        // second case.
        for (int k = 1; k <= 4; ++k) v.angle[k] = 11 * k;
        MeasureVarignonFigure(c.p, v);
        for (int k = 1; k <= 4; ++k) {
            if (c.computed[k]) EXPECT_NE(v.angle[k], 11 * k) << k;
            else EXPECT_EQ(v.angle[k], 11 * k) << k;
            EXPECT_TRUE(std::isfinite(static_cast<double>(v.angle[k])));
        }
        EXPECT_TRUE(std::isfinite(static_cast<double>(v.area)));
    }
}

TEST(VarignonMath, ResultLines) {
    // The midpoints of this square are (2, 0), (4, 2), (2, 4) and (0, 2), a square standing on its
    // corner with area 8.
    const AxisPoint p[5] = {{}, {0, 0}, {4, 0}, {4, 4}, {0, 4}};
    AxisPoint m[5];
    VarignonMidpoints(p, m);
    VarignonAngles quad, par;
    MeasureVarignonFigure(p, quad);
    MeasureVarignonFigure(m, par);
    const auto lines = VarignonResultTexts(p, quad, m, par);
    const QString n90 = FixedText(90, 12, 3);
    const struct {
        int y;
        QString text;
    } expected[] = {
        {20, QStringLiteral("Quadrilateral:")},
        {60, QStringLiteral("Point P2 (") + FixedText(4, 12, 3) + QStringLiteral(" / ") + FixedText(0, 12, 3) + u')'},
        {120, QStringLiteral("Angle P2-P1-P4 = ") + n90 + QStringLiteral(" °")},
        {180, QStringLiteral("Angle P1-P4-P3 = ") + n90 + QStringLiteral(" °")},
        {200, QStringLiteral("Area = ") + FixedText(16, 12, 3) + QStringLiteral(" SU")},
        {250, QStringLiteral("Parallelogram:")},
        {270, QStringLiteral("Point MP1 (") + FixedText(2, 12, 3) + QStringLiteral(" / ") + FixedText(0, 12, 3) + u')'},
        {330, QStringLiteral("Point MP4 (") + FixedText(0, 12, 3) + QStringLiteral(" / ") + FixedText(2, 12, 3) + u')'},
        {350, QStringLiteral("Angle P2-P1-P4 = ") + n90 + QStringLiteral(" °")},
        {430, QStringLiteral("Area = ") + FixedText(8, 12, 3) + QStringLiteral(" SU")},
    };
    ASSERT_EQ(lines.size(), 20u);
    // A line has to match in row, column and text together: the angle labels read the same in both
    // blocks, so only the row tells 120 (quadrilateral) from 350 (parallelogram).
    for (const auto& e : expected) {
        bool found = false;
        for (const FigureText& t : lines) found = found || (t.y == e.y && t.x == 20 && t.text == e.text);
        EXPECT_TRUE(found) << e.y << " " << e.text.toStdString();
    }
}

}  // namespace
}  // namespace kv
