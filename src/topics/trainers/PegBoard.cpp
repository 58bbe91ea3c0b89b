/*
 * Keeps a peg position and finds, by depth-first backtracking, a line of jumps that reaches the
 * goal. LoadLayout fills the grid; the search and the player's own jumps then change it through
 * MakeMove, which keeps the cells, PegsLeft and MoveList in step, and UndoMove takes back the
 * latest jump. MakeMove also runs the callbacks at intervals, so StopRequested can be set in the
 * middle of a search.
 */
#include "topics/trainers/PegBoard.h"

namespace kv {

namespace {

constexpr int kDx[4] = {0, 1, 0, -1};
constexpr int kDy[4] = {-1, 0, 1, 0};
constexpr std::int64_t kProgressMask = 0x1FFFF;   // every 131072 moves
constexpr int kCentre = 5;

}  // namespace

TBoard::TBoard() = default;

void TBoard::LoadLayout(const PegLayout& layout) {
    PegsAtStart = 0;
    for (int x = 0; x < 11; ++x) {
        for (int y = 0; y < 11; ++y) {
            const bool field = x >= 2 && x <= 8 && y >= 2 && y <= 8;
            std::uint8_t value = NoHole;
            if (field) {
                value = layout[static_cast<std::size_t>((y - 2) * 7 + (x - 2))];
                if (value > NoHole) value = NoHole;
            }
            Set(x, y, value);
            if (value == Peg) ++PegsAtStart;
        }
    }
    PegsLeft = PegsAtStart;
}

void TBoard::MakeMove(PegCell from, PegCell over, PegCell to) {
    Set(from.X, from.Y, Hole);
    Set(over.X, over.Y, Hole);
    Set(to.X, to.Y, Peg);
    --PegsLeft;
    MoveList.push_back({from.X, from.Y, to.X, to.Y});
    ++TriedMoves;
    // The low 17 bits are all ones for the first time at move 131071. The callbacks come after the
    // jump is complete, so they see a consistent board.
    if ((TriedMoves & kProgressMask) == kProgressMask) {
        if (OnProgress) OnProgress();
        if (ProcessMessages) ProcessMessages();
    }
}

void TBoard::UndoMove(PegCell from, PegCell over, PegCell to) {
    Set(from.X, from.Y, Peg);
    Set(over.X, over.Y, Peg);
    Set(to.X, to.Y, Hole);
    ++PegsLeft;
    if (!MoveList.empty()) MoveList.pop_back();
}

bool TBoard::GoalReached() const {
    if (PegsLeft > TargetPegs) return false;
    return !(TargetPegs == 1 && CentreRule) || At(kCentre, kCentre) == Peg;
}

bool TBoard::CanJump(int x, int y, int d) const {
    if (At(x, y) != Peg) return false;
    // No range check is needed: from x = 8 the farthest cell read is x = 10, still in the outer
    // ring.
    return At(x + kDx[d], y + kDy[d]) == Peg && At(x + 2 * kDx[d], y + 2 * kDy[d]) == Hole;
}

bool TBoard::FindSolution() {
    // A stop also gives true, which unwinds the recursion without undoing any jump, so callers
    // must test StopRequested before they use the result.
    if (StopRequested) return true;
    if (GoalReached()) {
        if (OnProgress) OnProgress();
        return true;
    }
    for (int x = 2; x <= 8; ++x) {
        for (int y = 8; y >= 2; --y) {
            if (At(x, y) != Peg) continue;
            for (int d = 0; d < 4; ++d) {
                if (!CanJump(x, y, d)) continue;
                const PegCell from{x, y}, over{x + kDx[d], y + kDy[d]}, to{x + 2 * kDx[d], y + 2 * kDy[d]};
                MakeMove(from, over, to);
                if (FindSolution()) return true;
                UndoMove(from, over, to);
            }
        }
    }
    return false;
}

bool TBoard::CanMove() const {
    for (int x = 2; x <= 8; ++x) {
        for (int y = 8; y >= 2; --y) {
            for (int d = 0; d < 4; ++d) {
                if (CanJump(x, y, d)) return true;
            }
        }
    }
    return false;
}

}  // namespace kv
