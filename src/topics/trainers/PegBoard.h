// The peg solitaire board: holes and pegs of a board of at most 7 x 7 cells,
// jump moves made and taken back, the goal, and the exhaustive search for a
// solution that can be stopped and reports its progress.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace kv {

enum : std::uint8_t { Hole = 0, Peg = 1, NoHole = 2 };

// A jump in grid coordinates (2..8): the jumped cell lies halfway.
struct TPegMove {
    std::int32_t FromX = 0, FromY = 0, ToX = 0, ToY = 0;
    bool operator==(const TPegMove&) const = default;
};

struct PegCell {
    int X = 0, Y = 0;
};

// Seven rows of seven cells, top row first: Hole, Peg or NoHole.
using PegLayout = std::array<std::uint8_t, 49>;

class TBoard {
public:
    TBoard();

    std::int32_t PegsLeft = 0;
    std::int32_t PegsAtStart = 0;
    std::int32_t TargetPegs = 0;
    bool CentreRule = false;
    std::vector<TPegMove> MoveList;
    std::int64_t TriedMoves = 0;
    bool StopRequested = true;
    std::function<void()> OnProgress;
    // Runs the window system's pending messages; the search calls it every
    // 131072 moves so that a stop can be asked for.
    std::function<void()> ProcessMessages;
    // The grid: two rings of NoHole round the field X, Y = 2..8.
    std::array<std::array<std::uint8_t, 11>, 11> Cells{};

    void LoadLayout(const PegLayout& layout);
    void MakeMove(PegCell from, PegCell over, PegCell to);
    void UndoMove(PegCell from, PegCell over, PegCell to);
    bool GoalReached() const;
    bool FindSolution();
    bool CanMove() const;
    // The jump of (x, y) in direction d (0 up, 1 right, 2 down, 3 left) is legal.
    bool CanJump(int x, int y, int d) const;
    std::uint8_t At(int x, int y) const { return Cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]; }
    void Set(int x, int y, std::uint8_t value) { Cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = value; }
};

}  // namespace kv
