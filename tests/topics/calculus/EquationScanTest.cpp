// The numeric solution of an equation over an analysis range: the listed
// solutions and left-side values, which intervals are searched, the roots
// that are dropped, and stopping the scan.
#include <gtest/gtest.h>

#include "core/formula/FormulaState.h"
#include "topics/calculus/EquationScan.h"

namespace kv {
namespace {

EquationSolutions Solve(const char* left, const char* right, long double from, long double to, long double step,
                        const std::function<bool(long double&)>& before = {}) {
    RadianMode = 1;
    const QString l = QString::fromLatin1(left);
    return SolveEquation(EquationDifferenceTerm(l, QString::fromLatin1(right)), l, from, to, step, before);
}

TEST(EquationScan, TheDifferenceTermSubtractsTheBracketedRightSide) {
    EXPECT_EQ(EquationDifferenceTerm(QStringLiteral("X^2"), QStringLiteral("X+1")), QStringLiteral("X^2-(X+1)+1-1"));
}

TEST(EquationScan, ListsEverySolutionOnceWithTheLeftSideThere) {
    struct Case {
        const char* left;
        const char* right;
        long double from, to, step;
        QStringList lines, x, y;
    };
    // Solutions worked out by hand; y is the left side's value at each.
    const Case cases[] = {
        {"X^2-3", "1", -10, 10, 0.05L, {"x1 = -2", "x2 = 2"}, {"  -2", "  2"}, {"  1", "  1"}},
        {"2*X", "X+3", -10, 10, 0.1L, {"x1 = 3"}, {"  3"}, {"  6"}},
        {"(X-0.333)*(X+1.777)", "0", -3, 3, 0.01L, {"x1 = -1.77700", "x2 = 0.33300"}, {"  -1.77700", "  0.33300"},
         {"  0", "  0"}},
        {"LN(X)", "1", 0.5L, 5, 0.005L, {"x1 = 2.71828"}, {"  2.71828"}, {"  1"}},
        // A root on the common end of two intervals is listed once.
        {"X", "0.5", 0, 1, 0.1L, {"x1 = 0.50000"}, {"  0.50000"}, {"  0.50000"}},
        // No solution.
        {"X^2", "-1", -10, 10, 0.05L, {"None results"}, {}, {}},
        // A pole of the difference is no solution.
        {"1/(X-1)", "0", -3, 3, 0.05L, {"None results"}, {}, {}},
        // The first interval [from, from + step] is searched too ...
        {"X", "-9.98", -10, 10, 0.05L, {"x1 = -9.98000"}, {"  -9.98000"}, {"  -9.98000"}},
        // ... and the last interval may reach one step beyond "to".
        {"X", "9.99", -10, 9.96L, 0.05L, {"x1 = 9.99000"}, {"  9.99000"}, {"  9.99000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " = " << c.right);
        const EquationSolutions s = Solve(c.left, c.right, c.from, c.to, c.step);
        EXPECT_FALSE(s.Aborted);
        EXPECT_EQ(s.Lines, c.lines);
        EXPECT_EQ(s.X, c.x);
        EXPECT_EQ(s.Y, c.y);
    }
}

TEST(EquationScan, TheCallBeforeEachIntervalCanStopTheScanOrMoveItsEnd) {
    // Stopped at the 200th interval of -10 .. 10 with step 0.05: the solution
    // -2 (interval 160) is kept, the list shows only the abort.
    int calls = 0;
    EquationSolutions s = Solve("X^2-3", "1", -10, 10, 0.05L, [&calls](long double&) { return ++calls == 200; });
    EXPECT_TRUE(s.Aborted);
    EXPECT_EQ(calls, 200);
    EXPECT_EQ(s.Lines, QStringList{QStringLiteral("Calculation aborted")});
    EXPECT_EQ(s.X, QStringList{QStringLiteral("  -2")});

    // The end read anew before each interval: moved to 0, the solution 2 is not reached.
    s = Solve("X^2-3", "1", -10, 10, 0.05L, [](long double& to) {
        to = 0;
        return false;
    });
    EXPECT_FALSE(s.Aborted);
    EXPECT_EQ(s.Lines, QStringList{QStringLiteral("x1 = -2")});
}

}  // namespace
}  // namespace kv
