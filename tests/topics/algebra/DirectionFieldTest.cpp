// The direction field's rows, probed on a bitmap: elements of a row follow
// each other 2L/scale + 3 pixels apart, the leftmost one is never drawn, a
// negative row value is put into the formula in brackets, and reversed or
// equal row ends end the drawing.
#include <gtest/gtest.h>

#include "graph2d/painters/PainterTestState.h"
#include "graph2d/state/GraphState.h"
#include "platform/gfx/Bitmap.h"
#include "topics/algebra/DirectionField.h"

namespace kv {
namespace {

class DirectionFieldTest : public test::PainterStateTest {
protected:
    void SetUp() override {
        PainterStateTest::SetUp();
        // one pixel is 0.01 across and down; the row y = 0 lies at pixel row 200
        ViewXMin = 0;
        ViewScaleX = ViewScaleY = 0.01;
        ViewYTop = 2;
        GraphTopOffset = 0;
        PlotWidth = 200;
        bitmap_.Canvas().FillSolid(0, 0, 220, 420, clWhite);
    }
    int Count(int row) {
        int n = 0;
        for (int x = 0; x < 220; ++x) n += bitmap_.Canvas().Pixel(x, row) == clBlack;
        return n;
    }
    Bitmap bitmap_{220, 420};
};

TEST_F(DirectionFieldTest, FlatElementsFollowEachOtherWithGaps) {
    DirectionFieldInput field{.Formula = QStringLiteral("0"), .HalfLength = 0.05L, .FromY = 0, .ToY = 0, .Steps = 4};
    PaintDirectionField(bitmap_.Canvas(), field, {});
    Canvas& c = bitmap_.Canvas();
    // the element at p = 0 only places the pen; the next at p = 13 runs from
    // pixel 18 to 8 (its end pixel left out), the next at p = 26 from 31 to 21
    EXPECT_EQ(c.Pixel(3, 200), clWhite);
    EXPECT_EQ(c.Pixel(8, 200), clWhite);
    EXPECT_EQ(c.Pixel(9, 200), clBlack);
    EXPECT_EQ(c.Pixel(18, 200), clBlack);
    EXPECT_EQ(c.Pixel(20, 200), clWhite);
    EXPECT_EQ(c.Pixel(22, 200), clBlack);
    // equal ends: the one row, nothing above or below it
    EXPECT_EQ(Count(199) + Count(201), 0);
}

TEST_F(DirectionFieldTest, RowsOfYFromMinusTwoToTwo) {
    // f = Y with 4 steps on -2..2: five rows 100 pixels apart, the row y = 0
    // flat, the rows below it falling and above it rising; a negative row
    // value goes into the formula in brackets
    EXPECT_EQ(DirectionFieldRowTerm(QStringLiteral("X + Y"), -1), QStringLiteral("X+((-1))"));
    DirectionFieldInput field{.Formula = QStringLiteral("Y"), .HalfLength = 0.05L, .FromY = -2, .ToY = 2, .Steps = 4};
    PaintDirectionField(bitmap_.Canvas(), field, {});
    EXPECT_GT(Count(200), 100);                 // flat elements lie on their row
    for (int row : {0, 100, 300, 400})          // sloped ones cross it with few pixels
        EXPECT_GT(Count(row) + Count(row - 1) + Count(row + 1), 0) << row;
    EXPECT_LT(Count(100), Count(200));
    EXPECT_EQ(GraphFunctionTerm, QStringLiteral("(2)"));
    // reversed ends draw nothing; Esc ends the drawing before a row
    bitmap_.Canvas().FillSolid(0, 0, 220, 420, clWhite);
    field.FromY = 2;
    field.ToY = -2;
    PaintDirectionField(bitmap_.Canvas(), field, {});
    field.FromY = -2;
    field.ToY = 2;
    PaintDirectionField(bitmap_.Canvas(), field, [] { return true; });
    for (int row : {100, 200, 300}) EXPECT_EQ(Count(row), 0) << row;
}

}  // namespace
}  // namespace kv
