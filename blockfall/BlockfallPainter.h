// Painting of the falling-blocks board and of the next-piece preview onto a
// canvas. Only cells whose code differs from what was painted last are drawn,
// unless every cell is marked for repainting.
#pragma once
#include <array>

#include "blockfall/BlockfallRules.h"
#include "platform/gfx/Color.h"

namespace kv {

class Canvas;

namespace blockfall {

// A code no cell can have: the cell is drawn at the next painting.
inline constexpr CellCode kRepaintCell = 255;

// The colour of each cell code: 0 navy (empty), 1..7 piece colours, 8 white.
inline constexpr std::array<TColor, 9> kCellColours{
    clNavy, clSilver, clRed, clLime, clBlue, clFuchsia, clAqua, clYellow, clWhite};

using PaintedCells = std::array<CellCode, kBoardRows * kBoardColumns>;

// Top-left corner of the 14 x 14 square of board cell (row, column), from 1.
inline constexpr int CellLeft(int column) { return 14 * column - 9; }
inline constexpr int CellTop(int row) { return 14 * row - 8; }

// Draws every board cell that differs from `painted` (all of them when
// `repaintAll` is set), then the preview of the next piece with its top-left
// corner at (previewLeft, previewTop); `painted` becomes the board.
void PaintBlockfall(Canvas& canvas, const BlockfallGame& game, PaintedCells& painted,
                    bool repaintAll, int previewLeft, int previewTop);

}  // namespace blockfall
}  // namespace kv
