/*
 * Keeps a checkers position, lists what one side can do in it and picks the computer's reply.
 * ListMoves fills the Moves and Jumps lists, FindBestJump and FindBestMove return an index into
 * them or -1, and Play carries out the chosen entry. Blue belongs to the user and advances towards
 * row 0, red to the computer and advances towards row 7. Entries hold the piece and squares as
 * they were when listed, so the lists must be renewed after the board changes.
 */
#include "topics/trainers/CheckerBoard.h"

#include <cstdlib>

namespace kv {

namespace {

struct Step {
    int dx, dy;
};

using enum CheckerPiece;

std::vector<Step> MoveSteps(CheckerPiece piece) {
    switch (piece) {
        case Blue: return {{1, -1}, {-1, -1}};
        case BlueDouble: return {{1, -1}, {-1, -1}, {-1, 1}, {1, 1}};
        case Red: return {{1, 1}, {-1, 1}};
        case RedDouble: return {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
        default: return {};
    }
}

// Same directions as MoveSteps, but red tries the left side first here. The order matters because
// it sets the order of Jumps, and FindBestJump takes the first entry that can continue.
std::vector<Step> JumpSteps(CheckerPiece piece) {
    switch (piece) {
        case Blue: return {{1, -1}, {-1, -1}};
        case BlueDouble: return {{1, -1}, {-1, -1}, {-1, 1}, {1, 1}};
        case Red: return {{-1, 1}, {1, 1}};
        case RedDouble: return {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
        default: return {};
    }
}

bool Opponents(CheckerPiece a, CheckerPiece b) {
    return (CheckerBoardModel::IsUsers(a) && CheckerBoardModel::IsComputers(b)) ||
           (CheckerBoardModel::IsComputers(a) && CheckerBoardModel::IsUsers(b));
}

// Needs a non-empty list and a generator that returns 0 to n - 1 when given n, as the index is not
// checked.
int RandomOf(const std::vector<int>& candidates, const CheckerRandom& random) {
    return candidates[static_cast<std::size_t>(random(static_cast<int>(candidates.size())))];
}

}  // namespace

void CheckerBoardModel::StartPosition() {
    for (auto& column : Squares) column.fill(Empty);
    Moves.clear();
    Jumps.clear();
    for (int col = 0; col < 8; ++col) {
        for (int row = 0; row < 8; ++row) {
            if (!IsDark(col, row)) continue;
            if (row <= 2) Set(col, row, Red);
            if (row >= 5) Set(col, row, Blue);
        }
    }
}

// Moves and jumps are both listed even when a jump exists; whether a jump takes precedence is left
// to the caller.
void CheckerBoardModel::ListMoves(bool user) {
    Moves.clear();
    Jumps.clear();
    for (int col = 0; col < 8; ++col) {
        for (int row = 0; row < 8; ++row) {
            const CheckerPiece piece = At(col, row);
            if (!IsDark(col, row) || (user ? !IsUsers(piece) : !IsComputers(piece))) continue;
            CheckForPossibleJumps(col, row);
            CheckForLegalMove(col, row);
        }
    }
}

void CheckerBoardModel::CheckForLegalMove(int col, int row) {
    const CheckerPiece piece = At(col, row);
    for (const Step s : MoveSteps(piece)) {
        const int tc = col + s.dx, tr = row + s.dy;
        if (!Inbounds(tc, tr) || At(tc, tr) != Empty) continue;
        // The target's danger is judged with the piece gone from its square.
        Set(col, row, Empty);
        // Example: red goes from (2, 3) to (3, 4) with blue on (4, 5). Blue could capture by
        // landing on (2, 3), which is seen only because that square was emptied first.
        const bool danger = IsInDanger(tc, tr);
        Set(col, row, piece);
        Moves.push_back({col, row, tc, tr, piece, danger});
    }
}

// Appends to Jumps without clearing it, so ListMoves can collect the jumps of a whole side.
// Example: blue on (2, 5), red on (3, 4) and an empty (4, 3) give a jump to (4, 3) that captures
// (3, 4).
void CheckerBoardModel::CheckForPossibleJumps(int col, int row) {
    const CheckerPiece piece = At(col, row);
    for (const Step s : JumpSteps(piece)) {
        const int oc = col + s.dx, orow = row + s.dy, tc = col + 2 * s.dx, tr = row + 2 * s.dy;
        if (!Inbounds(oc, orow) || !Opponents(piece, At(oc, orow))) continue;
        if (!Inbounds(tc, tr) || At(tc, tr) != Empty) continue;
        Jumps.push_back({col, row, tc, tr, piece, oc, orow});
    }
}

// Leaves in Jumps only the captures of this one piece, ready for the next step of a multiple jump;
// Moves is not touched.
bool CheckerBoardModel::CheckForMoreJumps(int col, int row) {
    Jumps.clear();
    CheckForPossibleJumps(col, row);
    return !Jumps.empty();
}

// Looks only for threats by blue pieces, so the answer has meaning for red. A threat needs a blue
// piece next to the square and an empty square directly opposite; a plain blue piece threatens
// only from the higher row, a double from all four diagonals.
bool CheckerBoardModel::IsInDanger(int col, int row) const {
    const auto empty = [&](int c, int r) { return Inbounds(c, r) && At(c, r) == Empty; };
    const auto holds = [&](int c, int r, CheckerPiece p) { return Inbounds(c, r) && At(c, r) == p; };
    if (holds(col + 1, row + 1, Blue) && empty(col - 1, row - 1)) return true;
    if (holds(col - 1, row + 1, Blue) && empty(col + 1, row - 1)) return true;
    for (const Step s : {Step{1, 1}, Step{-1, 1}, Step{1, -1}, Step{-1, -1}}) {
        if (holds(col + s.dx, row + s.dy, BlueDouble) && empty(col - s.dx, row - s.dy)) return true;
    }
    return false;
}

// Play does not crown, so this has to be called for the target square afterwards.
void CheckerBoardModel::Crown(int col, int row) {
    if (row == 7 && At(col, row) == Red) Set(col, row, RedDouble);
    if (row == 0 && At(col, row) == Blue) Set(col, row, BlueDouble);
}

// Works on the board before the jump is played. The piece still stands on its starting square, so
// a double cannot count jumping straight back over the piece it is about to capture.
bool CheckerBoardModel::JumpContinues(const TCheckerJump& jump) const {
    const int c = jump.ToCol, r = jump.ToRow;
    const auto open = [&](int dx, int dy) {
        return Inbounds(c + dx, r + dy) && IsUsers(At(c + dx, r + dy)) && Inbounds(c + 2 * dx, r + 2 * dy) &&
               At(c + 2 * dx, r + 2 * dy) == Empty;
    };
    if (jump.Piece != Red && jump.Piece != RedDouble) return false;
    if (open(-1, 1) || open(1, 1)) return true;
    return jump.Piece == RedDouble && (open(-1, -1) || open(1, -1));
}

// The first jump that can be continued wins, without regard to danger. Failing that, the draw is
// among jumps whose target is not in danger, or among all jumps if there are none.
int CheckerBoardModel::FindBestJump(const CheckerRandom& random) const {
    if (Jumps.empty()) return -1;
    for (std::size_t i = 0; i < Jumps.size(); ++i) {
        if (JumpContinues(Jumps[i])) return static_cast<int>(i);
    }
    std::vector<int> safe, all;
    for (std::size_t i = 0; i < Jumps.size(); ++i) {
        all.push_back(static_cast<int>(i));
        if (!IsInDanger(Jumps[i].ToCol, Jumps[i].ToRow)) safe.push_back(static_cast<int>(i));
    }
    return RandomOf(safe.empty() ? all : safe, random);
}

// The rules run in strict order: leave a threatened square, reach row 7, close in with a double,
// make a quiet move, take anything. The first two scan backwards and so take the last matching
// entry.
int CheckerBoardModel::FindBestMove(int lastDropCol, int lastDropRow, const CheckerRandom& random) const {
    if (Moves.empty()) return -1;
    const int n = static_cast<int>(Moves.size());
    for (int i = n - 1; i >= 0; --i) {   // rescue
        const TCheckerMove& m = Moves[static_cast<std::size_t>(i)];
        if (IsInDanger(m.FromCol, m.FromRow) && !m.TargetInDanger) return i;
    }
    for (int i = n - 1; i >= 0; --i) {   // crown
        // Reaching row 7 is taken even when the target is in danger.
        if (Moves[static_cast<std::size_t>(i)].ToRow == 7) return i;
    }
    std::vector<int> hunt, safe, all;
    for (int i = 0; i < n; ++i) {
        const TCheckerMove& m = Moves[static_cast<std::size_t>(i)];
        all.push_back(i);
        const int before = std::abs(m.FromCol - lastDropCol) + std::abs(m.FromRow - lastDropRow);
        const int after = std::abs(m.ToCol - lastDropCol) + std::abs(m.ToRow - lastDropRow);
        // Distance is counted in columns plus rows. With the last drop on (4, 5), a double going
        // from (1, 2) to (2, 3) shortens it from 6 to 4 and qualifies.
        if (m.Piece == RedDouble && !m.TargetInDanger && after < before) hunt.push_back(i);
        // Pieces on (1, 0) and (5, 0) are held back to guard the back row; they leave only under
        // an earlier rule or when no other choice remains.
        const bool backRowGuard = m.FromRow == 0 && (m.FromCol == 1 || m.FromCol == 5);
        if (!m.TargetInDanger && !backRowGuard) safe.push_back(i);
    }
    if (!hunt.empty()) return RandomOf(hunt, random);
    if (!safe.empty()) return RandomOf(safe, random);
    return RandomOf(all, random);
}

void CheckerBoardModel::Play(const TCheckerMove& move) {
    Set(move.ToCol, move.ToRow, move.Piece);
    Set(move.FromCol, move.FromRow, Empty);
}

// Removes the captured piece as well; further captures need a new listing through
// CheckForMoreJumps.
void CheckerBoardModel::Play(const TCheckerJump& jump) {
    Set(jump.ToCol, jump.ToRow, jump.Piece);
    Set(jump.FromCol, jump.FromRow, Empty);
    Set(jump.CapturedCol, jump.CapturedRow, Empty);
}

}  // namespace kv
