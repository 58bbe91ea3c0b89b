// Broyden's method from the 21 starting points: solutions checked by putting
// them back into the equations, the solutions known by hand, the refusals
// and the rows of the cases without a solution.
#include <gtest/gtest.h>

#include <cmath>

#include "core/formula/FormulaState.h"
#include "platform/base/NumberText.h"
#include "support/TestHooks.h"
#include "topics/algebra/BroydenSolver.h"

namespace kv {
namespace {

using Point = std::array<long double, 3>;

// The listed rows read back as numbers.
std::vector<Point> Solutions(const QStringList& rows) {
    std::vector<Point> points;
    for (const QString& row : rows) {
        Point p{};
        const QStringList parts = row.split(u'\t');
        for (qsizetype i = 0; i < parts.size() && i < 3; ++i) p[static_cast<std::size_t>(i)] = StrToFloat(parts[i]);
        points.push_back(p);
    }
    return points;
}

TEST(BroydenStart, TheFixedMatrixFunction) {
    const auto s = BroydenStartMatrix(1, 2, 3);
    const long double expected[3][3] = {
        {3, 3 * std::sin(6.0L), 2 * std::sin(6.0L)},
        {2, -340.2L, std::cos(3.0L)},
        {-2 * std::exp(-2.0L), -std::exp(-2.0L), 20},
    };
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(static_cast<double>(s[i][j]), static_cast<double>(expected[i][j]), 1e-12);
}

TEST(BroydenSystem, RowsOfTheCasesWithoutASolution) {
    test::ScopedDecimalSeparator point(u'.');
    struct Case {
        std::array<QString, 3> formulas;
        QStringList rows;
    } cases[] = {
        {{"5", "", ""}, {"None results were found"}},
        {{"U-1", "", "2"}, {"None results were found"}},    // a non-zero constant anywhere
        {{"0", "", ""}, {"No solution found"}},          // every run divides by 0
        {{"", "", ""}, {"No solution found"}},
        {{"U^2+1", "", ""}, {"No solution found"}},      // no real root
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formulas[0].toStdString());
        const NonlinearResult result = SolveNonlinearSystem(c.formulas);
        EXPECT_EQ(result.Outcome, NonlinearOutcome::Rows);
        EXPECT_EQ(result.Rows, c.rows);
    }
}

TEST(BroydenSystem, RefusalsOfFormulasAndVariables) {
    test::ScopedDecimalSeparator point(u'.');
    struct Case {
        std::array<QString, 3> formulas;
        NonlinearOutcome outcome;
    } cases[] = {
        {{"U+*V", "", ""}, NonlinearOutcome::InvalidFormula},
        {{"U-1", "V+", ""}, NonlinearOutcome::InvalidFormula},
        {{"U+V", "", ""}, NonlinearOutcome::VariableMismatch},            // one equation, two letters
        {{"U+V", "", "U-V"}, NonlinearOutcome::VariableMismatch},         // two, not in the first two edits
        {{"U+W", "U-1", ""}, NonlinearOutcome::VariableMismatch},         // two using W
        {{"U+V", "U-V", "U*V-1"}, NonlinearOutcome::VariableMismatch},    // three never using W
        {{"2*3", "", ""}, NonlinearOutcome::ConstantNotNumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formulas[0].toStdString() + " / " + c.formulas[1].toStdString() + " / " +
                     c.formulas[2].toStdString());
        const NonlinearResult result = SolveNonlinearSystem(c.formulas);
        EXPECT_EQ(result.Outcome, c.outcome);
        EXPECT_TRUE(result.Rows.isEmpty());
        EXPECT_EQ(result.Message.isEmpty(), c.outcome != NonlinearOutcome::ConstantNotNumber);
    }
}

// One equation: whichever letter it uses is u; a solution reached from many
// starts is listed once.
TEST(BroydenSystem, OneEquationListsEachRootOnce) {
    test::ScopedDecimalSeparator point(u'.');
    struct Case {
        std::array<QString, 3> formulas;
        QStringList rows;
    } cases[] = {
        {{"U-1", "", ""}, {"1.0000"}},
        {{"", "2*W+3", ""}, {"-1.5000"}},
        {{"V^3-V", "", ""}, {}},   // checked as a set below: -1, 0, 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formulas[0].toStdString() + c.formulas[1].toStdString());
        const NonlinearResult result = SolveNonlinearSystem(c.formulas);
        ASSERT_EQ(result.Outcome, NonlinearOutcome::Rows);
        if (!c.rows.isEmpty()) {
            EXPECT_EQ(result.Rows, c.rows);
            continue;
        }
        QStringList sorted = result.Rows;
        std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
            return StrToFloat(a) < StrToFloat(b);
        });
        EXPECT_EQ(sorted, (QStringList{"-1.0000", "0.0000", "1.0000"}));
    }
}

TEST(BroydenSystem, TwoLinearEquations) {
    test::ScopedDecimalSeparator point(u'.');
    const NonlinearResult result = SolveNonlinearSystem({"U+V-3", "U-V-1", ""});
    ASSERT_EQ(result.Outcome, NonlinearOutcome::Rows);
    EXPECT_EQ(result.Rows, QStringList{QStringLiteral("2.0000\t1.0000")});
}

// Example 1: w = -v^2 and v^2 = 2w give v = w = 0 and sin(u) = 0, so every
// solution lies near (k*pi, 0, 0); the double root of 3v^2 = 0 lets a point
// pass with v of a few thousandths, where every residual is below 0.0001.
// Example 2: v = -u, w = -u^2 and u^4 = 2u give (0, 0, 0) and
// (2^(1/3), -2^(1/3), -2^(2/3)). The rows hold four decimals, so the
// residuals of the rows put back are somewhat larger than the tolerance.
TEST(BroydenSystem, TheExamplesGiveSolutionsThatSatisfyTheEquations) {
    test::ScopedDecimalSeparator point(u'.');
    const NonlinearResult one = SolveNonlinearSystem({"SIN(U+W)-V", "W+V^2", "V^2-2*W"});
    ASSERT_EQ(one.Outcome, NonlinearOutcome::Rows);
    ASSERT_FALSE(one.Rows.isEmpty());
    ASSERT_NE(one.Rows.front(), QStringLiteral("No solution found"));
    for (const Point& p : Solutions(one.Rows)) {
        SCOPED_TRACE(static_cast<double>(p[0]));
        const long double k = std::round(p[0] / 3.14159265358979323846L);
        EXPECT_NEAR(static_cast<double>(p[0]), static_cast<double>(k * 3.14159265358979323846L), 0.01);
        EXPECT_NEAR(static_cast<double>(p[1]), 0, 0.01);
        EXPECT_NEAR(static_cast<double>(std::sin(p[0] + p[2]) - p[1]), 0, 5e-4);
        EXPECT_NEAR(static_cast<double>(p[2] + p[1] * p[1]), 0, 5e-4);
        EXPECT_NEAR(static_cast<double>(p[1] * p[1] - 2 * p[2]), 0, 5e-4);
    }
    QStringList unique = one.Rows;
    EXPECT_EQ(unique.removeDuplicates(), 0);

    const NonlinearResult two = SolveNonlinearSystem({"U^2+2*U*V-W", "W^2-2*U", "U+V"});
    ASSERT_EQ(two.Outcome, NonlinearOutcome::Rows);
    const long double c = std::cbrt(2.0L);
    QStringList sorted = two.Rows;
    sorted.sort();
    for (const Point& p : Solutions(sorted)) {
        EXPECT_NEAR(static_cast<double>(p[0] * p[0] + 2 * p[0] * p[1] - p[2]), 0, 1e-3);
        EXPECT_NEAR(static_cast<double>(p[2] * p[2] - 2 * p[0]), 0, 1e-3);
        EXPECT_NEAR(static_cast<double>(p[0] + p[1]), 0, 1e-3);
    }
    EXPECT_TRUE(sorted.size() == 1 || sorted.size() == 2) << sorted.join(u'|').toStdString();
    for (const QString& row : sorted)
        EXPECT_TRUE(row == QStringLiteral("0.0000\t0.0000\t0.0000") ||
                    row == FloatToStrF(c, ffFixed, 10, 4) + u'\t' + FloatToStrF(-c, ffFixed, 10, 4) + u'\t' +
                               FloatToStrF(-c * c, ffFixed, 10, 4))
            << row.toStdString();
}

TEST(BroydenSystem, RowsUseTheDecimalCommaOfTheLocale) {
    test::ScopedDecimalSeparator comma(u',');
    const NonlinearResult result = SolveNonlinearSystem({"U+V-3", "U-V-1,5", ""});
    ASSERT_EQ(result.Outcome, NonlinearOutcome::Rows);
    EXPECT_EQ(result.Rows, QStringList{QStringLiteral("2,2500\t0,7500")});
}

TEST(BroydenSystem, ResidualPutsInVAndW) {
    test::ScopedDecimalSeparator point(u'.');
    RadianMode = 1;
    EXPECT_NEAR(static_cast<double>(SystemResidual(QStringLiteral("U+2*V-W"), 1, -2, 0.5L)), -3.5, 1e-12);
    EXPECT_NEAR(static_cast<double>(SystemResidual(QStringLiteral("V*W"), 0, -3, -4)), 12, 1e-12);
    // Values too small for plain notation count too: 1.21E-6 - 1.2E-6.
    EXPECT_NEAR(static_cast<double>(SystemResidual(QStringLiteral("W+V^2"), 0, -0.0011L, -1.2e-6L)), 1e-8, 1e-15);
    EXPECT_NEAR(static_cast<double>(SystemResidual(QStringLiteral("V*1000000"), 0, 3e-6L, 0)), 3, 1e-9);
}

}  // namespace
}  // namespace kv
