// The circle - straight line - point figure on a bitmap: which objects are
// drawn in which pen for the states the topic's calculation leaves.
#include <gtest/gtest.h>

#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/gfx/Bitmap.h"
#include "topics/conics/CircleLinePointFigure.h"
#include "topics/conics/CircleLineState.h"

namespace kv {
namespace {

// Five pens of distinct colours, thin and solid.
constexpr TColor kPens[5] = {0x000080, 0x008000, 0x800000, 0x808000, 0x800080};

// Searches the 3 by 3 block of pixels around the plotted point, so a line rounded one pixel to the
// side still counts. The colour must match exactly, so a probe has to keep clear of other objects
// in the same pen.
bool ColourNear(const Canvas& canvas, double x, double y, TColor colour) {
    const int px = WorldToPlotX(x), py = WorldToPlotY(y);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (canvas.Pixel(px + dx, py + dy) == colour) return true;
    return false;
}

// Sets the results of the calculation by hand and paints from them, so the drawing is tested
// without running the mathematics. The values a test assigns must therefore agree with one
// another.
class CircleLinePointPainter : public ::testing::Test {
protected:
    void SetUp() override {
        ViewScaleX = ViewScaleY = 0.05;   // 20 pixels a unit
        ViewOriginX = 300;
        ViewOriginY = 300;
        GraphTopOffset = 5;
        ViewXMin = ViewYMin = -15;
        ViewXMax = ViewYMax = 14.5;
        TopicGraphStyle& style = GraphStyles[kStyleCircleLinePoint];
        saved_ = style;
        for (int k = 0; k < 5; ++k) {
            style.Colors[k] = kPens[k];
            style.Styles[k] = 0;
            style.Bold[k] = 0;
        }
        // C1 about the origin with r 5; nothing else in use.
        CircleLineCentreX = CircleLineCentreY = 0;
        CircleLineRadius = 5;
        CircleLineShowPoint = CircleLineShowLine = CircleLineShowCircle2 = 0;
        CirclesNoCut1 = CirclesNoCut2 = 1;
        figure.Shown = true;
        bitmap.SetSize(600, 620);
        bitmap.Canvas().Brush.SetColor(clWhite);
        bitmap.Canvas().FillRect(0, 0, 600, 620);
    }
    void TearDown() override { GraphStyles[kStyleCircleLinePoint] = saved_; }
    // Draws on top of what the bitmap already holds; the white ground comes from SetUp.
    const Canvas& Paint() {
        PaintCircleLinePoint(bitmap.Canvas(), figure);
        return bitmap.Canvas();
    }
    TopicGraphStyle saved_{};
    CircleLinePointFigure figure;
    Bitmap bitmap;
};

TEST_F(CircleLinePointPainter, SecondCircleOnTheFirstHidesIt) {
    CircleLineShowCircle2 = 1;
    CircleLineCentre2X = CircleLineCentre2Y = 0;
    CircleLineRadius2 = 5;
    const Canvas& c = Paint();
    EXPECT_TRUE(ColourNear(c, 5, 0, kPens[1]));
    EXPECT_FALSE(ColourNear(c, 0, 5, kPens[0]));
}

TEST_F(CircleLinePointPainter, FirstCircleStaysWhenTheSecondIsNotInUse) {
    // The stale second circle coincides with C1, so a painter that compared the two without
    // looking at CircleLineShowCircle2 would hide C1 here.
    CircleLineCentre2X = CircleLineCentre2Y = 0;   // left from an earlier calculation
    CircleLineRadius2 = 5;
    const Canvas& c = Paint();
    EXPECT_TRUE(ColourNear(c, 5, 0, kPens[0]));
    EXPECT_TRUE(ColourNear(c, 0, -5, kPens[0]));
    EXPECT_FALSE(ColourNear(c, 5, 0, kPens[1]));
}

TEST_F(CircleLinePointPainter, VerticalLineCrossesTheWholeView) {
    CircleLineShowLine = 1;
    // Both arrays hold x1, x2, y1, y2: the line runs through (3/0) and (3/1) and cuts the circle
    // at (3/-4) and (3/4).
    CircleLineLineValues = {3, 3, 0, 1};   // x = 3
    CircleLineLineCuts = {3, 3, -4, 4};
    CircleLineNoCut1 = CircleLineNoCut2 = 0;
    const Canvas& c = Paint();
    // -14 and 14 lie far beyond the cuts at -4 and 4, close to the ends of the view, so drawing
    // the chord alone would fail.
    for (double y : {-14.0, -8.0, 8.0, 14.0}) EXPECT_TRUE(ColourNear(c, 3, y, kPens[2])) << y;
    // The intersection points get dots of the line's pen.
    EXPECT_EQ(c.Pixel(WorldToPlotX(3), WorldToPlotY(4)), kPens[2]);
}

TEST_F(CircleLinePointPainter, TangentsOnlyFromAPointOutside) {
    struct Case {
        const char* name;
        double px, py, distance;
        bool tangents;
    };
    const Case cases[] = {{"outside", 10, 0, 10, true}, {"on", 5, 0, 5, false}, {"inside", 1, 0, 1, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Whitens the bitmap again; otherwise the tangents of the outside case would still be on
        // it when the next case probes.
        SetUp();
        figure.Points = true;   // P gets its dot
        CircleLineShowPoint = 1;
        CircleLinePointX = k.px;
        CircleLinePointY = k.py;
        CircleLinePointDistance = k.distance;
        // The touch points of P(10/0).
        CircleLineTouch1X = CircleLineTouch2X = 2.5;
        // With x = 25 / 10 = 2.5, y is sqrt(25 - 2.5^2) = 4.330127.
        CircleLineTouch1Y = 4.330127;
        CircleLineTouch2Y = -4.330127;
        const Canvas& c = Paint();
        // Halfway between P(10/0) and B1.
        EXPECT_EQ(ColourNear(c, 6.25, 2.165, kPens[3]), k.tangents);
        EXPECT_EQ(c.Pixel(WorldToPlotX(k.px), WorldToPlotY(k.py)), kPens[3]);
    }
}

TEST_F(CircleLinePointPainter, ChordaleOnlyWhenTheCirclesCut) {
    CircleLineShowCircle2 = 1;
    CircleLineCentre2X = 6;
    CircleLineCentre2Y = 0;
    CircleLineRadius2 = 5;
    // Unlike the cut points, this array is x1, y1, x2, y2, so the chordale goes through (3/1) and
    // (3/2).
    CircleLineChordalePoints = {3, 1, 3, 2};   // x = 3
    CirclesCutPoints = {3, 3, -4, 4};
    figure.Chordale = figure.Circle2Box = true;
    CirclesNoCut1 = 0;
    CirclesNoCut2 = 1;
    // The state without cuts is painted first, because the second Paint draws on the same bitmap
    // and a chordale already there would fail this check. One set flag of the two is enough to
    // suppress it.
    EXPECT_FALSE(ColourNear(Paint(), 3, 10, kPens[4]));
    CirclesNoCut2 = 0;
    EXPECT_TRUE(ColourNear(Paint(), 3, 10, kPens[4]));
}

}  // namespace
}  // namespace kv
