#include <gtest/gtest.h>

#include "../GraphTestState.h"
#include "graph2d/draw/Arrows.h"
#include "graph2d/state/GraphState.h"
#include "platform/gfx/Bitmap.h"

namespace kv {
namespace {

class Arrows : public test::GraphStateTest {
protected:
    // One world unit per pixel; the world origin at plot pixel (50, 50), 4
    // added to every row: (0, 0) lies at (50, 54).
    void SetUp() override {
        GraphStateTest::SetUp();
        ViewScaleX = ViewScaleY = 1;
        ViewOriginX = ViewOriginY = 50;
        GraphTopOffset = 4;
    }
    Bitmap picture_{100, 100};
    Canvas& canvas_ = picture_.Canvas();

    // A filled, outlined, solid arrow with the common head (W 5, L 15).
    void Arrow(double x1, double y1, double x2, double y2, std::uint8_t twoHeads = 0, std::uint8_t endBars = 0) {
        Pfeil(twoHeads, endBars, canvas_, x1, x2, y1, y2, 5, 15, clRed, clBlack, 1, 1, 1, 0);
    }
    static void ExpectHead(QPoint tip, QPoint c1, QPoint c2) {
        EXPECT_EQ(ArrowHeadPoints[0], tip);
        EXPECT_EQ(ArrowHeadPoints[1], c1);
        EXPECT_EQ(ArrowHeadPoints[2], c2);
    }
};

TEST_F(Arrows, HeadCornersLieBehindTheTipOnBothSides) {
    const struct {
        const char* name;
        double x1, y1, x2, y2;
        QPoint tip, c1, c2;
    } cases[] = {
        {"right", -20, 0, 0, 0, {50, 54}, {36, 49}, {36, 59}},
        {"left", 20, 0, 0, 0, {50, 54}, {64, 49}, {64, 59}},
        {"up", 0, -20, 0, 0, {50, 54}, {45, 68}, {55, 68}},
        {"down", 0, 20, 0, 0, {50, 54}, {55, 40}, {45, 40}},
        {"no length: as if to the right", 0, 0, 0, 0, {50, 54}, {36, 49}, {36, 59}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Arrow(c.x1, c.y1, c.x2, c.y2);
        ExpectHead(c.tip, c.c1, c.c2);
    }
}

TEST_F(Arrows, DrawsShaftAndFilledHeadAndLeavesAGreenPen) {
    Arrow(-40, 0, 0, 0);
    EXPECT_EQ(canvas_.Pixel(20, 54), clBlack);   // shaft
    EXPECT_EQ(canvas_.Pixel(44, 53), clRed);     // inside the head
    EXPECT_EQ(canvas_.Pixel(44, 45), clWhite);
    EXPECT_EQ(canvas_.Pen.Color, clGreen);
    EXPECT_EQ(canvas_.Pen.Width, 1);
    EXPECT_EQ(canvas_.Brush.Style(), BrushStyle::Clear);
}

TEST_F(Arrows, EndBarsAndDoubleHeads) {
    Arrow(-20, 0, 0, 0, 0, 1);   // a segment: bars of 2 W across both ends
    ExpectHead({30, 54}, {30, 49}, {30, 59});   // the start's bar is the last one drawn
    EXPECT_EQ(canvas_.Pixel(30, 51), clBlack);
    EXPECT_EQ(canvas_.Pixel(50, 51), clBlack);

    Arrow(-20, 0, 0, 0, 1, 0);   // double arrow: the start head comes last
    ExpectHead({30, 54}, {44, 49}, {44, 59});
}

TEST_F(Arrows, CurvePainterArrowsLackTheTopOffset) {
    Pfeil2(0, 0, canvas_, -20, 0, 0, 0, 5, 15, clRed, clBlack, 1, 1, 1, 0);
    ExpectHead({50, 50}, {36, 45}, {36, 55});
}

TEST_F(Arrows, DegenerateHeadsAndScalesDrawWithoutFault) {
    Pfeil(0, 0, canvas_, -20, 0, 0, 0, 5, 0, clRed, clBlack, 1, 1, 1, 0);   // no head length
    EXPECT_EQ(ArrowHeadPoints[0], QPoint(50, 54));
    Pfeil(0, 0, canvas_, -20, 0, 0, 0, 20, 10, clRed, clBlack, 1, 1, 1, 0);  // wider than long: a bar
    ExpectHead({50, 54}, {50, 44}, {50, 64});
    ViewScaleX = ViewScaleY = 0;
    Pfeil(0, 0, canvas_, -20, 0, 0, 0, 5, 15, clRed, clBlack, 1, 1, 1, 0);
    EXPECT_EQ(ArrowHeadPoints[0].x(), 2147483647);   // 0 / 0 is no number: guarded
}

}  // namespace
}  // namespace kv
