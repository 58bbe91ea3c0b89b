// The checker board of the checkers window: squares and pieces, the lists of
// a side's moves and jumps, the threats of the user's pieces, and the
// computer's preferences at the level "Hard".
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace kv {

enum class CheckerPiece : std::uint8_t { Empty, Blue, BlueDouble, Red, RedDouble };

struct TCheckerMove {
    std::int32_t FromCol = 0, FromRow = 0, ToCol = 0, ToRow = 0;
    CheckerPiece Piece = CheckerPiece::Empty;
    bool TargetInDanger = false;
    bool operator==(const TCheckerMove&) const = default;
};

struct TCheckerJump {
    std::int32_t FromCol = 0, FromRow = 0, ToCol = 0, ToRow = 0;
    CheckerPiece Piece = CheckerPiece::Empty;
    std::int32_t CapturedCol = 0, CapturedRow = 0;
    bool operator==(const TCheckerJump&) const = default;
};

// A uniform choice of 0 .. count - 1.
using CheckerRandom = std::function<int(int count)>;

class CheckerBoardModel {
public:
    // Squares[col][row], col from the left, row from the top.
    std::array<std::array<CheckerPiece, 8>, 8> Squares{};
    std::vector<TCheckerMove> Moves;
    std::vector<TCheckerJump> Jumps;

    static bool Inbounds(int col, int row) { return col >= 0 && col <= 7 && row >= 0 && row <= 7; }
    static bool IsDark(int col, int row) { return (col + row) % 2 == 1; }
    static bool IsUsers(CheckerPiece p) { return p == CheckerPiece::Blue || p == CheckerPiece::BlueDouble; }
    static bool IsComputers(CheckerPiece p) { return p == CheckerPiece::Red || p == CheckerPiece::RedDouble; }
    CheckerPiece At(int col, int row) const {
        return Inbounds(col, row) ? Squares[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)]
                                  : CheckerPiece::Empty;
    }
    void Set(int col, int row, CheckerPiece piece) {
        Squares[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)] = piece;
    }

    // Empty board, the computer's men on the dark squares of rows 0..2 and
    // the user's on those of rows 5..7.
    void StartPosition();
    // Empties both lists and lists every move and jump of one side.
    void ListMoves(bool user);
    // Lists the moves and jumps of the piece on (col, row), without emptying.
    void CheckForLegalMove(int col, int row);
    void CheckForPossibleJumps(int col, int row);
    // Lists the jumps of the piece on (col, row); true when there is one.
    bool CheckForMoreJumps(int col, int row);
    // A user's piece could take a piece standing on (col, row) at once.
    bool IsInDanger(int col, int row) const;
    // Crowns a man standing on the far row of column col.
    void Crown(int col, int row);
    // The computer's piece landing on (col, row) could jump on from there.
    bool JumpContinues(const TCheckerJump& jump) const;
    int FindBestJump(const CheckerRandom& random) const;
    int FindBestMove(int lastDropCol, int lastDropRow, const CheckerRandom& random) const;
    // The piece of the move or jump on its target, its square and any
    // captured piece cleared.
    void Play(const TCheckerMove& move);
    void Play(const TCheckerJump& jump);
};

}  // namespace kv
