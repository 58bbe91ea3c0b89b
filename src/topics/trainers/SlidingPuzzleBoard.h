// The sliding-tile puzzle's board without its controls: square boards of 2 x 2
// to 6 x 6 cells, numbered row by row from 0 at the top left, holding tiles
// 1 to n*n - 1 and one empty cell (0).
#pragma once
#include <cstdint>
#include <vector>

namespace kv {

class SliderBoardModel {
public:
    explicit SliderBoardModel(int n = 4);

    int Cols = 0, Rows = 0;
    std::vector<std::uint8_t> Board;   // the tile in each cell; 0 = empty
    std::vector<std::uint8_t> Goal;    // tiles 1 .. n*n - 1 in reading order, the last cell empty
    std::vector<int> ColOf, RowOf;     // per cell
    std::uint8_t EmptyIndex = 0;
    std::int32_t MoveCount = 0;

    // Board := goal order (Goal a copy of it), the empty cell the last one.
    void SetToGoal();
    // The cell shares a row or a column with the empty cell and lies next to it.
    bool TileCanMove(int cell) const;
    // Moves the cell's tile into the empty cell and counts the move.
    void MoveTile(int cell);
    // The same without counting.
    void ShiftTile(int cell);
    bool IsSolved() const { return Board == Goal; }
    // The cell that holds `tile`, or -1.
    int CellOfTile(int tile) const;
    // 30 moves of the empty cell in directions drawn from the dice (0 left,
    // 1 up, 2 right, 3 down), never undoing the move before and never leaving
    // the board; each calls `move` with the cell whose tile moves, before it
    // moves. The position reached can always be solved.
    template <class MoveFn>
    void Scramble(MoveFn&& move);

private:
    int ScrambleCell(int direction, int previous) const;
};

int DrawScrambleDirection();   // 0 .. 3 from the program's dice

template <class MoveFn>
void SliderBoardModel::Scramble(MoveFn&& move) {
    int previous = -1;
    for (int made = 0; made < 30;) {
        const int d = DrawScrambleDirection();
        const int cell = ScrambleCell(d, previous);
        if (cell < 0) continue;
        move(cell);
        MoveTile(cell);
        previous = d;
        ++made;
    }
}

}  // namespace kv
