// The checker board's move lists and the computer's preferences, and the
// walk of the min-max paths, each against an independent exhaustive check.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <tuple>

#include "topics/trainers/CheckerBoard.h"
#include "topics/trainers/MinMaxPaths.h"

namespace kv {
namespace {

using enum CheckerPiece;

TEST(CheckerBoard, TheStartGivesTheUserSevenMovesAndNoJump) {
    CheckerBoardModel board;
    board.StartPosition();
    int reds = 0, blues = 0;
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 8; ++r) {
            reds += board.At(c, r) == Red;
            blues += board.At(c, r) == Blue;
            if (board.At(c, r) != Empty) {
                EXPECT_TRUE(CheckerBoardModel::IsDark(c, r));
            }
        }
    EXPECT_EQ(reds, 12);
    EXPECT_EQ(blues, 12);
    board.ListMoves(true);
    EXPECT_EQ(board.Moves.size(), 7u);
    EXPECT_TRUE(board.Jumps.empty());
    board.ListMoves(false);
    EXPECT_EQ(board.Moves.size(), 7u);
}

// Every pair of squares tried as a move or a jump by the rules of play,
// against the lists of random positions.
TEST(CheckerBoard, ListsExactlyTheLegalMovesAndJumpsOfRandomPositions) {
    std::mt19937 generator(7);
    const CheckerPiece kinds[] = {Empty, Empty, Empty, Blue, BlueDouble, Red, RedDouble};
    for (int position = 0; position < 300; ++position) {
        CheckerBoardModel board;
        for (int c = 0; c < 8; ++c)
            for (int r = 0; r < 8; ++r)
                board.Set(c, r, CheckerBoardModel::IsDark(c, r) ? kinds[generator() % 7] : Empty);
        for (const bool user : {true, false}) {
            std::set<std::tuple<int, int, int, int>> moves, jumps, listedMoves, listedJumps;
            for (int c = 0; c < 8; ++c)
                for (int r = 0; r < 8; ++r) {
                    const CheckerPiece p = board.At(c, r);
                    if (user ? !CheckerBoardModel::IsUsers(p) : !CheckerBoardModel::IsComputers(p)) continue;
                    const bool king = p == BlueDouble || p == RedDouble;
                    const int forward = user ? -1 : 1;
                    for (int tc = 0; tc < 8; ++tc)
                        for (int tr = 0; tr < 8; ++tr) {
                            const int dc = tc - c, dr = tr - r;
                            if (board.At(tc, tr) != Empty || std::abs(dc) != std::abs(dr)) continue;
                            const bool ahead = dr * forward > 0;
                            if (std::abs(dc) == 1 && (king || ahead)) moves.insert({c, r, tc, tr});
                            if (std::abs(dc) == 2 && (king || ahead)) {
                                const CheckerPiece over = board.At(c + dc / 2, r + dr / 2);
                                if (user ? CheckerBoardModel::IsComputers(over) : CheckerBoardModel::IsUsers(over))
                                    jumps.insert({c, r, tc, tr});
                            }
                        }
                }
            board.ListMoves(user);
            for (const TCheckerMove& m : board.Moves) {
                listedMoves.insert({m.FromCol, m.FromRow, m.ToCol, m.ToRow});
                EXPECT_EQ(m.Piece, board.At(m.FromCol, m.FromRow));
            }
            for (const TCheckerJump& j : board.Jumps) {
                listedJumps.insert({j.FromCol, j.FromRow, j.ToCol, j.ToRow});
                EXPECT_EQ(j.CapturedCol * 2, j.FromCol + j.ToCol);
                EXPECT_EQ(j.CapturedRow * 2, j.FromRow + j.ToRow);
            }
            EXPECT_EQ(listedMoves, moves) << position << ' ' << user;
            EXPECT_EQ(listedJumps, jumps) << position << ' ' << user;
            EXPECT_EQ(board.Moves.size(), moves.size());
            EXPECT_EQ(board.Jumps.size(), jumps.size());
        }
    }
}

TEST(CheckerBoard, ThreatsOfTheUsersPieces) {
    CheckerBoardModel board;
    board.Set(4, 4, Blue);
    EXPECT_TRUE(board.IsInDanger(3, 3));    // Blue below right, (2,2) free
    EXPECT_TRUE(board.IsInDanger(5, 3));    // Blue below left, (6,2) free
    EXPECT_FALSE(board.IsInDanger(3, 5));   // a man does not take backwards
    board.Set(2, 2, Red);
    EXPECT_FALSE(board.IsInDanger(3, 3));   // no landing square
    board.Set(4, 4, BlueDouble);
    EXPECT_TRUE(board.IsInDanger(3, 5));    // a king takes backwards
    EXPECT_FALSE(board.IsInDanger(0, 0));   // nothing beside it
}

TEST(CheckerBoard, HardPrefersAJumpThatGoesOnThenASafeLanding) {
    CheckerBoardModel board;
    // Red on (1,0) can jump (2,1) to (3,2); from there (4,3) to (5,4) is open.
    // Red on (7,0) can jump (6,1) to (5,2), which a Blue on (6,3) threatens.
    board.Set(1, 0, Red);
    board.Set(2, 1, Blue);
    board.Set(4, 3, Blue);
    board.Set(7, 0, Red);
    board.Set(6, 1, Blue);
    board.ListMoves(false);
    ASSERT_EQ(board.Jumps.size(), 2u);
    const auto never = [](int) -> int { ADD_FAILURE() << "no random choice expected"; return 0; };
    const int chosen = board.FindBestJump(never);
    EXPECT_EQ(board.Jumps[static_cast<std::size_t>(chosen)].FromCol, 1);
    // Without the second Blue no jump goes on: the safe landing (3,2) wins
    // over (5,2), which the king to be jumped on (6,1) still threatens.
    board.Set(4, 3, Empty);
    board.Set(6, 1, BlueDouble);
    board.ListMoves(false);
    std::vector<int> offered;
    const int safe = board.FindBestJump([&](int count) {
        offered.push_back(count);
        return 0;
    });
    EXPECT_EQ(offered, std::vector<int>{1});
    EXPECT_EQ(board.Jumps[static_cast<std::size_t>(safe)].ToCol, 3);
}

TEST(CheckerBoard, HardMovesRescueCrownAndKeepTheBackRow) {
    const auto first = [](int) { return 0; };
    CheckerBoardModel board;
    // Rescue: the Red on (3,2) is threatened by the Blue on (4,3); moving to (2,3) is safe.
    board.Set(3, 2, Red);
    board.Set(4, 3, Blue);
    board.Set(0, 5, Red);
    board.ListMoves(false);
    int i = board.FindBestMove(0, 0, first);
    EXPECT_EQ(std::tie(board.Moves[i].FromCol, board.Moves[i].ToCol, board.Moves[i].ToRow), std::make_tuple(3, 2, 3));
    // Crown: a man one row before the far row.
    board = {};
    board.Set(1, 6, Red);
    board.Set(5, 2, Red);
    board.ListMoves(false);
    i = board.FindBestMove(0, 0, first);
    EXPECT_EQ(board.Moves[i].ToRow, 7);
    // Safe: the men on (1,0) and (5,0) stay while another safe move exists.
    board = {};
    board.Set(1, 0, Red);
    board.Set(5, 0, Red);
    board.Set(0, 3, Red);
    board.ListMoves(false);
    std::vector<int> offered;
    i = board.FindBestMove(0, 0, [&](int count) {
        offered.push_back(count);
        return 0;
    });
    EXPECT_EQ(offered, std::vector<int>{1});
    EXPECT_EQ(board.Moves[i].FromCol, 0);
}

// The largest and smallest sums by dynamic programming over the columns, an
// independent way to the walk's results.
std::pair<int, int> BestSums(const MinMaxGrid& grid) {
    const int n = grid.Size;
    std::vector<int> high(static_cast<std::size_t>(n + 2), -1), low(static_cast<std::size_t>(n + 2), -1);
    const int start = n / 2 + 1;
    high[static_cast<std::size_t>(start)] = low[static_cast<std::size_t>(start)] = 0;
    for (int col = 2; col <= n; ++col) {
        std::vector<int> nh(high.size(), -1), nl(low.size(), -1);
        for (int row = 1; row <= n; ++row) {
            if (grid.At(col, row) <= 0) continue;
            const int add = col == n ? 0 : grid.At(col, row);
            for (const int from : {row - 1, row, row + 1}) {
                if (high[static_cast<std::size_t>(from)] < 0) continue;
                const auto r = static_cast<std::size_t>(row), f = static_cast<std::size_t>(from);
                nh[r] = std::max(nh[r], high[f] + add);
                nl[r] = nl[r] < 0 ? low[f] + add : std::min(nl[r], low[f] + add);
            }
        }
        high = nh;
        low = nl;
    }
    return {high[static_cast<std::size_t>(start)], low[static_cast<std::size_t>(start)]};
}

TEST(MinMaxPaths, CountsEveryPathAndFindsTheLargestAndSmallestSums) {
    struct Case {
        int size;
        std::int64_t paths;
    };
    constexpr Case kCases[] = {{5, 19}, {7, 141}, {9, 1107}, {11, 8953}, {13, 73789}, {15, 616227}};
    std::mt19937 generator(3);
    for (const Case& c : kCases) {
        const MinMaxGrid grid = NewMinMaxGrid(c.size, [&] { return static_cast<int>(generator() % 24) + 1; });
        MinMaxResult result;
        WalkMinMaxPaths(grid, result);
        EXPECT_EQ(result.PathCount, c.paths) << c.size;
        const auto [high, low] = BestSums(grid);
        EXPECT_EQ(result.MaxPath[static_cast<std::size_t>(c.size)], high) << c.size;
        EXPECT_EQ(result.MinPath[static_cast<std::size_t>(c.size)], low) << c.size;
        // The reported numbers are those of the path and add up to its sum.
        int sum = 0;
        for (int k = 1; k <= c.size - 2; ++k) sum += result.MaxPath[static_cast<std::size_t>(k)];
        EXPECT_EQ(sum, high);
    }
}

TEST(MinMaxPaths, TheDiamondItsTextsAndTheFirstPathWalked) {
    int next = 0;
    const MinMaxGrid grid = NewMinMaxGrid(4, [&] { return ++next; });   // raised to 5
    ASSERT_EQ(grid.Size, 5);
    // Column by column, top to bottom: 13 numbers drawn, the two ends then S and E.
    EXPECT_EQ(next, 13);
    EXPECT_EQ(grid.At(1, 3), kStartEndCell);
    EXPECT_EQ(grid.At(5, 3), kStartEndCell);
    EXPECT_EQ(grid.At(2, 2), 2);
    EXPECT_EQ(grid.At(3, 1), 5);
    EXPECT_EQ(grid.At(1, 1), 0);
    EXPECT_EQ(CellText(7), QStringLiteral("07"));
    EXPECT_EQ(CellText(0), QStringLiteral("00"));
    EXPECT_EQ(CellText(999), QStringLiteral("999"));
    EXPECT_EQ(GridSizeOfTrackValue(8), 13);
    EXPECT_EQ(GridSizeOfTrackValue(4), 5);
    MinMaxResult result;
    std::vector<QString> shown;
    MinMaxWalkHooks hooks;
    hooks.BestChanged = [&] { shown.push_back(PathText(result.MaxPath, 5)); };
    WalkMinMaxPaths(grid, result, hooks);
    // The uppermost path (2,2), (3,1), (4,2) comes first: numbers 2, 5, 10.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), QStringLiteral(" 2 5 10 (Sum = 17)"));
    EXPECT_EQ(PathText(std::vector<std::int32_t>(6, kStartEndCell), 5).trimmed().left(7), QStringLiteral("999 999"));
}

}  // namespace
}  // namespace kv
