// The computations behind the point, line and circle dialogs: the style box
// items, the two-point check, the slope form, the circle through three
// points and the circle of a coordinate equation.
#include <gtest/gtest.h>

#include <cmath>

#include "objects2d/dialogs/ObjectDialogMath.h"

namespace kv {
namespace {

TEST(ObjectDialogStyleBoxes, PenItemsMapCrosswiseToStyles) {
    struct Case { int item; std::uint8_t style, width; };
    // Items 2 (dash-dot) and 3 (dotted) hold styles 3 and 2; item 4 is thick solid.
    constexpr Case kCases[] = {{0, 0, 1}, {1, 1, 1}, {2, 3, 1}, {3, 2, 1}, {4, 0, 2}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.item);
        std::uint8_t style = 9, width = 9;
        PenOfStyleBoxItem(c.item, style, width);
        EXPECT_EQ(style, c.style);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(PenStyleBoxItem(c.style, c.width), c.item);
    }
}

TEST(ObjectDialogStyleBoxes, UnknownPenStylesAndNoItem) {
    EXPECT_EQ(PenStyleBoxItem(0, 3), 4);    // any width but 1 shows as thick
    EXPECT_EQ(PenStyleBoxItem(4, 1), -1);   // no item for a style the box does not offer
    std::uint8_t style = 3, width = 2;
    PenOfStyleBoxItem(-1, style, width);    // leaving the box with nothing chosen
    EXPECT_EQ(style, 3);
    EXPECT_EQ(width, 1);
}

TEST(ObjectDialogStyleBoxes, BrushItemsAndStyles) {
    constexpr int kStyles[] = {0, 2, 3, 5, 4, 6, 7};
    for (int item = 0; item < 7; ++item) {
        SCOPED_TRACE(item);
        EXPECT_EQ(BrushStyleOfBoxItem(item), kStyles[item]);
        EXPECT_EQ(BrushStyleBoxItem(static_cast<std::uint8_t>(kStyles[item])), item);
    }
    EXPECT_EQ(BrushStyleOfBoxItem(-1), -1);
    EXPECT_EQ(BrushStyleBoxItem(1), 0);   // the clear brush has no item
}

TEST(ObjectDialogLines, TwoPointsMustDiffer) {
    EXPECT_FALSE(LineThroughPointsDefined(0, 0, 0, 0));
    EXPECT_FALSE(LineThroughPointsDefined(-1.5, 2, -1.5, 2));
    EXPECT_TRUE(LineThroughPointsDefined(2, 1, 2, 5));   // equal x: a vertical line
    EXPECT_TRUE(LineThroughPointsDefined(1, 3, 4, 3));
}

TEST(ObjectDialogLines, SlopeFormKeptAsPointsAtOneAndTwo) {
    struct Case { double m, b, y1, y2; };
    constexpr Case kCases[] = {{0.5, -1, -0.5, 0}, {0, 3, 3, 3}, {-2, 0.25, -1.75, -3.75}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.m);
        const SlopeLinePoints p = PointsOfSlopeForm(c.m, c.b);
        EXPECT_EQ(p.X1, 1);
        EXPECT_EQ(p.X2, 2);
        EXPECT_DOUBLE_EQ(p.Y1, c.y1);
        EXPECT_DOUBLE_EQ(p.Y2, c.y2);
    }
}

TEST(ObjectDialogCircles, ThroughThreePoints) {
    struct Case { double x1, y1, x2, y2, x3, y3, cx, cy, r; };
    const Case kCases[] = {
        {0, 0, 4, 0, 0, 4, 2, 2, std::sqrt(8.0)},   // P1P3 vertical, P2P3 oblique
        {1, 0, 0, 1, -1, 0, 0, 0, 1},                // P1P3 horizontal
        {0, 0, 2, 2, 4, 0, 2, 0, 2},                 // P2P3 oblique, P1P3 horizontal
        {1, 1, 5, 1, 5, 5, 3, 3, std::sqrt(8.0)},    // P2P3 vertical: bisector horizontal
        {3, 1, -1, 1, 1, 3, 1, 1, 2},                // both bisectors oblique
        {0, 5, 3, 4, -4, 3, 0, 0, 5},                // every bisector oblique, centre at 0
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.x1 << ' ' << c.y1 << ' ' << c.x2 << ' ' << c.y2 << ' ' << c.x3);
        const auto circle = CircleThroughThreePoints(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3);
        ASSERT_TRUE(circle);
        EXPECT_NEAR(circle->CentreX, c.cx, 1e-12);
        EXPECT_NEAR(circle->CentreY, c.cy, 1e-12);
        EXPECT_NEAR(circle->Radius, c.r, 1e-12);
    }
}

TEST(ObjectDialogCircles, ThreePointsOnOneLineDefineNoCircle) {
    struct Case { double x1, y1, x2, y2, x3, y3; };
    constexpr Case kCases[] = {
        {0, 0, 1, 1, 2, 2},     // oblique line
        {0, 1, 3, 1, 7, 1},     // horizontal line
        {2, 0, 2, 4, 2, -3},    // vertical line
        {1, 1, 1, 1, 4, 2},     // P1 = P2
        {1, 1, 4, 2, 4, 2},     // P2 = P3
        {4, 2, 1, 1, 4, 2},     // P1 = P3
        {3, 3, 3, 3, 3, 3},     // all three equal
        {0, 0, 0, 0, 0, 0},     // the dialog's defaults
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.x1 << ' ' << c.y1 << ' ' << c.x2 << ' ' << c.y2 << ' ' << c.x3);
        EXPECT_FALSE(CircleThroughThreePoints(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3));
    }
}

TEST(ObjectDialogCircles, NearlyCollinearPointsGiveALargeFiniteCircle) {
    const auto circle = CircleThroughThreePoints(0, 0, 1000, 0.001, 2000, 0);
    ASSERT_TRUE(circle);
    EXPECT_NEAR(circle->CentreX, 1000, 1e-6);
    // Sagitta s = 0.001 over half-chord 1000: r = (1000^2 + s^2) / (2 s).
    EXPECT_NEAR(circle->Radius, (1e6 + 1e-6) / 0.002, 1.0);
    EXPECT_NEAR(circle->CentreY, 0.001 - circle->Radius, 1.0);
}

TEST(ObjectDialogCircles, CoordinateEquation) {
    struct Case { double a, b, c, cx, cy, rSquare, r; };
    constexpr Case kCases[] = {
        // (x - 2)^2 + (y + 1)^2 = 9 is x^2 + y^2 - 4x + 2y = 4.
        {-4, 2, 4, 2, -1, 9, 3},
        {2, 0, -1, -1, 0, 0, 0},    // r^2 = 0 passes: radius 0
        {0, 0, 16, 0, 0, 16, 4},    // x^2 + y^2 = 16
        {0, -6, -5, 0, 3, 4, 2},    // 9 - 5
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.a);
        const auto circle = CircleOfEquation(c.a, c.b, c.c);
        ASSERT_TRUE(circle);
        EXPECT_DOUBLE_EQ(circle->CentreX, c.cx);
        EXPECT_DOUBLE_EQ(circle->CentreY, c.cy);
        EXPECT_DOUBLE_EQ(circle->RadiusSquare, c.rSquare);
        EXPECT_DOUBLE_EQ(circle->Radius, c.r);
    }
}

TEST(ObjectDialogCircles, CoordinateEquationRefusals) {
    EXPECT_FALSE(CircleOfEquation(0, 0, 0));    // all three zero
    EXPECT_FALSE(CircleOfEquation(0, 0, -1));   // r^2 = -1
    EXPECT_FALSE(CircleOfEquation(2, 2, -2.5)); // 1 + 1 - 2.5 < 0
}

struct LockRecord {
    std::uint8_t IsOriginObject;
    std::int32_t ParentIndex;
};

TEST(ObjectDialogEditLock, DerivedObjectsAndTheirSourcesAreLocked) {
    // 0: original, 1: derived from 0, 2: original, 3: derived from 2 but beyond the last index looked at.
    const LockRecord records[] = {{1, 0}, {0, 0}, {1, 0}, {0, 2}};
    EXPECT_TRUE(DefiningValuesLocked(records, 0, 3));    // a point was derived from it
    EXPECT_TRUE(DefiningValuesLocked(records, 1, 3));    // derived itself
    EXPECT_TRUE(DefiningValuesLocked(records, 2, 3));
    EXPECT_FALSE(DefiningValuesLocked(records, 2, 2));   // its image lies past the last index
    const LockRecord originals[] = {{1, 0}, {1, 0}};
    EXPECT_FALSE(DefiningValuesLocked(originals, 0, 1));
    const LockRecord withParent[] = {{1, 1}, {1, 0}};
    EXPECT_TRUE(DefiningValuesLocked(withParent, 0, 1));   // a parent index marks it derived
}

}  // namespace
}  // namespace kv
