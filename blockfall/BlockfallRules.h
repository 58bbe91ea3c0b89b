// Rules and state of the falling-blocks game: the board, the seven shapes, the
// falling and the next piece, moving, turning, dropping, landing, full rows,
// score, level and the end of a game. No widgets: the window supplies the
// painting, the fall timer and the dice through BlockfallView and a random source.
#pragma once
#include <array>
#include <cstdint>
#include <functional>

namespace kv::blockfall {

inline constexpr int kBoardRows = 23;
inline constexpr int kBoardColumns = 10;

// Cell codes: 0 empty (navy), 1..7 the colours a piece can have; 8 (white) only
// exists in the painting's colour table.
using CellCode = std::uint8_t;
using PieceGrid = std::array<std::array<CellCode, 4>, 4>;   // [row][column], from 0

struct ShapeEntry {
    PieceGrid Cells;     // 0 or 1; rows 3 and 4 are always empty
    int LandingScore;    // points a landing piece of this shape earns
};

// T, L, J, Z, S, I, O.
inline constexpr std::array<ShapeEntry, 7> ShapeTable{{
    {{{{0, 1, 0, 0}, {1, 1, 1, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}, 10},
    {{{{1, 1, 1, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}, 30},
    {{{{1, 1, 1, 0}, {0, 0, 1, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}, 30},
    {{{{1, 1, 0, 0}, {0, 1, 1, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}, 25},
    {{{{0, 1, 1, 0}, {1, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}, 25},
    {{{{1, 1, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}, 15},
    {{{{1, 1, 0, 0}, {1, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}, 20},
}};

// What a placement attempt was: a step down (also a turn or a re-placement),
// a step left or a step right. It decides how a refused step is undone.
enum MoveKind : std::uint8_t { mkDown, mkLeft, mkRight };

// The piece commands of the keys and buttons.
enum class PieceCommand : std::uint8_t { Drop, Left, Rotate, Right };

// The fall interval at program start and the one that follows each landing.
inline constexpr int kStartFallInterval = 550;                       // (6.5 - 1) * 100
inline constexpr int LandingFallInterval(int level) { return 710 - 100 * level; }   // (7.1 - level) * 100

// The text of the game-over box.
inline constexpr char16_t kGameOverText[] = u"The container is full... Game over!";

// The window side of the rules: painting, the fall timer and the buttons.
class BlockfallView {
public:
    virtual ~BlockfallView() = default;
    virtual void PaintChangedCells() {}        // changed board cells and the preview
    virtual void MarkAllCellsForRepaint() {}
    virtual void StopFallTimer() {}
    virtual void StartFallTimer() {}           // also restarts the countdown
    virtual void SetFallInterval(int /*milliseconds*/) {}
    virtual void ShowLevelAndScore() {}        // start of every tick
    virtual void ShowButtonsBeforeGame() {}    // game over
};

// Returns a uniformly drawn integer in 0 .. range - 1.
using RandomSource = std::function<int(int range)>;

class BlockfallGame {
public:
    BlockfallGame(BlockfallView& view, RandomSource random);

    // Board cell of row 1..23 (top to bottom), column 1..10 (left to right).
    CellCode& Cell(int row, int column) { return Board[Index(row, column)]; }
    CellCode Cell(int row, int column) const { return Board[Index(row, column)]; }

    int PieceWidth() const;    // highest matrix column holding a block, 0 for none
    int PieceHeight() const;   // highest matrix row holding a block, 0 for none

    void DrawNextPiece();      // the next shape and colour from the dice
    void RemovePiece();
    bool PlacePiece(MoveKind kind);
    void NewPiece();
    void ColourPiece();
    void RotateMatrix();
    void RotatePiece();
    void ClearFullRows();
    void DropPiece();
    void MoveLeft();           // one column left if the piece is not at the left wall
    void MoveRight();          // one column right if the piece is not at the right wall
    void Tick();               // the fall timer's event
    // A key's command: ignored while another key is handled or no piece is in
    // play; leaves the fall timer alone.
    void KeyCommand(PieceCommand command);
    // A button's command: restarts the fall countdown around the command.
    void ButtonCommand(PieceCommand command);
    void Reset();              // ends the game and goes on with a new one
    void ClearBoard();

    std::array<CellCode, kBoardRows * kBoardColumns> Board{};
    PieceGrid PieceMatrix{};
    int CurrentShape = 0;
    CellCode PieceColour = 1;
    int PieceX = 0;
    int PieceY = 0;
    int Rotation = 3;          // 3: the shape as in the table; each lower value one more clockwise turn
    int NextShape = 0;
    CellCode NextColour = 1;
    bool PieceInPlay = false;
    int Score = 0;
    int Level = 1;
    int FallInterval = kStartFallInterval;
    bool TickBusy = false;
    bool KeyBusy = false;

private:
    static int Index(int row, int column) { return (row - 1) * kBoardColumns + (column - 1); }
    void GameOver();
    void RunCommand(PieceCommand command);

    BlockfallView& view_;
    RandomSource random_;
};

}  // namespace kv::blockfall
