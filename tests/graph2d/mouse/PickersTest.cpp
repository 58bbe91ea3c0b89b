// The hit test of the topic points' pickers and the rule that keeps the foot
// of the theorem figures on the x axis within the diameter.
#include <gtest/gtest.h>

#include "../GraphTestState.h"
#include "graph2d/mouse/Pickers.h"
#include "graph2d/mouse/TopicMouseRules.h"
#include "graph2d/painters/Illustration.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/TopicPoints.h"

namespace kv {
namespace {

class Pickers : public test::GraphStateTest {
protected:
    void SetUp() override {
        GraphStateTest::SetUp();
        SnapRange = 8;
        PointCount = 2;
        PointPickers[1] = QPoint(100, 50);
        PointPickers[2] = QPoint(104, 50);
        GrabbedPoint = 0;
        GrabbedPickerSpare = 7;   // shows whether the grab state was reset
    }
};

TEST_F(Pickers, APressWithinTheSnapRangeGrabsTheFirstPointHit) {
    struct Case {
        int x, y;              // press in paint-box pixels (the plot starts 45 pixels in)
        int grabbed;           // 0: no hit
    };
    const Case cases[] = {
        {45 + 92, 50, 0},   // 8 pixels left of point 1: outside the square
        {45 + 93, 50, 1},   // one pixel closer
        {45 + 100, 57, 1},  {45 + 100, 58, 0},   // the square, not a circle
        {45 + 107, 57, 1},
        {45 + 102, 50, 1},  // both in range: the lower number wins
        {45 + 110, 50, 2},  // only point 2
        {45 + 112, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        GrabbedPoint = 0;
        GrabbedPickerSpare = 7;
        EXPECT_EQ(HitTestPickers(c.x, c.y), c.grabbed != 0);
        EXPECT_EQ(GrabbedPoint, c.grabbed);
        EXPECT_EQ(GrabbedPickerSpare, c.grabbed ? -1 : 7);
    }
}

TEST_F(Pickers, WithoutTopicPointsNothingIsHit) {
    PointCount = 0;
    EXPECT_FALSE(HitTestPickers(45 + 100, 50));
    EXPECT_EQ(GrabbedPoint, 0);
    EXPECT_EQ(GrabbedPickerSpare, 7);
}

TEST_F(Pickers, TheFootStaysOnTheAxisWithinTheDiameter) {
    // Origin at plot pixel (300, 200), 20 pixels a unit, radius 8: A in
    // column 140, B in column 460, the axis in row 205.
    ViewOriginX = 300;
    ViewOriginY = 200;
    GraphTopOffset = 5;
    ViewScaleX = ViewScaleY = 0.05;
    TopicSliderValue = 8;
    struct Case {
        std::uint8_t mode;
        int point, mouseX;
        QPoint expected;
    };
    const Case cases[] = {
        {kModeThales, 1, 45 + 250, {250, 205}},
        {kModeThales, 1, 45 + 460, {460, 205}},
        {kModeThales, 1, 45 + 900, {460, 205}},
        {kModeHeightFormula, 1, 45 + 140, {140, 205}},
        {kModeHeightFormula, 1, 0, {140, 205}},
        {kModeHeightFormula, 2, 45 + 900, {900, 30}},   // only point 1 is held
        {kModeArbelos, 1, 45 + 900, {460, 205}},
        {kModeSoddyCircles, 1, 45 + 900, {900, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mode) << " " << c.mouseX);
        GraphMode = c.mode;
        QPoint picker(c.mouseX - 45 < 0 ? 0 : c.mouseX - 45, 30);
        ApplyTopicPointRule(c.point, c.mouseX, 30, picker);
        EXPECT_EQ(picker, c.expected);
    }
}

}  // namespace
}  // namespace kv
