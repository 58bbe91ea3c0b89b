// The binomial expansion against coefficients worked out by hand (Pascal's
// triangle, exact decimal powers), its range fault, the common divisor and
// the Diophantine solutions checked by putting them back in.
#include <gtest/gtest.h>

#include <cmath>

#include "core/formula/FormulaEvaluator.h"
#include "platform/base/Error.h"
#include "support/TestHooks.h"
#include "topics/algebra/BinomialDiophantine.h"

namespace kv {
namespace {

// n blanks: the rows stand 11 in, the leading term of the loop 13.
QString B(int n) { return QString(n, u' '); }

// Every row of the expansion of (a X + b Y)^n as the window lists it.
QStringList Expansion(long double a, long double b, int n) {
    // Without the loop the whole expansion is one row: a or b is 0, or the degree is 0 or 1. The
    // loop below would not run even once for degree 0 or 1 and would give no row.
    if (!BinomialHasTermLoop(a, b, n)) return {BinomialSingleRow(a, b, n)};
    QStringList rows;
    // The n - 1 steps give n + 1 rows, because the outer terms come along with inner ones: for n =
    // 2 the single step k = 1 returns X^2, X*Y and Y^2.
    for (int k = 1; k <= n - 1; ++k) rows << BinomialTermRows(a, b, n, k, Factorial(false, n));
    return rows;
}

TEST(BinomialExpansion, RowsOfEveryCase) {
    struct Case {
        const char* name;
        long double a, b;
        int n;
        QStringList rows;
    };
    // Coefficients of 1 are written out ("+1*Y^2"), exponents of 1 are not ("+4*X*Y"). For (X +
    // 2Y)^4 the binomials 1, 4, 6, 4, 1 times the powers 1, 2, 4, 8, 16 give 1, 8, 24, 32, 16.
    const Case cases[] = {
        {"both zero", 0, 0, 5, {B(11) + "0"}},
        {"a zero", 0, 3, 4, {B(11) + "81*Y^4"}},
        {"b zero", 2, 0, 3, {B(11) + "8*X^3"}},
        {"degree 0", 2, 3, 0, {B(11) + "1"}},
        {"degree 1, b positive", 2.5L, 1, 1, {B(11) + "2.5*X+1*Y"}},
        {"degree 1, b negative", 2, -3, 1, {B(11) + "2*X-3*Y"}},
        {"first example", 2, 1, 2, {B(13) + "4*X^2", B(11) + "+4*X*Y", B(11) + "+1*Y^2"}},
        {"alternating signs", 1, -1, 3, {B(13) + "1*X^3", B(11) + "-3*X^2*Y", B(11) + "+3*X*Y^2", B(11) + "-1*Y^3"}},
        {"degree 4", 1, 2, 4,
         {B(13) + "1*X^4", B(11) + "+8*X^3*Y", B(11) + "+24*X^2*Y^2", B(11) + "+32*X*Y^3", B(11) + "+16*Y^4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Expansion(c.a, c.b, c.n), c.rows);
    }
}

// The second example: (-7.42 X + 1.35 Y)^5, the terms as exact decimals.
TEST(BinomialExpansion, DecimalCoefficientsUnderBothSeparators) {
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        SCOPED_TRACE(QString(separator).toStdString());
        test::ScopedDecimalSeparator scoped(separator);
        // Written with the point and converted below, so both separators are held against the same
        // digits. The first term is exact: 7.42^5 = 22491.5572827232.
        QStringList expected{B(13) + "-22491.5572827232*X^5", B(11) + "+20460.64847148*X^4*Y",
                             B(11) + "-7445.2494438*X^3*Y^2",  B(11) + "+1354.5939015*X^2*Y^3",
                             B(11) + "-123.227881875*X*Y^4",   B(11) + "+4.4840334375*Y^5"};
        for (QString& row : expected) row.replace(u'.', separator);
        EXPECT_EQ(Expansion(-7.42L, 1.35L, 5), expected);
    }
}

TEST(BinomialExpansion, PowersBeyondTheRangeThrow) {
    EXPECT_EQ(WholePower(-2, 10), 1024);
    EXPECT_EQ(WholePower(5, 0), 1);
    EXPECT_THROW(WholePower(1e10L, 999), MathError);
    // 99999^999 is about 10^4995, while an 80-bit extended number ends near 10^4932; the terms
    // must report this and not print an infinity.
    EXPECT_THROW(BinomialTermRows(99999, 1, 999, 1, Factorial(false, 999)), MathError);
    // With a = 0 the power is taken on the path without the loop, which has to throw as well.
    EXPECT_THROW(BinomialSingleRow(0, 1e10L, 999), MathError);
}

TEST(BinomialExpansion, EquationTexts) {
    // The numbers go in as the texts of the fields; the last argument, the value of the second
    // coefficient, only decides the sign. From 0 upwards a "+" is put in, while a negative text
    // brings its own "-".
    EXPECT_EQ(BinomialEquationText("2,000", "1,000", "2", 1), QStringLiteral("(2,000*X+1,000*Y)^2"));
    EXPECT_EQ(BinomialEquationText("2", "0", "7", 0), QStringLiteral("(2*X+0*Y)^7"));
    EXPECT_EQ(BinomialEquationText("1.5", "-3.250", "3", -3.25L), QStringLiteral("(1.5*X-3.250*Y)^3"));
    EXPECT_EQ(DiophantineEquationText("4", "-1", "7", -1), QStringLiteral("4*X-1*Y = 7"));
    EXPECT_EQ(DiophantineEquationText("2", "4", "2", 4), QStringLiteral("2*X+4*Y = 2"));
}

TEST(Diophantine, GreatestCommonDivisor) {
    const struct {
        // Signs are ignored and fractions cut off: 2.7 counts as 2, which gives 2 with 6, where
        // rounding to 3 would give 3. An argument of 0, or one as large as 2e10, gives 1, so
        // callers can divide by the result.
        double x, y, gcd;
    } cases[] = {
        {4, 6, 2}, {6, 4, 2}, {-12, 18, 6}, {7, 5, 1}, {99999, 33333, 33333}, {2.7, 6, 2},
        {0, 5, 1}, {5, 0, 1}, {2e10, 4, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(GcdOf(c.x, c.y), c.gcd) << c.x << ", " << c.y;
}

TEST(Diophantine, GeneralSolutions) {
    struct Case {
        const char* name;
        double a, b, c;
        QStringList rows;
    };
    // The steps of K come from the equation divided by the common divisor. 6X - 9Y = 12 becomes 2X
    // - 3Y = 4, so X moves by 3 and Y by 2; both signs are "+" because the coefficients have
    // opposite signs.
    const Case cases[] = {
        {"first example", 2, 4, 2, {"   X = 1 +  2*K", "   Y = 0 -  1*K"}},
        {"second example", 4, -1, 7, {"   X = 0 +  1*K", "   Y = -7 +  4*K"}},
        {"found at v = -1", 3, 5, 7, {"   X = -1 +  5*K", "   Y = 2 -  3*K"}},
        {"common divisor 3", 6, -9, 12, {"   X = 2 +  3*K", "   Y = 0 +  2*K"}},
        {"right side 0", 5, -3, 0, {"   X = 0 +  3*K", "   Y = 0 +  5*K"}},
        {"divisor does not divide c", 2, 4, 3, {" None result"}},
        {"a is 0: Y = 8/4, X free", 0, 4, 8, {"   X = 0 +  1*K", "   Y = 2"}},
        {"b is 0: X = 3/3, Y free", 3, 0, 3, {"   X = 1", "   Y = 0 +  1*K"}},
        {"a is 0, b does not divide c", 0, 4, 6, {" None result"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DiophantineSolution s = SolveDiophantine(c.a, c.b, c.c);
        EXPECT_EQ(DiophantineRows(s), c.rows);
        // An unsolvable equation has no starting pair to put back in. For the others the step of Y
        // runs against that of X if A and B have the same sign: 2X + 4Y = 2 with K = 3 gives X = 7
        // and Y = -3, and 14 - 12 = 2.
        if (!s.Solvable) continue;
        // Every K gives a solution of the equation as typed.
        for (const double k : {-2.0, 0.0, 3.0})
            EXPECT_EQ(c.a * (s.X0 + std::fabs(s.B) * k) + c.b * (s.Y0 + (s.A * s.B > 0 ? -1 : 1) * std::fabs(s.A) * k),
                      c.c)
                << k;
    }
}

}  // namespace
}  // namespace kv
