// The regular polygon of the topic "Polygon", probed by pixel on a small
// picture at 10 pixels a unit with the centre of the world at (100, 100).
#include <gtest/gtest.h>

#include <memory>

#include "graph2d/GraphTestState.h"
#include "graph2d/state/DrawBuffers.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "platform/gfx/Bitmap.h"
#include "topics/geometry/graph-topics/RegularPolygonDrawing.h"

namespace kv {
namespace {

class RegularPolygonDrawing : public test::GraphStateTest {
protected:
    void SetUp() override {
        GraphStateTest::SetUp();
        ViewScaleX = ViewScaleY = 0.1;
        ViewOriginX = ViewOriginY = 100;
        GraphTopOffset = 0;
        GraphObjectLayer = std::make_unique<Bitmap>(200, 200);
        Clear(GraphObjectLayer->Canvas());
        Clear(picture_.Canvas());
        picture_.Canvas().Pen.Color = clRed;
    }
    void TearDown() override {
        GraphObjectLayer.reset();
        GraphStateTest::TearDown();
    }
    static void Clear(Canvas& canvas) { canvas.FillSolid(0, 0, 200, 200, clWhite); }
    // Whether the colour lies at the pixel or one of its eight neighbours.
    static bool Near(Canvas& canvas, int x, int y, TColor colour) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (canvas.Pixel(x + dx, y + dy) == colour) return true;
        return false;
    }
    Canvas& Picture() { return picture_.Canvas(); }
    Canvas& Layer() { return GraphObjectLayer->Canvas(); }

    Bitmap picture_{200, 200};
};

TEST_F(RegularPolygonDrawing, ATriangleStandsOnItsBaseWithACornerOnTop) {
    // Circumradius 5 about the origin: corners (0, 5), (4.330, -2.5), (-4.330, -2.5).
    DrawRegularPolygon(Picture(), false, false, 0, 0, false, true, 3, 5);
    const struct {
        int x, y;
    } edges[] = {{100 + 22, 50 + 38}, {100 - 22, 50 + 38}, {100, 125}, {130, 125}, {70, 125}};
    for (const auto& p : edges) EXPECT_TRUE(Near(Picture(), p.x, p.y, clRed)) << p.x << ", " << p.y;
    EXPECT_EQ(Picture().Pixel(100, 100), clWhite);   // open inside, no spokes
    EXPECT_EQ(Picture().Pixel(100, 45), clWhite);    // nothing above the top corner
}

TEST_F(RegularPolygonDrawing, ASquareHasHorizontalAndVerticalEdges) {
    DrawRegularPolygon(Picture(), false, false, 0, 0, false, true, 4, 5 * std::sqrt(2.0));
    for (int t : {60, 100, 140}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(Picture().Pixel(t, 50), clRed);
        EXPECT_EQ(Picture().Pixel(t, 150), clRed);
        EXPECT_EQ(Picture().Pixel(50, t), clRed);
        EXPECT_EQ(Picture().Pixel(150, t), clRed);
    }
    EXPECT_EQ(Picture().Pixel(100, 48), clWhite);
}

TEST_F(RegularPolygonDrawing, TheCirclesGoToTheObjectLayerWithSpokes) {
    // "Internal polygon" with circles: the circumcircle of radius 5.
    DrawRegularPolygon(Picture(), false, true, 0, 0, false, true, 3, 5);
    EXPECT_TRUE(Near(Layer(), 50, 100, Layer().Pen.Color));
    EXPECT_TRUE(Near(Layer(), 150, 100, Layer().Pen.Color));
    EXPECT_EQ(Picture().Pixel(50, 100), clWhite);
    EXPECT_TRUE(Near(Picture(), 100, 75, clRed));   // the spoke to the top corner
    Clear(Layer());
    Clear(Picture());
    // "External polygon" with its incircle: six corners on the circle of
    // 2 / cos 30 = 2.309, the incircle of radius 2 touching the flat top edge.
    DrawRegularPolygon(Picture(), false, false, 0, 0, true, false, 6, 2);
    EXPECT_TRUE(Near(Picture(), 100, 80, clRed));           // top edge at y = 2
    EXPECT_TRUE(Near(Layer(), 100, 80, Layer().Pen.Color));  // the incircle touches it
    EXPECT_TRUE(Near(Layer(), 80, 100, Layer().Pen.Color));
    EXPECT_TRUE(Near(Picture(), 100 + 23, 100, clRed));     // the corner at 2.309 to the right
    EXPECT_EQ(Picture().Pixel(100 + 27, 100), clWhite);
}

TEST_F(RegularPolygonDrawing, AFilledPolygonIsBlueInsideWithTheCallersOutline) {
    DrawRegularPolygon(Picture(), true, false, 3, -2, false, true, 5, 4);   // centre (3, 2)
    EXPECT_EQ(Picture().Pixel(130, 80), clBlue);
    EXPECT_TRUE(Near(Picture(), 130, 40, clRed));   // the top corner at (3, 6)
    EXPECT_EQ(Picture().Pen.Mode, PenMode::Copy);
    EXPECT_EQ(Picture().Brush.Style(), BrushStyle::Clear);
    EXPECT_EQ(FillPolygonPoints[0], QPoint(130, 40));
}

TEST_F(RegularPolygonDrawing, TwoHundredCornersMakeACircleLikeOutline) {
    DrawRegularPolygon(Picture(), false, false, 0, 0, false, true, 200, 8);
    for (const auto& [x, y] : {std::pair{180, 100}, {20, 100}, {100, 20}, {100, 180}})
        EXPECT_TRUE(Near(Picture(), x, y, clRed)) << x << ", " << y;
    EXPECT_EQ(Picture().Pixel(100, 100), clWhite);
}

TEST(ClampedEllipse, CornersFarOutsideAreHeldAtTheCanvasLimit) {
    Bitmap picture(50, 50);
    picture.Canvas().FillSolid(0, 0, 50, 50, clWhite);
    picture.Canvas().Pen.Color = clRed;
    picture.Canvas().Brush.SetStyle(BrushStyle::Clear);
    // A huge circle about (25, 25) reaches no pixel of the small picture.
    DrawClampedEllipse(picture.Canvas(), 25 - 1e12L, 25 - 1e12L, 25 + 1e12L, 25 + 1e12L);
    EXPECT_EQ(picture.Canvas().Pixel(25, 25), clWhite);
    DrawClampedEllipse(picture.Canvas(), 10.4L, 10.6L, 40.5L, 40.4L);   // rounded to 10, 11, 40, 40
    EXPECT_EQ(picture.Canvas().Pixel(25, 11), clRed);
}

}  // namespace
}  // namespace kv
