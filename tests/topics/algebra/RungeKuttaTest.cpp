// The Runge-Kutta steps of the first-order differential equation against
// closed forms (y' = y, y' = 1, y' = x), the texts the variables take in the
// slope formula and the texts of a listed point.
#include <gtest/gtest.h>

#include <cmath>

#include "core/formula/FormulaState.h"
#include "support/TestHooks.h"
#include "topics/algebra/RungeKutta.h"

namespace kv {
namespace {

TEST(FirstOrderSlope, ValuesEnterTheFormulaAsTheirTexts) {
    test::ScopedDecimalSeparator point(u'.');
    struct Case {
        long double value;
        const char* text;
    } cases[] = {
        {1.5L, "1.5"},
        {0, "0"},
        {-0.5L, "(-0.5)"},
        {0.000001L, "0"},          // below 1E-5 in magnitude: written with E-
        {-0.000001L, "0"},
        {1E16L, "99999999999999"},   // written with a positive exponent
        {-1E16L, "(-99999999999999)"},
        {123456.25L, "123456.25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SlopeArgumentText(c.value), QString::fromLatin1(c.text));
    }
}

TEST(FirstOrderSlope, EvaluatesWithBothVariablesPutIn) {
    test::ScopedDecimalSeparator point(u'.');
    RadianMode = 1;
    ReuseBracketCount = 0;
    struct Case {
        const char* formula;
        long double x, y, expected;
    } cases[] = {
        {"-0.4*X^2+0.4*Y", 2, 3, -0.4L},       // -1.6 + 1.2
        {"X*Y", -2, 3, -6},
        {"Y/X+X", 4, -2, 3.5L},
        {"SIN(X*2+0.2*Y)", 0.25L, 0, std::sin(0.5L)},
        {"X+Y", 0.000001L, 2, 2},              // a tiny x counts as 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        EXPECT_NEAR(static_cast<double>(EvaluateSlope(QString::fromLatin1(c.formula), c.x, c.y)),
                    static_cast<double>(c.expected), 1e-10);
    }
}

TEST(FirstOrderSlope, TheDecimalCommaOfTheLocaleIsUsedThroughout) {
    test::ScopedDecimalSeparator comma(u',');
    RadianMode = 1;
    EXPECT_EQ(SlopeArgumentText(-2.5L), QStringLiteral("(-2,5)"));
    EXPECT_NEAR(static_cast<double>(EvaluateSlope(QStringLiteral("-0,4*X^2+0,4*Y"), 2, 3)), -0.4, 1e-10);
}

// y' = y from y(0) = 1: every step multiplies y by 1 + h + h^2/2 + h^3/6 + h^4/24.
TEST(FirstOrderRungeKuttaSteps, GrowthOfYPrimeEqualsY) {
    test::ScopedDecimalSeparator point(u'.');
    RadianMode = 1;
    const long double h = 0.1L;
    FirstOrderRungeKutta solver([] { return QStringLiteral("Y"); }, 0, 1, h);
    const long double factor = 1 + h + h * h / 2 + h * h * h / 6 + h * h * h * h / 24;
    long double expected = 1;
    for (int k = 1; k <= 10; ++k) {
        solver.Step();
        expected *= factor;
        EXPECT_NEAR(static_cast<double>(solver.Y()), static_cast<double>(expected), 1e-9) << "step " << k;
    }
    EXPECT_NEAR(static_cast<double>(solver.X()), 1.0, 1e-15);
    // Fourth order: within a few millionths of e after ten steps.
    EXPECT_NEAR(static_cast<double>(solver.Y()), std::exp(1.0), 3e-6);
}

// Polynomial slopes of degree up to 3 are integrated exactly; the abscissa
// advances by two half steps each time.
TEST(FirstOrderRungeKuttaSteps, PolynomialSlopesAreExact) {
    test::ScopedDecimalSeparator point(u'.');
    RadianMode = 1;
    struct Case {
        const char* formula;
        long double x0, y0, h;
        int steps;
        long double x, y;
    } cases[] = {
        {"1", 1, 0, 0.45L, 20, 10, 9},                 // y = x - 1
        {"X", 0, 2, 0.5L, 4, 2, 4},                    // y = 2 + x^2/2
        {"3*X^2", -1, 0, 0.25L, 8, 1, 2},              // y = x^3 + 1
        {"0", 5, -3, 0, 10, 5, -3},                    // a = b: no step at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        FirstOrderRungeKutta solver([&c] { return QString::fromLatin1(c.formula); }, c.x0, c.y0, c.h);
        for (int k = 0; k < c.steps; ++k) solver.Step();
        EXPECT_NEAR(static_cast<double>(solver.X()), static_cast<double>(c.x), 1e-12);
        EXPECT_NEAR(static_cast<double>(solver.Y()), static_cast<double>(c.y), 1e-9);
    }
}

// The formula is read at every evaluation: a change takes effect at once.
TEST(FirstOrderRungeKuttaSteps, TheFormulaIsReadAtEveryStep) {
    test::ScopedDecimalSeparator point(u'.');
    QString formula = QStringLiteral("1");
    FirstOrderRungeKutta solver([&formula] { return formula; }, 0, 0, 1);
    solver.Step();
    formula = QStringLiteral("2");
    solver.Step();
    EXPECT_NEAR(static_cast<double>(solver.Y()), 3.0, 1e-12);
}

TEST(FirstOrderPoints, TextsOfAListedPoint) {
    struct Case {
        char16_t separator;
        long double x, y;
        const char *xText, *yText, *listed, *row;
    } cases[] = {
        {u'.', 1, 1, "1.00000", "1.00000", "1.00000", " 1.00000\t1.00000"},
        {u'.', 1.45L, -0.123456789L, "1.45000", "-0.12346", "-0.12346", " 1.45000\t-0.12346"},
        {u',', 1.45L, 2.5L, "1,45000", "2,50000", "2,50000", " 1,45000\t2,50000"},
        {u'.', 3, 2E20L, "3.00000", "2E20", " infinitely +", " 3.00000\t infinitely +"},
        {u'.', 3, -3E21L, "3.00000", "-3E21", " infinitely -", " 3.00000\t infinitely -"},
        {u'.', 3, 1E20L, "3.00000", "1E20", "1E20", " 3.00000\t1E20"},   // the limit itself is listed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        test::ScopedDecimalSeparator separator(c.separator);
        const OdePointTexts point = FirstOrderPointTexts(c.x, c.y);
        EXPECT_EQ(point.X, QString::fromLatin1(c.xText));
        EXPECT_EQ(point.Y, QString::fromLatin1(c.yText));
        EXPECT_EQ(point.ListY, QString::fromLatin1(c.listed));
        EXPECT_EQ(FirstOrderRow(point), QString::fromLatin1(c.row));
    }
}

}  // namespace
}  // namespace kv
