// Painting of the board and the preview, probed pixel by pixel on a bitmap.
#include <gtest/gtest.h>

#include "blockfall/BlockfallPainter.h"
#include "platform/gfx/Bitmap.h"

namespace kv::blockfall {
namespace {

// Paints a game onto an off-screen bitmap and compares single pixels with the expected colours.
// Tests write cells or the next shape straight into the game, call Paint and read the result back
// with At, so no piece has to fall first. The painted array carries over from one Paint to the
// next within a test, which is why a second call can leave unchanged cells alone.
class BlockfallPainter : public ::testing::Test {
protected:
    BlockfallPainter() : game(view, [](int) { return 0; }), picture(237, 338) {
        painted.fill(kRepaintCell);
    }

    void Paint(bool repaintAll) { PaintBlockfall(picture.Canvas(), game, painted, repaintAll, 177, 108); }
    TColor At(int x, int y) { return picture.Canvas().Pixel(x, y); }

    BlockfallView view;
    BlockfallGame game;
    Bitmap picture;
    PaintedCells painted{};
};

// Squares are 14 by 14 pixels, with the left edge at 14 * column - 9 and the top edge at 14 * row
// - 8. Cell (23, 10) starts at 140 - 9 = 131 and 322 - 8 = 314, so its last pixel is (144, 327).
TEST_F(BlockfallPainter, EmptyCellsAreNavyAndBlocksHaveAGrayAndWhiteFrame) {
    game.Cell(23, 10) = 2;                   // square at (131, 314)
    game.Cell(1, 2) = 7;                     // square at (19, 6)
    Paint(true);
    struct Probe { int x, y; TColor colour; const char* where; };
    static constexpr Probe kProbes[] = {
        {5, 6, clNavy, "empty cell, top left"},
        {18, 19, clNavy, "empty cell, bottom right"},
        {132, 315, clRed, "inner square, top left"},
        {143, 326, clRed, "inner square, bottom right"},
        {131, 314, clGray, "top left corner"},
        {131, 320, clGray, "left edge"},
        {131, 327, clGray, "bottom left corner"},
        {137, 327, clGray, "bottom edge"},
        {144, 327, clWhite, "bottom right corner"},
        {144, 320, clWhite, "right edge"},
        {144, 314, clWhite, "top right corner"},
        {137, 314, clWhite, "top edge"},
        {145, 320, clWhite, "right of the board: untouched"},
        {25, 12, clYellow, "second block"},
    };
    for (const Probe& p : kProbes) EXPECT_EQ(At(p.x, p.y), p.colour) << p.where;
    // A full paint must leave the array equal to the board, because a later partial paint relies
    // on it to tell which cells changed.
    EXPECT_EQ(painted, game.Board);
}

TEST_F(BlockfallPainter, OnlyChangedCellsAreRedrawnUnlessAllAreMarked) {
    Paint(true);
    picture.Canvas().SetPixel(10, 10, clLime);   // a smudge on unchanged cell (1, 1)
    game.Cell(5, 5) = 4;                         // square at (61, 62)
    Paint(false);
    EXPECT_EQ(At(10, 10), clLime);
    EXPECT_EQ(At(65, 66), clBlue);
    // Emptying the cell has to wipe its frame as well, so the corner is probed along with the
    // inside.
    game.Cell(5, 5) = 0;
    Paint(false);
    EXPECT_EQ(At(65, 66), clNavy);
    EXPECT_EQ(At(61, 62), clNavy);
    Paint(true);
    EXPECT_EQ(At(10, 10), clNavy);
}

// Preview squares are 9 pixels wide and high: column 2 starts at 177 + 9 = 186 and row 2 at 108 +
// 9 = 117.
TEST_F(BlockfallPainter, PreviewShowsTheFirstTwoRowsOfTheNextShape) {
    game.NextShape = 0;                      // T: .#.. / ###.
    game.NextColour = 3;
    Paint(false);
    struct Probe { int x, y; TColor colour; const char* where; };
    static constexpr Probe kProbes[] = {
        {177, 108, clSilver, "row 1, column 1: empty"},
        {185, 116, clSilver, "row 1, column 1: bottom right"},
        {186, 108, clGray, "row 1, column 2: frame corner"},
        {187, 109, clLime, "row 1, column 2: inner"},
        {193, 115, clLime, "row 1, column 2: inner bottom right"},
        {194, 116, clWhite, "row 1, column 2: bottom right corner"},
        {208, 112, clSilver, "row 1, column 4: empty"},
        {178, 118, clLime, "row 2, column 1"},
        {206, 120, clSilver, "row 2, column 4: empty"},
    };
    for (const Probe& p : kProbes) EXPECT_EQ(At(p.x, p.y), p.colour) << p.where;
}

}  // namespace
}  // namespace kv::blockfall
