/*
 * Runs the game from Tick: with no piece in play a tick brings in the next one, otherwise it
 * lowers the piece by one row and scores a landing when that step is refused. The falling piece is
 * stored in Board among the settled blocks. A move, turn or drop therefore lifts it with
 * RemovePiece, changes its position or matrix, and lets PlacePiece test and write it. A refused
 * PlacePiece leaves the piece lifted until a later placement succeeds.
 */
#include "blockfall/BlockfallRules.h"

#include <QString>
#include <utility>

#include "platform/base/MessageBox.h"

namespace kv::blockfall {

namespace {
bool InBoard(int row, int column) {
    return row >= 1 && row <= kBoardRows && column >= 1 && column <= kBoardColumns;
}
}  // namespace

BlockfallGame::BlockfallGame(BlockfallView& view, RandomSource random)
    : view_(view), random_(std::move(random)) {}

int BlockfallGame::PieceWidth() const {
    int width = 0;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (PieceMatrix[r][c] > 0 && c + 1 > width) width = c + 1;
    return width;
}

int BlockfallGame::PieceHeight() const {
    int height = 0;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (PieceMatrix[r][c] > 0 && r + 1 > height) height = r + 1;
    return height;
}

void BlockfallGame::DrawNextPiece() {
    NextShape = random_(7);
    // Drawn independently of the shape; the + 1 gives 1..7, because 0 would mean an empty cell.
    NextColour = static_cast<CellCode>(random_(7) + 1);
}

// Finds the blocks from PieceX, PieceY and PieceMatrix, so it must run before any of these
// changes; otherwise the old blocks stay behind as settled ones.
void BlockfallGame::RemovePiece() {
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j)
            if (PieceMatrix[i - 1][j - 1] > 0 && InBoard(PieceY + i, PieceX + j))
                Cell(PieceY + i, PieceX + j) = 0;
}

// Matrix cell [i - 1][j - 1] belongs to board cell (PieceY + i, PieceX + j). The piece must be
// lifted beforehand or it collides with itself. All its blocks are tested before the first is
// written, so a refusal leaves the board unchanged and only steps the position back.
bool BlockfallGame::PlacePiece(MoveKind kind) {
    if (kind == mkDown && PieceY + PieceHeight() > kBoardRows) {
        --PieceY;
        return false;
    }
    // A turn at the right wall can widen the piece: an upright bar at PieceX 9 becomes four
    // columns wide and is shifted to PieceX 6.
    if (kind == mkDown) {
        while (PieceX + PieceWidth() > kBoardColumns) --PieceX;
    }
    for (int i = 1; i <= 4; ++i) {
        for (int j = 1; j <= 4; ++j) {
            if (PieceMatrix[i - 1][j - 1] == 0) continue;
            const int row = PieceY + i, column = PieceX + j;
            if (!InBoard(row, column) || Cell(row, column) > 0) {
                switch (kind) {
                // A piece that does not fit where it stands (a new piece on a full
                // board) stays in row offset 0 rather than leaving the board.
                case mkDown: if (PieceY > 0) --PieceY; break;
                case mkLeft: ++PieceX; break;
                case mkRight: --PieceX; break;
                }
                return false;
            }
        }
    }
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j)
            if (PieceMatrix[i - 1][j - 1] > 0) Cell(PieceY + i, PieceX + j) = PieceMatrix[i - 1][j - 1];
    view_.PaintChangedCells();
    return true;
}

void BlockfallGame::NewPiece() {
    view_.StopFallTimer();
    CurrentShape = NextShape;
    PieceColour = NextColour;
    PieceX = 5;
    PieceY = 0;
    Rotation = 3;
    PieceMatrix = ShapeTable[static_cast<std::size_t>(CurrentShape)].Cells;
    ColourPiece();
    DrawNextPiece();
    view_.StartFallTimer();
}

void BlockfallGame::ColourPiece() {
    for (auto& row : PieceMatrix)
        for (CellCode& cell : row)
            if (cell > 0) cell = PieceColour;
}

// Starts again from the table and makes Rotation + 1 clockwise quarter turns. Rotation 3 makes
// four, which gives the table shape again; Rotation 2 makes three, the same as one turn
// anticlockwise.
void BlockfallGame::RotateMatrix() {
    PieceMatrix = ShapeTable[static_cast<std::size_t>(CurrentShape)].Cells;
    for (int turn = 0; turn <= Rotation; ++turn) {
        PieceGrid turned{};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) turned[r][c] = PieceMatrix[3 - c][r];
        PieceMatrix = turned;
    }
    ColourPiece();
    // Push the shape into the top-left corner; the guards stop on an empty matrix.
    for (int shifts = 0; shifts < 3 && PieceMatrix[0] == PieceGrid::value_type{}; ++shifts) {
        // With Rotation 1 the bar ends up in the bottom row and needs all three shifts. The wall
        // and floor checks count from the top-left corner, so a gap there would falsify them.
        for (int r = 0; r < 3; ++r) PieceMatrix[r] = PieceMatrix[r + 1];
        PieceMatrix[3] = {};
    }
    const auto firstColumnEmpty = [this] {
        for (const auto& row : PieceMatrix)
            if (row[0] > 0) return false;
        return true;
    };
    for (int shifts = 0; shifts < 3 && firstColumnEmpty(); ++shifts) {
        for (auto& row : PieceMatrix) {
            for (int c = 0; c < 3; ++c) row[c] = row[c + 1];
            row[3] = 0;
        }
    }
}

void BlockfallGame::RotatePiece() {
    RemovePiece();
    // PlacePiece can change both PieceX and PieceY before it refuses, so restoring Rotation alone
    // would not bring the piece back.
    const int oldRotation = Rotation, oldX = PieceX, oldY = PieceY;
    Rotation = Rotation == 0 ? 3 : Rotation - 1;
    RotateMatrix();
    if (!PlacePiece(mkDown)) {
        Rotation = oldRotation;
        PieceX = oldX;
        PieceY = oldY;
        RotateMatrix();
        PlacePiece(mkDown);
    }
}

void BlockfallGame::ClearFullRows() {
    // Lifted, the piece neither completes a row nor moves down with the stack. A row filled by a
    // landing is therefore cleared one tick later, when the next piece is the one lifted.
    RemovePiece();
    for (int r = 1; r <= kBoardRows; ++r) {
        bool full = true;
        for (int c = 1; c <= kBoardColumns && full; ++c) full = Cell(r, c) > 0;
        if (!full) continue;
        // Copying from row r upwards reads each row before it is overwritten. Row r then holds a
        // row already found not full, so the search can go on with r + 1.
        for (int n = r; n >= 2; --n)
            for (int c = 1; c <= kBoardColumns; ++c) Cell(n, c) = Cell(n - 1, c);
        for (int c = 1; c <= kBoardColumns; ++c) Cell(1, c) = 0;
    }
    PlacePiece(mkDown);
}

// The loop ends with a refused step, which sets PieceY back to the last fitting row. The piece
// stays in play: the next tick finds that it cannot fall and adds the landing score to these 5
// points.
void BlockfallGame::DropPiece() {
    do {
        RemovePiece();
        ++PieceY;
    } while (PlacePiece(mkDown));
    Score += 5;
}

void BlockfallGame::MoveLeft() {
    if (PieceX <= 0) return;
    RemovePiece();
    --PieceX;
    PlacePiece(mkLeft);
}

void BlockfallGame::MoveRight() {
    if (PieceX + PieceWidth() >= kBoardColumns) return;
    RemovePiece();
    ++PieceX;
    PlacePiece(mkRight);
}

void BlockfallGame::RunCommand(PieceCommand command) {
    switch (command) {
    case PieceCommand::Drop: DropPiece(); break;
    case PieceCommand::Left: MoveLeft(); break;
    case PieceCommand::Rotate: RotatePiece(); break;
    case PieceCommand::Right: MoveRight(); break;
    }
}

void BlockfallGame::KeyCommand(PieceCommand command) {
    if (KeyBusy || !PieceInPlay) return;
    KeyBusy = true;
    RunCommand(command);
    KeyBusy = false;
}

void BlockfallGame::ButtonCommand(PieceCommand command) {
    view_.StopFallTimer();
    // Between a landing and the next piece the landed piece is already part of
    // the stack; moving or dropping it then would lift it out of the board.
    if (PieceInPlay) RunCommand(command);
    view_.StartFallTimer();
}

void BlockfallGame::Tick() {
    if (TickBusy) return;
    TickBusy = true;
    view_.ShowLevelAndScore();
    if (PieceInPlay) {
        RemovePiece();
        ++PieceY;
        if (!PlacePiece(mkDown)) {
            Score += ShapeTable[static_cast<std::size_t>(CurrentShape)].LandingScore;
            struct Threshold { int score; int level; };
            static constexpr Threshold kThresholds[] = {
                {5000, 7}, {3000, 6}, {2000, 5}, {1300, 4}, {700, 3}, {300, 2}};
            // The highest threshold comes first and the comparison is strict: 300 points leave the
            // level alone, 301 give level 2, and 5001 give level 7 with an interval of 10.
            for (const Threshold& t : kThresholds) {
                if (Score > t.score) {
                    Level = t.level;
                    break;
                }
            }
            FallInterval = LandingFallInterval(Level);
            view_.SetFallInterval(FallInterval);
            // From now on the blocks belong to the stack, since the next tick calls NewPiece
            // without lifting them.
            PieceInPlay = false;
        }
    } else {
        NewPiece();
        if (!PlacePiece(mkDown)) GameOver();
        // This holds after GameOver too: ClearFullRows below puts the new piece on the emptied
        // board, where it waits for the timer.
        PieceInPlay = true;
    }
    ClearFullRows();
    TickBusy = false;
}

void BlockfallGame::GameOver() {
    MessageBoxRequest box;
    box.Text = QString::fromUtf16(kGameOverText);
    box.Type = MsgDlgType::Information;
    box.Buttons = mbOK;
    ShowMessageBox(box);
    view_.MarkAllCellsForRepaint();
    view_.StopFallTimer();
    view_.ShowButtonsBeforeGame();
    Level = 1;
    Score = 0;
    ClearBoard();
    view_.PaintChangedCells();
}

// NextShape and NextColour are kept, so the piece in the preview opens the new game at the next
// tick.
void BlockfallGame::Reset() {
    view_.StopFallTimer();
    RemovePiece();
    PieceInPlay = false;
    Level = 1;
    Score = 0;
    ClearBoard();
    view_.PaintChangedCells();
    view_.StartFallTimer();
}

void BlockfallGame::ClearBoard() { Board.fill(0); }

}  // namespace kv::blockfall
