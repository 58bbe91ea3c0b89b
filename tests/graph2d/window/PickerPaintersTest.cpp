// The two picker painters on the object layer: the topic point's outline
// square and an object picker by its colour, fill and shape, and when either
// draws nothing.
#include <gtest/gtest.h>

#include <memory>

#include "../GraphTestState.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/window/PickerPainters.h"
#include "platform/gfx/Bitmap.h"

namespace kv::test {
namespace {

// A picker at (20, 20) with half side 5: its square runs from 15 to 24 (the
// right and bottom edges are left out, as every rectangle of the canvas).
constexpr QPoint kAt(20, 20);
constexpr int kRange = 5;

class PickerPainters : public GraphStateTest {
protected:
    void SetUp() override {
        GraphStateTest::SetUp();
        GraphObjectLayer = std::make_unique<Bitmap>();
        GraphObjectLayer->SetSize(40, 40);
        Canvas& c = GraphObjectLayer->Canvas();
        c.FillSolid(0, 0, 40, 40, clWhite);
        SnapRange = kRange;
        ShowAllPickers = 1;
        PickerShapeRect = 1;
        PickerShapeCircle = 0;
        PickersFilled = 0;
    }
    void TearDown() override {
        GraphObjectLayer.reset();
        ShowAllPickers = PickersFilled = PickerShapeCircle = 0;   // the window's working state at program start
        PickerShapeRect = 1;
        GraphStateTest::TearDown();
    }
    static TColor At(int x, int y) { return GraphObjectLayer->Canvas().Pixel(x, y) & 0xFFFFFF; }
    static void Picker(TColor brush, TColor colour) {
        GraphObjectLayer->Canvas().Brush.SetColor(brush);
        DrawPicker(kAt, colour);
    }
    static bool Blank() {
        for (int x = 0; x < 40; ++x)
            for (int y = 0; y < 40; ++y)
                if (At(x, y) != clWhite) return false;
        return true;
    }
};

TEST_F(PickerPainters, ABlankPickerIsAnOutlineInItsColour) {
    const TColor colours[] = {clRed, clGreen, clPurple, clBlack};
    for (TColor colour : colours) {
        SCOPED_TRACE(colour);
        SetUp();
        Picker(clYellow, colour);
        EXPECT_EQ(At(15, 20), colour);   // left edge
        EXPECT_EQ(At(24, 20), colour);   // right edge, one pixel inside x + r
        EXPECT_EQ(At(20, 15), colour);   // top edge
        EXPECT_EQ(At(15, 15), colour);   // corner of the square
        EXPECT_EQ(At(20, 20), clWhite);  // no fill
        EXPECT_EQ(At(14, 20), clWhite);
        EXPECT_EQ(At(25, 20), clWhite);
        TearDown();
    }
}

TEST_F(PickerPainters, AFilledPickerIsTheCallersBrushInsideABlackOutline) {
    const struct {
        TColor brush, colour;
    } cases[] = {{clYellow, clRed}, {clGreen, clGreen}, {clPurple, clPurple}, {clSilver, clBlack}};
    PickersFilled = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.brush);
        Picker(c.brush, c.colour);
        EXPECT_EQ(At(15, 20), clBlack);
        EXPECT_EQ(At(20, 15), clBlack);
        EXPECT_EQ(At(20, 20), c.brush);
        EXPECT_EQ(At(17, 22), c.brush);
    }
}

TEST_F(PickerPainters, TheShapeIsASquareACircleOrBoth) {
    const struct {
        bool rect, circle;
        bool corner, side;   // the square's corner (15, 15) and the left edge's middle (15, 20) drawn
    } cases[] = {{true, false, true, true}, {false, true, false, true}, {true, true, true, true},
                 {false, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rect << c.circle);
        SetUp();
        PickerShapeRect = c.rect;
        PickerShapeCircle = c.circle;
        Picker(clYellow, clRed);
        EXPECT_EQ(At(15, 15) == clRed, c.corner);
        EXPECT_EQ(At(15, 20) == clRed, c.side);
        TearDown();
    }
}

TEST_F(PickerPainters, NothingWhilePickersAreOffOrASectionTopicIsShown) {
    const struct {
        std::uint8_t* flag;
        std::uint8_t value;
    } cases[] = {{&ShowAllPickers, 0}, {&ConicSectionMode, 1}, {&PyramidSectionMode, 1}};
    for (const auto& c : cases) {
        SetUp();
        *c.flag = c.value;
        Picker(clYellow, clRed);
        EXPECT_TRUE(Blank());
        EXPECT_EQ(GraphObjectLayer->Canvas().Pen.Style, PenStyle::Solid);
        TearDown();
    }
}

TEST_F(PickerPainters, TheTopicPointOutlineIsABlackSquareWithoutFill) {
    GraphObjectLayer->Canvas().Brush.SetColor(clYellow);
    DrawPickerOutline(kAt);
    EXPECT_EQ(At(15, 20), clBlack);
    EXPECT_EQ(At(15, 15), clBlack);
    EXPECT_EQ(At(20, 20), clWhite);
    SetUp();
    ShowAllPickers = 0;
    DrawPickerOutline(kAt);
    EXPECT_TRUE(Blank());
}

// A point far off the plot reaches the painters at the edge of the pixel
// range; its filled picker and its outline lie outside the layer (before,
// the square's far edge wrapped round and the fill covered the whole layer).
TEST_F(PickerPainters, APointAtTheEdgeOfThePixelRangeDrawsNothingOnTheLayer) {
    constexpr int kEdge = 2147483647;
    const QPoint points[] = {{kEdge, kEdge}, {-kEdge, -kEdge}, {kEdge, 20}, {20, -kEdge}};
    for (QPoint p : points) {
        SCOPED_TRACE(testing::Message() << p.x() << ", " << p.y());
        SetUp();
        PickersFilled = 1;
        PickerShapeCircle = 1;
        GraphObjectLayer->Canvas().Brush.SetColor(clYellow);
        DrawPicker(p, clRed);
        DrawPickerOutline(p);
        EXPECT_TRUE(Blank());
        TearDown();
    }
}

}  // namespace
}  // namespace kv::test
