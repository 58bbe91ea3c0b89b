// The peg solitaire board: jumps made and taken back, the goal, the progress
// calls every 131072 moves and the exhaustive search with its stop.
#include <gtest/gtest.h>

#include "topics/trainers/PegBoard.h"

namespace kv {
namespace {

PegLayout LayoutOf(const char* rows) {
    PegLayout layout{};
    for (std::size_t i = 0; i < layout.size(); ++i) layout[i] = static_cast<std::uint8_t>(rows[i] - '0');
    return layout;
}

// The cross board with the six pegs of "Cross".
const char* const kCross = "2200022" "2201022" "0011100" "0001000" "0001000" "2200022" "2200022";

struct Board : ::testing::Test {
    TBoard board;
    void Load(const char* rows) {
        board.LoadLayout(LayoutOf(rows));
        board.TargetPegs = 1;
        board.CentreRule = true;
        board.StopRequested = false;
    }
};

TEST_F(Board, LoadsTheFieldInsideTwoRingsOfNoHole) {
    Load(kCross);
    EXPECT_EQ(board.PegsAtStart, 6);
    EXPECT_EQ(board.PegsLeft, 6);
    for (int i = 0; i < 11; ++i) {
        for (int ring : {0, 1, 9, 10}) {
            EXPECT_EQ(board.At(i, ring), NoHole);
            EXPECT_EQ(board.At(ring, i), NoHole);
        }
    }
    EXPECT_EQ(board.At(2, 2), NoHole);   // (1,1) lies outside the cross
    EXPECT_EQ(board.At(4, 2), Hole);     // (3,1)
    EXPECT_EQ(board.At(5, 3), Peg);      // (4,2)
}

TEST_F(Board, AMoveTakenBackRestoresCellsCountAndList) {
    Load(kCross);
    const auto cells = board.Cells;
    board.MakeMove({5, 4}, {6, 4}, {7, 4});
    EXPECT_EQ(board.At(5, 4), Hole);
    EXPECT_EQ(board.At(6, 4), Hole);
    EXPECT_EQ(board.At(7, 4), Peg);
    EXPECT_EQ(board.PegsLeft, 5);
    EXPECT_EQ(board.MoveList, (std::vector<TPegMove>{{5, 4, 7, 4}}));
    board.UndoMove({5, 4}, {6, 4}, {7, 4});
    EXPECT_EQ(board.Cells, cells);
    EXPECT_EQ(board.PegsLeft, 6);
    EXPECT_TRUE(board.MoveList.empty());
    EXPECT_EQ(board.TriedMoves, 1);
}

TEST_F(Board, SolvesTheCrossInTheSearchOrder) {
    Load(kCross);
    int progress = 0;
    board.OnProgress = [&] { ++progress; };
    ASSERT_TRUE(board.FindSolution());
    // The moves in the user's numbering: (4,3)-(6,3), (4,5)-(4,3), (3,3)-(5,3), (6,3)-(4,3), (4,2)-(4,4).
    EXPECT_EQ(board.MoveList,
              (std::vector<TPegMove>{{5, 4, 7, 4}, {5, 6, 5, 4}, {4, 4, 6, 4}, {7, 4, 5, 4}, {5, 3, 5, 5}}));
    EXPECT_EQ(board.TriedMoves, 17);
    EXPECT_EQ(board.PegsLeft, 1);
    EXPECT_EQ(board.At(5, 5), Peg);
    EXPECT_EQ(progress, 1);   // once, at the goal
}

TEST_F(Board, AFailedSearchLeavesTheBoardAsItWas) {
    // Two pegs side by side far from the centre: one jump, never the goal.
    Load("2200022" "2200022" "1100000" "0000000" "0000000" "2200022" "2200022");
    EXPECT_TRUE(board.CanMove());
    const auto cells = board.Cells;
    EXPECT_FALSE(board.FindSolution());
    EXPECT_EQ(board.Cells, cells);
    EXPECT_EQ(board.PegsLeft, 2);
    EXPECT_TRUE(board.MoveList.empty());
    EXPECT_EQ(board.TriedMoves, 1);
}

TEST_F(Board, NoJumpGoalAlreadyMetAndStopBeforeTheSearch) {
    Load("2200022" "2200022" "1010000" "0000000" "0000000" "2200022" "2200022");
    EXPECT_FALSE(board.CanMove());
    EXPECT_FALSE(board.FindSolution());
    EXPECT_EQ(board.TriedMoves, 0);

    Load("2200022" "2200022" "0000000" "0001000" "0000000" "2200022" "2200022");
    int progress = 0;
    board.OnProgress = [&] { ++progress; };
    EXPECT_TRUE(board.GoalReached());
    EXPECT_TRUE(board.FindSolution());
    EXPECT_EQ(progress, 1);
    EXPECT_TRUE(board.MoveList.empty());

    // One peg beside the centre misses the goal only under the centre rule.
    Load("2200022" "2200022" "0000000" "0000100" "0000000" "2200022" "2200022");
    EXPECT_FALSE(board.GoalReached());
    board.CentreRule = false;
    EXPECT_TRUE(board.GoalReached());

    Load(kCross);
    board.StopRequested = true;
    EXPECT_TRUE(board.FindSolution());
    EXPECT_TRUE(board.MoveList.empty());
    EXPECT_EQ(board.TriedMoves, 0);
}

TEST_F(Board, ReportsProgressEvery131072Moves) {
    Load(kCross);
    std::vector<std::int64_t> calls;
    int pumped = 0;
    board.OnProgress = [&] { calls.push_back(board.TriedMoves); };
    board.ProcessMessages = [&] {
        ++pumped;
        EXPECT_EQ(static_cast<int>(calls.size()), pumped);   // after the progress call
    };
    for (int i = 0; i < 393215; ++i) {
        board.MakeMove({5, 4}, {6, 4}, {7, 4});
        board.UndoMove({5, 4}, {6, 4}, {7, 4});
    }
    EXPECT_EQ(calls, (std::vector<std::int64_t>{131071, 262143, 393215}));
    EXPECT_EQ(pumped, 3);
}

}  // namespace
}  // namespace kv
