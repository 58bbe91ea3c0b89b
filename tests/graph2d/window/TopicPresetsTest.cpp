/*
 * Checks the start positions that PresetTopicPoints, PresetSectionLinePickers and
 * PresetTriangleFromPickers write into the shared graph globals, and the pixels that belong to
 * them. The fixture fixes a simple view, so the expected pixels can be worked out by hand. A test
 * then sets GraphMode or the picker coordinates, calls the preset and reads the globals back.
 * Since some modes leave PointCount as it was, tests set it before the call wherever an earlier
 * value could hide a mistake.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../GraphTestState.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/window/TopicPresets.h"

namespace kv {
namespace {

// The base SetUp runs first and the view is written after it. A pixel is then x = 100 + 4 * X and
// y = 50 - 4 * Y + 5.
class TopicPresets : public test::GraphStateTest {
protected:
    void SetUp() override {
        GraphStateTest::SetUp();
        // 1/4 unit per pixel, origin at plot pixel (100, 50).
        ViewScaleX = ViewScaleY = 0.25;
        ViewOriginX = 100;
        ViewOriginY = 50;
        // Deliberately not 5: a preset that took this offset in place of the fixed one would put
        // the origin at row 54, not 55.
        GraphTopOffset = 4;
        PointCount = 0;
    }
};

// Point (2, -1) gives 100 + 2 / 0.25 = 108 and 50 + 1 / 0.25 + 5 = 59. Halves go to the even
// neighbour, so 100.5 becomes 100 and 54.5 becomes 54.
TEST_F(TopicPresets, PixelsUseTheFixedOffsetOf5) {
    EXPECT_EQ(PresetPixel(0, 0), QPoint(100, 55));
    EXPECT_EQ(PresetPixel(2, -1), QPoint(108, 59));
    EXPECT_EQ(PresetPixel(0.125, 0.125), QPoint(100, 54));   // 100.5 and 54.5 to the even pixel
}

TEST_F(TopicPresets, SectionLine) {
    PresetSectionLinePickers();
    EXPECT_EQ(PickerX1, 0.5);
    EXPECT_EQ(PickerY1, 0);
    EXPECT_EQ(PickerX2, -3.5);
    EXPECT_EQ(PickerY2, 1);
    // The line pickers count from 1. The second end (-3.5, 1) lies at 100 - 14 = 86 and 50 - 4 + 5
    // = 51.
    EXPECT_EQ(LinePickerCount, 2);
    EXPECT_EQ(LinePickers[1], QPoint(102, 55));
    EXPECT_EQ(LinePickers[2], QPoint(86, 51));
}

// k may be larger than count: mode 7 counts one point but also fills point 2. Pixels are compared
// for the counted points alone.
TEST_F(TopicPresets, PointsAndCountsByMode) {
    const struct {
        int mode;
        int count;
        int k;
        double x, y;   // point k after the preset
    } cases[] = {
        {1, 1, 1, 2, 0},      {7, 1, 2, -3.5, 1},   {8, 3, 1, 0.5, 0},    {9, 1, 1, 0, 8},
        {13, 4, 4, 0, -6},    {16, 4, 3, 12, 0},    {21, 4, 2, -6, 6},    {27, 4, 4, -3, -3},
        {47, 2, 5, 1, 5},     {58, 4, 6, 8, 0},     {63, 1, 1, 0.5, 3.2}, {65, 1, 1, 0, 0},
        {68, 1, 1, 0, 0},     {70, 4, 4, 10, 6},    {73, 3, 2, 2, -1.5},  {74, 5, 5, 2, 2},
        {75, 2, 2, -9, -7},   {45, 3, 3, -8, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        PointCount = 0;
        GraphMode = static_cast<std::uint8_t>(c.mode);
        EXPECT_TRUE(PresetTopicPoints());
        EXPECT_EQ(PointCount, c.count);
        EXPECT_EQ(PointX[c.k], c.x);
        EXPECT_EQ(PointY[c.k], c.y);
        for (int k = 1; k <= c.count; ++k) EXPECT_EQ(PointPickers[k], PresetPixel(PointX[k], PointY[k]));
    }
}

// With ExampleRunning set, mode 68 starts its point at 6.37, where the table above has 0.
TEST_F(TopicPresets, ExamplePresets) {
    ExampleRunning = 1;
    GraphMode = 68;
    PresetTopicPoints();
    EXPECT_EQ(PointX[1], 6.37);
    GraphMode = 72;
    PresetTopicPoints();
    EXPECT_EQ(PointX[1], -5);
    EXPECT_EQ(PointX[2], 5);
}

// With y = 5 on a circle of radius 8, x is the root of 64 - 25 = 39, once positive and once
// negative.
TEST_F(TopicPresets, CircleSectorPointsLieOnTheCircle) {
    GraphMode = 19;
    PresetTopicPoints();
    EXPECT_EQ(PointCount, 3);
    EXPECT_NEAR(PointX[2], std::sqrt(39.0), 1e-12);
    EXPECT_EQ(PointY[2], 5);
    EXPECT_NEAR(PointX[3], -std::sqrt(39.0), 1e-12);
    EXPECT_NEAR(std::hypot(PointX[2], PointY[2]), 8, 1e-12);
    EXPECT_EQ(FigureSizeA, 16);
    EXPECT_EQ(FigureSizeB, 8);
    EXPECT_EQ(WorkVectorY, 5);
}

TEST_F(TopicPresets, TrapezoidMiddlePoints) {
    // Set to 3 so that the zeros at the end prove the preset clears both.
    FigureShiftA = MouseFigureB = 3;
    GraphMode = 14;
    PresetTopicPoints();
    EXPECT_EQ(PointCount, 8);
    EXPECT_EQ(PointX[2], -8);
    EXPECT_EQ(PointY[2], 0);
    EXPECT_EQ(PointX[6], 11);
    EXPECT_EQ(PointY[6], 0);
    EXPECT_EQ(PointGapA, 8);    // (-8 - -10) / 0.25
    EXPECT_EQ(PointGapB, -12);  // (11 - 14) / 0.25
    EXPECT_EQ(PointOrderA, 1);
    EXPECT_EQ(PointOrderB, 0);
    EXPECT_EQ(FigureSizeC, 12);
    EXPECT_EQ(FigureShiftA, 0);
    EXPECT_EQ(MouseFigureB, 0);
}

// Mode 22 writes its points but no count, so the 3 survives. Mode 0 has no preset and reports
// false.
TEST_F(TopicPresets, ModesWithoutACountKeepThePreviousOne) {
    PointCount = 3;
    GraphMode = 22;
    EXPECT_TRUE(PresetTopicPoints());
    EXPECT_EQ(PointCount, 3);
    EXPECT_EQ(PointX[1], 0.5);
    EXPECT_EQ(PointY[2], 1);
    EXPECT_EQ(PointX[5], 5);
    PointCount = 0;
    GraphMode = 0;
    EXPECT_FALSE(PresetTopicPoints());
}

TEST_F(TopicPresets, PiecewiseFunctionsGetTwoPointsPerPieceUpToTwenty) {
    GraphMode = 71;
    GraphFormulaList = std::make_unique<QStringList>(QStringList{"(X)", "(X^2)", "(1)"});
    PresetTopicPoints();
    EXPECT_EQ(PointCount, 6);
    // Now 15 formulas, which would need 30 points; the count stops at 20.
    for (int i = 0; i < 12; ++i) GraphFormulaList->append("(X)");
    PresetTopicPoints();
    EXPECT_EQ(PointCount, 20);
    // A missing formula list counts as no pieces and gives 0 points.
    GraphFormulaList.reset();
    PresetTopicPoints();
    EXPECT_EQ(PointCount, 0);
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

class TrianglePresets : public TopicPresets {};

// A right triangle with sides 3, 4 and 5: side a lies opposite A and is the hypotenuse from (4, 0)
// to (0, 3), beta is atan(3 / 4). The fill points count from 0, unlike the line pickers, and C
// lies at row 50 - 12 + 5 = 43.
TEST_F(TrianglePresets, SidesAnglesAndCornerPixels) {
    PickerX1 = 0;
    PickerY1 = 0;
    PickerX2 = 4;
    PickerY2 = 0;
    PickerX3 = 0;
    PickerY3 = 3;
    PresetTriangleFromPickers();
    EXPECT_EQ(FigureBX, 4);
    EXPECT_EQ(FigureCY, 3);
    EXPECT_DOUBLE_EQ(TriSideA, 5);
    EXPECT_DOUBLE_EQ(TriSideB, 3);
    EXPECT_DOUBLE_EQ(TriSideC, 4);
    EXPECT_NEAR(FigureAngleBeta, 36.8699, 1e-4);
    EXPECT_NEAR(FigureAngleGamma, 53.1301, 1e-4);
    EXPECT_EQ(TriangleFillPoints[0], QPoint(100, 55));
    EXPECT_EQ(TriangleFillPoints[1], QPoint(116, 55));
    EXPECT_EQ(TriangleFillPoints[2], QPoint(100, 43));
    EXPECT_EQ(LinePickerCount, 3);
}

// With all sides 0 no angle is defined, so the earlier 11 and 22 must remain.
TEST_F(TrianglePresets, CoincidingVerticesKeepTheAngles) {
    FigureAngleBeta = 11;
    FigureAngleGamma = 22;
    PickerX1 = PickerX2 = PickerX3 = 1;
    PickerY1 = PickerY2 = PickerY3 = 1;
    PresetTriangleFromPickers();
    EXPECT_EQ(TriSideA, 0);
    EXPECT_EQ(FigureAngleBeta, 11);
    EXPECT_EQ(FigureAngleGamma, 22);
}

}  // namespace
}  // namespace kv
