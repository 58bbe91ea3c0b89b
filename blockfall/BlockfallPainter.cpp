/*
 * Draws the game in two passes: first the board cells whose code differs from what `painted`
 * remembers, then the whole preview of the next piece. Both passes use the same edged square, with
 * a side of 14 pixels on the board and 9 in the preview. The game is only read, while `painted`
 * carries the memory from one call to the next.
 */
#include "blockfall/BlockfallPainter.h"

#include "platform/gfx/Canvas.h"

namespace kv::blockfall {

namespace {
// A block: the inner square in its colour, a gray left and bottom edge and a
// white right and top edge. `size` is the side of the whole square.
void DrawBlock(Canvas& canvas, int x, int y, int size, TColor colour) {
    const int last = size - 1;
    canvas.Brush.SetColor(colour);
    canvas.FillRect(x + 1, y + 1, x + last, y + last);
    canvas.Pen.Color = clGray;
    canvas.MoveTo(x, y);
    canvas.LineTo(x, y + last);
    canvas.LineTo(x + last, y + last);
    canvas.Pen.Color = clWhite;
    canvas.LineTo(x + last, y);
    canvas.LineTo(x, y);
}

TColor CodeColour(CellCode code) {
    // The bound keeps a code above 8, such as kRepaintCell, from indexing past the table.
    return code < kCellColours.size() ? kCellColours[code] : clBlack;
}
}  // namespace

void PaintBlockfall(Canvas& canvas, const BlockfallGame& game, PaintedCells& painted,
                    bool repaintAll, int previewLeft, int previewTop) {
    // No cell has the code 255, so the comparison below finds every cell changed.
    if (repaintAll) painted.fill(kRepaintCell);
    canvas.Pen.Mode = PenMode::Copy;
    canvas.Pen.Style = PenStyle::Solid;
    canvas.Pen.Width = 1;
    for (int r = 1; r <= kBoardRows; ++r) {
        for (int c = 1; c <= kBoardColumns; ++c) {
            const CellCode code = game.Cell(r, c);
            CellCode& shown = painted[static_cast<std::size_t>((r - 1) * kBoardColumns + (c - 1))];
            if (code == shown) continue;
            const int x = CellLeft(c), y = CellTop(r);
            if (code == 0) {
                canvas.Brush.SetColor(clNavy);
                canvas.FillRect(x, y, x + 14, y + 14);
            } else {
                DrawBlock(canvas, x, y, 14, CodeColour(code));
            }
        }
    }
    // Two rows are enough because the table keeps its shapes in the upper two; the preview covers
    // 36 x 18 pixels.
    const auto& shape = ShapeTable[static_cast<std::size_t>(game.NextShape)].Cells;
    for (int j = 1; j <= 2; ++j) {
        for (int k = 1; k <= 4; ++k) {
            const int x = previewLeft + 9 * (k - 1), y = previewTop + 9 * (j - 1);
            if (shape[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(k - 1)] > 0) {
                DrawBlock(canvas, x, y, 9, CodeColour(game.NextColour));
            } else {
                canvas.Brush.SetColor(clSilver);
                canvas.FillRect(x, y, x + 9, y + 9);
            }
        }
    }
    // The loop only compares, so the memory is brought up to date here in one assignment.
    painted = game.Board;
}

}  // namespace kv::blockfall
