#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "../ObjectViewFixture.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "objects2d/drawing/ObjectDrawing.h"
#include "objects2d/drawing/ObjectPaintFrame.h"
#include "objects2d/management/ConstructionOptions.h"
#include "platform/gfx/Bitmap.h"

namespace kv {
namespace {

class ObjectPaintFrame : public test::ObjectViewTest {
protected:
    Canvas& Layer() { return GraphObjectLayer->Canvas(); }
};

TEST_F(ObjectPaintFrame, WorldPointsMapToPixelsWithTheTopOffset) {
    GraphTopOffset = 4;
    ViewScaleY = 0.2;
    EXPECT_DOUBLE_EQ(static_cast<double>(ObjectPixelX(2.5L)), 125.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(ObjectPixelY(2.0L)), 100.0 - 10.0 + 4.0);
}

TEST_F(ObjectPaintFrame, MovesAndLinesAreClampedAndRoundedHalfToEven) {
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const struct {
        long double x, y;
        QPoint pos;
    } cases[] = {
        {3e12L, -3e12L, {2147483647, -2147483647}},
        {2147483647.4L, -2147483648.0L, {2147483647, -2147483647}},
        {nan, 2.5L, {2147483647, 2}},
        {3.5L, -0.5L, {4, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pos.x() << "," << c.pos.y());
        ObjectMoveTo(c.x, c.y);
        EXPECT_EQ(Layer().PenPos(), c.pos);
    }
    // A line towards a far point is drawn up to the layer's edge.
    Layer().Pen.Color = clRed;
    ObjectMoveTo(10, 50);
    ObjectLineTo(5e15L, 50);
    EXPECT_EQ(Pixel(10, 50), clRed);
    EXPECT_EQ(Pixel(199, 50), clRed);
    EXPECT_EQ(Pixel(10, 51), clWhite);
    // No line starts or ends at a position that is no number; the next one
    // from a number draws again.
    ObjectMoveTo(nan, 60);
    ObjectLineTo(150, 60);
    ObjectLineTo(20, nan);
    ObjectLineTo(160, 70);
    ObjectLineTo(180, 70);
    EXPECT_EQ(Pixel(199, 60), clWhite);
    EXPECT_EQ(Pixel(150, 60), clWhite);
    EXPECT_EQ(Pixel(20, 65), clWhite);
    EXPECT_EQ(Pixel(165, 70), clRed);
    EXPECT_EQ(Pixel(155, 70), clWhite);
}

TEST_F(ObjectPaintFrame, PrimitivesDoNothingWithoutTheObjectLayer) {
    GraphObjectLayer.reset();
    ObjectMoveTo(1, 1);
    ObjectLineTo(5, 5);
    QueueLabel(1, 2, QStringLiteral("A"));   // the lists exist: the entry is queued
    EXPECT_EQ(LabelListText->size(), 1);
}

TEST_F(ObjectPaintFrame, HelperMarkIsASixPixelRingThatLeavesTheAuxiliaryPen) {
    HelplineWidth = 2;
    HelplinePenStyle = 1;
    Layer().Pen.Color = test::kAuxColour;
    Layer().Pen.Width = 3;
    Layer().Pen.Style = PenStyle::Dot;
    Layer().Brush.SetStyle(BrushStyle::Clear);
    DrawHelperPointMark(Layer(), 50.4, 60.6);   // the box (53, 58) - (47, 64): columns 47..52, rows 58..63
    EXPECT_TRUE(ColourNear(47, 61, test::kAuxColour));
    EXPECT_TRUE(ColourNear(50, 58, test::kAuxColour));
    EXPECT_EQ(Pixel(50, 61), clWhite);   // hollow with a clear brush
    EXPECT_EQ(Pixel(53, 61), clWhite);   // the right edge of the box is excluded
    EXPECT_EQ(Pixel(50, 57), clWhite);
    EXPECT_LT(CountColour(test::kAuxColour), 24);   // one pixel wide, not the pen of 3
    EXPECT_EQ(Layer().Pen.Width, 2);
    EXPECT_EQ(Layer().Pen.Style, PenStyle::Dash);
}

TEST_F(ObjectPaintFrame, ObjectPenAndBrushFollowTheRecord) {
    const struct {
        std::uint8_t penStyle, brushStyle, filled;
        PenStyle pen;
        BrushStyle brush;
    } cases[] = {
        {0, 0, 1, PenStyle::Solid, BrushStyle::Solid},
        {4, 6, 2, PenStyle::DashDotDot, BrushStyle::Cross},
        {5, 0, 0, PenStyle::Clear, BrushStyle::Clear},     // not filled: clear whatever the style
        {9, 12, 1, PenStyle::Solid, BrushStyle::Solid},    // bytes beyond the styles
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.penStyle));
        Layer().Pen.Mode = PenMode::NotXor;
        SetObjectPenAndBrush(Layer(), clBlue, c.penStyle, 3, clYellow, c.brushStyle, c.filled);
        EXPECT_EQ(Layer().Pen.Mode, PenMode::Copy);
        EXPECT_EQ(Layer().Pen.Color, clBlue);
        EXPECT_EQ(Layer().Pen.Style, c.pen);
        EXPECT_EQ(Layer().Pen.Width, 3);
        EXPECT_EQ(Layer().Brush.Color(), clYellow);
        EXPECT_EQ(Layer().Brush.Style(), c.brush);
    }
}

TEST_F(ObjectPaintFrame, AuxiliaryLinesShowByFlagModeAndLastOperation) {
    const struct {
        std::uint8_t enabled, mode, visible;
        std::int32_t index, undo;
        bool shown;
    } cases[] = {
        {1, 1, 0, 0, 5, true},    // the construction with auxiliary lines shows them all
        {0, 1, 1, 9, 5, false},   // never without the record's flag
        {1, 0, 1, 6, 5, true},    // made by the last operation, lines visible
        {1, 0, 1, 5, 5, false},   // older than the last operation
        {1, 0, 0, 6, 5, false},   // lines not visible
        {2, 0, 1, 0, -1, true},   // any non-zero flag
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.enabled) << int(c.mode) << int(c.visible) << " " << c.index);
        AuxObjectsMode = c.mode;
        AuxLinesVisible = c.visible;
        EXPECT_EQ(AuxiliaryLinesShown(c.enabled, c.index, c.undo), c.shown);
    }
}

TEST_F(ObjectPaintFrame, ReflectionLineVerticalOrClippedToTheView) {
    SetReflectionPen(Layer());
    DrawReflectionLine(Layer(), 3, -1, 3, 4);   // x = 3: column 130, rows 0 .. 199
    EXPECT_EQ(Pixel(130, 0), test::kMirrorColour);
    EXPECT_EQ(Pixel(130, 199), test::kMirrorColour);
    DrawReflectionLine(Layer(), 0, 0, 1, 1);    // y = x through the view's corners
    EXPECT_TRUE(ColourNear(150, 50, test::kMirrorColour));
    EXPECT_TRUE(ColourNear(50, 150, test::kMirrorColour));
    EXPECT_EQ(Pixel(150, 150), clWhite);
}

TEST_F(ObjectPaintFrame, LabelDotAndQueuedEntry) {
    Layer().Pen.Color = clRed;
    DrawLabelDot(Layer(), 100.5, 99.5, test::kDotColour);
    QueueLabel(100.5, 99.5, QStringLiteral("CM-0-M"));
    QueueLabel(-3.5, 2147483648.0L * 2, QStringLiteral("far"));
    // The box (104, 96) - (98, 102): filled, outlined black, nothing left of it.
    EXPECT_EQ(Pixel(101, 99), test::kDotColour);
    EXPECT_TRUE(ColourNear(98, 99, clBlack));
    EXPECT_EQ(Pixel(96, 99), clWhite);
    EXPECT_EQ(Layer().Brush.Style(), BrushStyle::Clear);
    EXPECT_EQ(*LabelListX, QStringList({"100", "-4"}));
    EXPECT_EQ(*LabelListY, QStringList({"100", "2147483647"}));
    EXPECT_EQ(*LabelListText, QStringList({"CM-0-M", "far"}));
}

TEST_F(ObjectPaintFrame, WorldArcAndCircleFollowBothScales) {
    ViewScaleY = 0.2;   // a circle of radius 2 becomes 20 pixels across and 10 down
    Layer().Pen.Color = clRed;
    Layer().Brush.SetStyle(BrushStyle::Clear);
    DrawWorldCircle(Layer(), 100, 100, 2);
    EXPECT_TRUE(ColourNear(120, 100, clRed));
    EXPECT_TRUE(ColourNear(100, 90, clRed));
    EXPECT_FALSE(ColourNear(100, 80, clRed));
    GraphObjectLayer->Canvas().FillSolid(0, 0, 200, 200, clWhite);
    // The upper half only: counter-clockwise from the right to the left.
    DrawWorldArc(Layer(), {0, 0}, 2, {3, 0}, {-1, 0});
    EXPECT_TRUE(ColourNear(100, 90, clRed));
    EXPECT_FALSE(ColourNear(100, 110, clRed));
}

TEST_F(ObjectPaintFrame, PointsTurnCounterClockwiseAboutACentre) {
    const struct {
        WorldPoint q, c;
        long double degrees;
        WorldPoint turned;
    } cases[] = {
        {{3, 1}, {1, 1}, 90, {1, 3}},
        {{1, 3}, {1, 1}, 90, {-1, 1}},
        {{0, -2}, {0, 0}, 90, {2, 0}},     // below the centre: the angle is negated
        {{-1, 0}, {0, 0}, 45, {-std::sqrt(0.5L), -std::sqrt(0.5L)}},
        {{2, 2}, {2, 2}, 30, {2 + 1e-9L * std::cos(0.5235987756L), 2 + 1e-9L * std::sin(0.5235987756L)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << double(c.q.x) << "," << double(c.q.y) << " by " << double(c.degrees));
        const WorldPoint p = TurnPointAbout(c.q, c.c, c.degrees);
        // The clamped arc cosine near 1 and -1 costs some 1e-7 radians.
        EXPECT_NEAR(double(p.x), double(c.turned.x), 1e-6);
        EXPECT_NEAR(double(p.y), double(c.turned.y), 1e-6);
    }
}

TEST_F(ObjectPaintFrame, TurnedCentreLinesCrossAtTheCentreAndRestoreThePen) {
    Layer().Pen.Color = clRed;
    Layer().Pen.Width = 3;
    Layer().Brush.SetStyle(BrushStyle::Solid);
    // Radius 2 turned by 90 degrees: both lines reach 2.2 units (22 pixels)
    // to either side of (100, 100). The first now runs up from (100, 122),
    // the second leftwards from (122, 100); each begins with a dash.
    DrawTurnedCentreLines(Layer(), {0, 0}, 2, 90);
    EXPECT_EQ(Pixel(100, 122), clBlack);
    EXPECT_EQ(Pixel(122, 100), clBlack);
    EXPECT_EQ(Pixel(100, 123), clWhite);
    EXPECT_EQ(Pixel(100, 77), clWhite);
    EXPECT_EQ(Pixel(123, 100), clWhite);
    EXPECT_EQ(Layer().Pen.Color, clRed);
    EXPECT_EQ(Layer().Pen.Width, 3);
    EXPECT_EQ(Layer().Pen.Style, PenStyle::Solid);
    EXPECT_EQ(Layer().Brush.Style(), BrushStyle::Solid);
}

}  // namespace
}  // namespace kv
