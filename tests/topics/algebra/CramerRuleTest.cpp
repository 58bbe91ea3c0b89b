// Cramer's rule against systems solved by hand: the three determinants, the
// kind of solution, the slope forms, and the texts of the window and of the
// graph hand-off under both decimal separators.
#include <gtest/gtest.h>

#include "support/TestHooks.h"
#include "topics/algebra/CramerRule.h"

namespace kv {
namespace {

struct SystemCase {
    const char* name;
    CramerSystem system;   // a1, a2, b1, b2, c1, c2
    long double d, dx, dy;
    CramerKind kind;
    double x, y;
    double m1, q1, m2, q2;
};

const SystemCase kSystems[] = {
    // 2x + 3y = 2, x + 4y = 0
    {"first example", {2, 1, 3, 4, 2, 0}, 5, 8, -2, CramerKind::Exactly, 1.6, -0.4, -2.0 / 3, 2.0 / 3, -0.25, 0},
    // -3x + y = 2, 4x + y = 2
    {"second example", {-3, 4, 1, 1, 2, 2}, -7, 0, -14, CramerKind::Exactly, 0, 2, 3, 2, -4, 2},
    // x + y = 1, x + y = 2: parallel lines
    {"parallel lines", {1, 1, 1, 1, 1, 2}, 0, -1, 1, CramerKind::NoSolution, 0, 0, -1, 1, -1, 2},
    // 2x + 4y = 2, x + 2y = 1: one line twice
    {"the same line twice", {2, 1, 4, 2, 2, 1}, 0, 0, 0, CramerKind::InfinitelyMany, 0, 0, -0.5, 0.5, -0.5, 0.5},
    // x = 1, 2x = 3: two vertical lines keep -a and c as their slope form
    {"two vertical lines", {1, 2, 0, 0, 1, 3}, 0, 0, 1, CramerKind::NoSolution, 0, 0, -1, 1, -2, 3},
    // x = 2, y = 3
    {"axis-parallel lines", {1, 0, 0, 1, 2, 3}, 1, 2, 3, CramerKind::Exactly, 2, 3, -1, 2, 0, 3},
    // 0 = 1 and 0 = 0: all three determinants vanish, yet nothing solves the first
    {"an equation 0 = 1", {0, 0, 0, 0, 1, 0}, 0, 0, 0, CramerKind::NoSolution, 0, 0, 0, 1, 0, 0},
    // 0 = 0 twice: every point
    {"two equations 0 = 0", {0, 0, 0, 0, 0, 0}, 0, 0, 0, CramerKind::InfinitelyMany, 0, 0, 0, 0, 0, 0},
};

TEST(CramerRule, DeterminantsSolutionAndSlopeForms) {
    for (const SystemCase& c : kSystems) {
        SCOPED_TRACE(c.name);
        const CramerOutcome out = SolveCramer(c.system);
        EXPECT_EQ(out.D, c.d);
        EXPECT_EQ(out.Dx, c.dx);
        EXPECT_EQ(out.Dy, c.dy);
        EXPECT_EQ(out.Kind, c.kind);
        EXPECT_DOUBLE_EQ(out.X, c.x);
        EXPECT_DOUBLE_EQ(out.Y, c.y);
        EXPECT_DOUBLE_EQ(out.M1, c.m1);
        EXPECT_DOUBLE_EQ(out.Q1, c.q1);
        EXPECT_DOUBLE_EQ(out.M2, c.m2);
        EXPECT_DOUBLE_EQ(out.Q2, c.q2);
    }
}

struct TextCase {
    QChar separator;
    const char* solution1;   // of the first example
    const char* solution2;   // of the second example: x is 0 / -7
    const char* number;      // of -2
    const char* slopes[3];   // q > 0, q < 0, q = 0
    const char* lines[3];
};

const TextCase kTexts[] = {
    {u'.', "Exactly (1.60 ; -0.40) ", "Exactly (0.00 ; 2.00) ", "-2.00 ",
     {"Y = -0.67 *X+ 0.67 ", "Y = 3.00 *X -2.50 ", "Y = -0.25 *X"},
     {"3*X+2", "1.5*X-2.25", "-0.25*X"}},
    {u',', "Exactly (1,60 ; -0,40) ", "Exactly (0,00 ; 2,00) ", "-2,00 ",
     {"Y = -0,67 *X+ 0,67 ", "Y = 3,00 *X -2,50 ", "Y = -0,25 *X"},
     {"3*X+2", "1,5*X-2,25", "-0,25*X"}},
};

TEST(CramerRule, TextsFollowTheDecimalSeparator) {
    for (const TextCase& c : kTexts) {
        SCOPED_TRACE(QString(c.separator).toStdString());
        test::ScopedDecimalSeparator separator(c.separator);
        EXPECT_EQ(CramerSolutionText(SolveCramer(kSystems[0].system)), QString::fromLatin1(c.solution1));
        EXPECT_EQ(CramerSolutionText(SolveCramer(kSystems[1].system)), QString::fromLatin1(c.solution2));
        EXPECT_EQ(CramerNumberText(-2), QString::fromLatin1(c.number));
        EXPECT_EQ(CramerSlopeText(-2.0 / 3, 2.0 / 3), QString::fromLatin1(c.slopes[0]));
        EXPECT_EQ(CramerSlopeText(3, -2.5), QString::fromLatin1(c.slopes[1]));
        EXPECT_EQ(CramerSlopeText(-0.25, 0), QString::fromLatin1(c.slopes[2]));
        EXPECT_EQ(CramerLineFormula(3, 2), QString::fromLatin1(c.lines[0]));
        EXPECT_EQ(CramerLineFormula(1.5, -2.25), QString::fromLatin1(c.lines[1]));
        EXPECT_EQ(CramerLineFormula(-0.25, 0), QString::fromLatin1(c.lines[2]));
    }
    EXPECT_EQ(CramerSolutionText(SolveCramer(kSystems[2].system)), QStringLiteral("No solution"));
    EXPECT_EQ(CramerSolutionText(SolveCramer(kSystems[3].system)), QStringLiteral("Infinitely many solutions"));
}

}  // namespace
}  // namespace kv
