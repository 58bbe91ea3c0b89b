// The two geometric services of the object drag: the central stretch that
// keeps the defining points of a circle through three points on the
// circle, and the incentre of a triangle by its angle bisectors.
#include <gtest/gtest.h>

#include <cmath>

#include "graph2d/state/TopicPoints.h"
#include "objects2d/mouse/ObjectDrag.h"

namespace kv {
namespace {

TEST(DragGeometry, CentralStretch) {
    struct Case {
        double Cx, Cy, Factor, X, Y, ExpectedX, ExpectedY;
    };
    const Case cases[] = {
        {1, 1, 1, 3, 0, 3, 0},              // factor 1 keeps the point
        {1, 1, 2, 3, 0, 5, -1},             // (1 + 2 * 2, 1 - 2 * 1)
        {-2, 4, 0.5, -6, 10, -4, 7},        // halfway to the centre
        {0, 0, 3, -1.5, 2.5, -4.5, 7.5},
        {2, 2, 0, 9, -9, 2, 2},             // factor 0 collapses onto the centre
    };
    for (const Case& c : cases) {
        DragStretchCentreX = c.Cx, DragStretchCentreY = c.Cy, DragStretchFactor = c.Factor;
        EXPECT_DOUBLE_EQ(DragStretchedX(c.X, c.Y), c.ExpectedX);
        EXPECT_DOUBLE_EQ(DragStretchedY(c.X, c.Y), c.ExpectedY);
    }
    // Each coordinate depends on its own argument only.
    DragStretchCentreX = 1, DragStretchCentreY = 1, DragStretchFactor = 2;
    EXPECT_DOUBLE_EQ(DragStretchedX(3, 1000), 5);
    EXPECT_DOUBLE_EQ(DragStretchedY(-1000, 0), -1);
}

// The incentre in closed form: (a A + b B + c C) / (a + b + c).
void ExpectIncentre(double x1, double y1, double x2, double y2, double x3, double y3, double tolerance) {
    const double a = std::hypot(x2 - x3, y2 - y3), b = std::hypot(x1 - x3, y1 - y3), c = std::hypot(x1 - x2, y1 - y2);
    ComputeTriangleBisectors(x1, y1, x2, y2, x3, y3);
    EXPECT_NEAR(TriSideA, a, 1e-12);
    EXPECT_NEAR(TriSideB, b, 1e-12);
    EXPECT_NEAR(TriSideC, c, 1e-12);
    EXPECT_NEAR(static_cast<double>(TriangleIncentreX), (a * x1 + b * x2 + c * x3) / (a + b + c), tolerance);
    EXPECT_NEAR(static_cast<double>(TriangleIncentreY), (a * y1 + b * y2 + c * y3) / (a + b + c), tolerance);
}

TEST(DragGeometry, IncentreOfTriangles) {
    // The 3-4-5 triangle: sides a = 5, b = 3, c = 4, incentre (1, 1).
    ComputeTriangleBisectors(0, 0, 4, 0, 0, 3);
    EXPECT_DOUBLE_EQ(TriSideA, 5);
    EXPECT_DOUBLE_EQ(TriSideB, 3);
    EXPECT_DOUBLE_EQ(TriSideC, 4);
    EXPECT_NEAR(static_cast<double>(TriangleIncentreX), 1, 1e-15);
    EXPECT_NEAR(static_cast<double>(TriangleIncentreY), 1, 1e-15);
    // General triangles, either orientation.
    ExpectIncentre(1, 2, 7, -1, 3, 6, 1e-12);
    ExpectIncentre(-4, -3, 2, -5, -1, 4, 1e-12);
    ExpectIncentre(20, -10, 24, -10, 20, -7, 1e-12);
    // The bisector from A is vertical (slope 10000000000): the incentre
    // (0, 6 / (2 + sqrt 13)) still comes out close.
    ExpectIncentre(0, 3, -2, 0, 2, 0, 1e-6);
    EXPECT_NEAR(static_cast<double>(TriangleIncentreY), 6 / (2 + std::sqrt(13.0)), 1e-6);
}

TEST(DragGeometry, DegenerateTrianglesKeepThePreviousIncentre) {
    struct Case {
        double X1, Y1, X2, Y2, X3, Y3, A, B, C;
    };
    const Case cases[] = {
        // Collinear, the third vertex outside the first two: both bisectors are the same line.
        {0, 0, 1, 0, 3, 0, 2, 3, 1},
        {0, 0, 1, 1, 3, 3, 2 * std::sqrt(2.0), 3 * std::sqrt(2.0), std::sqrt(2.0)},
        {1, 1, 1, 1, 4, 5, 5, 5, 0},   // two coinciding vertices
        {3, 3, 3, 3, 3, 3, 0, 0, 0},   // one point
    };
    for (const Case& c : cases) {
        ComputeTriangleBisectors(0, 0, 4, 0, 0, 3);   // incentre (1, 1)
        ComputeTriangleBisectors(c.X1, c.Y1, c.X2, c.Y2, c.X3, c.Y3);
        EXPECT_NEAR(TriSideA, c.A, 1e-12);
        EXPECT_NEAR(TriSideB, c.B, 1e-12);
        EXPECT_NEAR(TriSideC, c.C, 1e-12);
        EXPECT_TRUE(std::isfinite(TriangleIncentreX) && std::isfinite(TriangleIncentreY));
        EXPECT_NEAR(static_cast<double>(TriangleIncentreX), 1, 1e-15);
        EXPECT_NEAR(static_cast<double>(TriangleIncentreY), 1, 1e-15);
    }
}

}  // namespace
}  // namespace kv
