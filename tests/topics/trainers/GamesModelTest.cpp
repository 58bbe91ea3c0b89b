// The puzzle 15 board and the towers of Hanoi without their windows: moves,
// the solved test, scrambling from fixed dice, the recursive solution.
#include <gtest/gtest.h>

#include <vector>

#include "platform/base/Clock.h"
#include "topics/trainers/HanoiTowers.h"
#include "topics/trainers/SlidingPuzzleBoard.h"

namespace kv {
namespace {

// Tile inversions plus the empty cell's row from the bottom decide whether a
// position can be solved (the usual parity rule of the sliding puzzle).
bool Solvable(const SliderBoardModel& m) {
    int inversions = 0;
    std::vector<int> tiles;
    for (std::uint8_t t : m.Board) {
        if (t != 0) tiles.push_back(t);
    }
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        for (std::size_t j = i + 1; j < tiles.size(); ++j) inversions += tiles[i] > tiles[j] ? 1 : 0;
    }
    if (m.Cols % 2 == 1) return inversions % 2 == 0;
    const int emptyRowFromBottom = m.Rows - m.RowOf[m.EmptyIndex];
    return (inversions + emptyRowFromBottom) % 2 == 1;
}

TEST(SliderBoard, StartsInGoalOrder) {
    for (int n = 2; n <= 6; ++n) {
        SliderBoardModel m(n);
        SCOPED_TRACE(n);
        EXPECT_TRUE(m.IsSolved());
        EXPECT_EQ(m.EmptyIndex, n * n - 1);
        EXPECT_EQ(m.Board.front(), 1);
        EXPECT_EQ(m.Board[static_cast<std::size_t>(n * n - 2)], n * n - 1);
        EXPECT_EQ(m.Board.back(), 0);
        EXPECT_EQ(m.MoveCount, 0);
    }
}

TEST(SliderBoard, OnlyNeighboursOfTheEmptyCellMove) {
    SliderBoardModel two(2);   // empty cell 3: tiles 2 (cell 1) and 3 (cell 2) can move
    EXPECT_FALSE(two.TileCanMove(0));
    EXPECT_TRUE(two.TileCanMove(1));
    EXPECT_TRUE(two.TileCanMove(2));
    SliderBoardModel four(4);   // empty cell 15
    const std::pair<int, bool> cells[] = {{14, true}, {11, true}, {10, false}, {13, false}, {3, false}, {15, false}};
    for (auto [cell, movable] : cells) EXPECT_EQ(four.TileCanMove(cell), movable) << cell;
    // the end of one row is no neighbour of the start of the next
    four.MoveTile(11);   // empty cell 11 now
    EXPECT_FALSE(four.TileCanMove(12));
    EXPECT_TRUE(four.TileCanMove(7));
    EXPECT_TRUE(four.TileCanMove(15));
}

TEST(SliderBoard, MovesCountAndUndoSolves) {
    SliderBoardModel m(3);
    m.MoveTile(7);   // tile 8 right
    EXPECT_EQ(m.Board[8], 8);
    EXPECT_EQ(m.Board[7], 0);
    EXPECT_EQ(m.EmptyIndex, 7);
    EXPECT_FALSE(m.IsSolved());
    EXPECT_EQ(m.CellOfTile(8), 8);
    m.MoveTile(8);
    EXPECT_TRUE(m.IsSolved());
    EXPECT_EQ(m.MoveCount, 2);
}

TEST(SliderBoard, ScrambleFromFixedDiceGivesASolvablePosition) {
    for (std::uint32_t seed : {1u, 4711u, 123456789u}) {
        SCOPED_TRACE(seed);
        RandSeed = seed;
        SliderBoardModel m(4);
        std::vector<int> moved;
        int previousEmpty = m.EmptyIndex;
        m.Scramble([&](int cell) {
            EXPECT_TRUE(m.TileCanMove(cell));
            EXPECT_NE(cell, previousEmpty);   // never undoes the move before
            previousEmpty = m.EmptyIndex;
            moved.push_back(cell);
        });
        EXPECT_EQ(moved.size(), 30u);
        EXPECT_EQ(m.MoveCount, 30);
        EXPECT_TRUE(Solvable(m));
        // the same dice give the same position
        RandSeed = seed;
        SliderBoardModel again(4);
        again.Scramble([](int) {});
        EXPECT_EQ(again.Board, m.Board);
    }
}

TEST(Hanoi, ThreeDiscsInSevenMoves) {
    HanoiTowers t;
    t.Reset(3);
    std::vector<std::pair<int, int>> moves;
    HanoiTowers::Hooks hooks;
    hooks.moving = [&](int from, int to) { moves.emplace_back(from, to); };
    t.SolveHanoi(3, 1, 2, 3, hooks);
    const std::vector<std::pair<int, int>> expected = {{1, 3}, {1, 2}, {3, 2}, {1, 3}, {2, 1}, {2, 3}, {1, 3}};
    EXPECT_EQ(moves, expected);
    EXPECT_EQ(t.HanoiMoveCount, 7);
    EXPECT_EQ(t.PegCount, (std::array<std::int32_t, 3>{0, 0, 3}));
    EXPECT_EQ(t.Pegs[2][0], 1);
    EXPECT_EQ(t.Pegs[2][1], 2);
    EXPECT_EQ(t.Pegs[2][2], 3);
    // the colours travel with the discs
    EXPECT_EQ(t.PegColours[2][0], DiscColour(1));
    EXPECT_EQ(t.PegColours[2][2], DiscColour(3));
}

TEST(Hanoi, MinimalMoveCount) {
    for (int n = 3; n <= 12; ++n) {
        SCOPED_TRACE(n);
        HanoiTowers t;
        t.Reset(n);
        int moves = 0;
        bool largerOnSmaller = false;
        HanoiTowers::Hooks hooks;
        hooks.moved = [&](int, int to) {
            ++moves;
            const auto& peg = t.Pegs[static_cast<std::size_t>(to - 1)];
            const int top = t.PegCount[static_cast<std::size_t>(to - 1)];
            if (top >= 2 && peg[static_cast<std::size_t>(top - 1)] < peg[static_cast<std::size_t>(top - 2)])
                largerOnSmaller = true;
        };
        t.SolveHanoi(n, 1, 2, 3, hooks);
        EXPECT_EQ(moves, (1 << n) - 1);
        EXPECT_EQ(t.HanoiMoveCount, (1 << n) - 1);
        EXPECT_EQ(t.PegCount[2], n);
        EXPECT_FALSE(largerOnSmaller);
    }
}

TEST(Hanoi, AStopEndsTheMovesButTheStepsCountOn) {
    HanoiTowers t;
    t.Reset(4);
    int moves = 0;
    HanoiTowers::Hooks hooks;
    hooks.moved = [&](int, int) {
        if (++moves == 3) t.HanoiStopped = true;
    };
    t.SolveHanoi(4, 1, 2, 3, hooks);
    EXPECT_EQ(moves, 3);
    EXPECT_EQ(t.PegCount[0] + t.PegCount[1] + t.PegCount[2], 4);
    EXPECT_LT(t.HanoiMoveCount, 15);
    EXPECT_GT(t.HanoiMoveCount, 3);
}

TEST(Hanoi, DiscGeometryAndLogLines) {
    HanoiTowers t;
    t.Reset(20);
    EXPECT_EQ(t.DiscHeight, 18);   // 17.5 rounds to even
    EXPECT_EQ(DiscRectangle(20, 20, 0, 20, 18).top(), 50);
    t.Reset(5);
    EXPECT_EQ(t.DiscHeight, 70);
    // disc 1 of 5 on level 1 of peg 1: x = Round(50/6 + 25) = 33, w = Round(150 - 100/6) = 133
    EXPECT_EQ(DiscRectangle(1, 1, 0, 5, 70), QRect(33, 340, 133, 70));
    // the same disc on peg 3 lies 350 pixels further right
    EXPECT_EQ(DiscRectangle(1, 1, 2, 5, 70).left(), 383);
    EXPECT_EQ(HanoiMoveLine(0, 1, 3), QStringLiteral("1. move : from 1 to 3"));
    const auto lines = HanoiLevelLines(1, 3, 3, 1);
    EXPECT_EQ(lines[0], QStringLiteral("From field\t[1 - 3 ]"));
    EXPECT_EQ(lines[1], QStringLiteral("to field\t[3 - 1 ]"));
    EXPECT_EQ(lines[2], QString());
    EXPECT_EQ(DiscColour(3), 0x0000FF);
    EXPECT_EQ(DiscColour(21), 0x0000FF);
}

}  // namespace
}  // namespace kv
