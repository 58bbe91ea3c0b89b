/*
 * Keeps a square sliding puzzle as a flat array of cells plus the index of the empty one, so a
 * move is a single exchange and needs no search for the gap. CellOfTile finds a tile, TileCanMove
 * judges it, and ShiftTile or MoveTile carries the move out without checking again. Board and
 * EmptyIndex must change together, or later moves overwrite a tile.
 */
#include "topics/trainers/SlidingPuzzleBoard.h"

#include <cstdlib>

#include "platform/base/Clock.h"

namespace kv {

SliderBoardModel::SliderBoardModel(int n) : Cols(n), Rows(n) {
    const int cells = n * n;
    ColOf.resize(static_cast<std::size_t>(cells));
    RowOf.resize(static_cast<std::size_t>(cells));
    for (int i = 0; i < cells; ++i) {
        ColOf[static_cast<std::size_t>(i)] = i % Cols;
        RowOf[static_cast<std::size_t>(i)] = i / Cols;
    }
    SetToGoal();
    MoveCount = 0;
}

void SliderBoardModel::SetToGoal() {
    const int cells = Cols * Rows;
    Board.assign(static_cast<std::size_t>(cells), 0);
    for (int i = 0; i + 1 < cells; ++i) Board[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i + 1);
    Goal = Board;
    EmptyIndex = static_cast<std::uint8_t>(cells - 1);
}

bool SliderBoardModel::TileCanMove(int cell) const {
    if (cell < 0 || cell >= Cols * Rows) return false;
    const auto c = static_cast<std::size_t>(cell);
    const std::size_t e = EmptyIndex;
    // Comparing rows first matters: on a 4 x 4 board cells 3 and 4 have adjacent numbers but lie
    // in rows 0 and 1, so they are not neighbours.
    if (RowOf[c] == RowOf[e]) return std::abs(ColOf[c] - ColOf[e]) == 1;
    if (ColOf[c] == ColOf[e]) return std::abs(RowOf[c] - RowOf[e]) == 1;
    return false;
}

void SliderBoardModel::MoveTile(int cell) {
    ++MoveCount;
    ShiftTile(cell);
}

void SliderBoardModel::ShiftTile(int cell) {
    Board[EmptyIndex] = Board[static_cast<std::size_t>(cell)];
    Board[static_cast<std::size_t>(cell)] = 0;
    EmptyIndex = static_cast<std::uint8_t>(cell);
}

int SliderBoardModel::CellOfTile(int tile) const {
    for (std::size_t i = 0; i < Board.size(); ++i) {
        if (Board[i] == tile) return static_cast<int>(i);
    }
    return -1;
}

int SliderBoardModel::ScrambleCell(int direction, int previous) const {
    const int column = ColOf[EmptyIndex], row = RowOf[EmptyIndex];
    // Opposite directions differ by 2, so each case refuses the one that would undo it: after 0
    // (left), 2 (right) gives -1 and the caller draws again.
    switch (direction) {
    case 0: return previous != 2 && column > 0 ? EmptyIndex - 1 : -1;
    case 1: return previous != 3 && row > 0 ? EmptyIndex - Cols : -1;
    case 2: return previous != 0 && column < Cols - 1 ? EmptyIndex + 1 : -1;
    case 3: return previous != 1 && row < Rows - 1 ? EmptyIndex + Cols : -1;
    default: return -1;
    }
}

int DrawScrambleDirection() { return Random(4); }

}  // namespace kv
