// The special functions against independently computed values, and the row
// loops of the value tables: row counts, the zero row, undefined values, the
// rounded derivative, the check boxes, stopping, and the special functions'
// domain texts.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/formula/FormulaState.h"
#include "support/TestHooks.h"
#include "topics/calculus/GammaBesselFunctions.h"
#include "topics/calculus/ValueTablesCalc.h"

namespace kv {
namespace {

// The value is held as a function and not as a number, so that it is computed inside the loop,
// where the trace already names the case.
struct KnownValue {
    const char* name;
    std::function<double()> value;
    double expected;   // computed to 15 digits by an arbitrary-precision library
};

// Several arguments lie where a function changes its method, as the labels say: 8 for J0, 3.75 for
// I0, 2 for K0 and K1. The negative arguments check the symmetry: J1(-10) and J3(-2) change sign
// with their odd order, J2(-2) does not.
TEST(GammaBesselFunctions, MatchKnownValuesToTheirApproximationError) {
    const KnownValue cases[] = {
        {"J0(1)", [] { return BesselJ0(1); }, 0.765197686557967},
        {"J1(1)", [] { return BesselJ1(1); }, 0.440050585744934},
        {"J0(8) asymptotic", [] { return BesselJ0(8); }, 0.171650807137554},
        {"J0(10)", [] { return BesselJ0(10); }, -0.245935764451348},
        {"J1(10)", [] { return BesselJ1(10); }, 0.0434727461688614},
        {"J1(-10)", [] { return BesselJ1(-10); }, -0.0434727461688614},
        {"J2(1) downward", [] { return BesselJn(2, 1); }, 0.1149034849319},
        {"J5(5) downward", [] { return BesselJn(5, 5); }, 0.26114054612017},
        {"J5(5.5) upward", [] { return BesselJn(5, 5.5); }, 0.320924737147688},
        {"J2(-2)", [] { return BesselJn(2, -2); }, 0.352834028615638},
        {"J3(-2)", [] { return BesselJn(3, -2); }, -0.128943249474402},
        {"Y0(1)", [] { return BesselY0(1); }, 0.088256964215677},
        {"Y1(1)", [] { return BesselY1(1); }, -0.781212821300289},
        {"Y0(10)", [] { return BesselY0(10); }, 0.0556711672835994},
        {"Y1(8)", [] { return BesselY1(8); }, -0.158060461731247},
        {"Y2(3)", [] { return BesselYn(2, 3); }, -0.160400393484924},
        {"Y3(0.5)", [] { return BesselYn(3, 0.5); }, -42.0594943047239},
        {"I0(1)", [] { return BesselI0(1); }, 1.26606587775201},
        {"I1(1)", [] { return BesselI1(1); }, 0.565159103992485},
        {"I0(3.75) large form", [] { return BesselI0(3.75); }, 9.11894586084457},
        {"I0(5)", [] { return BesselI0(5); }, 27.2398718236044},
        {"I1(-5)", [] { return BesselI1(-5); }, -24.3356421424505},
        {"I2(1)", [] { return BesselIn(2, 1); }, 0.135747669767038},
        {"I3(4)", [] { return BesselIn(3, 4); }, 3.33727577842034},
        {"K0(1)", [] { return BesselK0(1); }, 0.421024438240708},
        {"K1(1)", [] { return BesselK1(1); }, 0.601907230197235},
        {"K0(2) small form", [] { return BesselK0(2); }, 0.113893872749533},
        {"K1(2) small form", [] { return BesselK1(2); }, 0.139865881816522},
        {"K0(5)", [] { return BesselK0(5); }, 0.00369109833404259},
        {"K2(3)", [] { return BesselKn(2, 3); }, 0.061510458471742},
        {"K1 as K_n(1, 0.5)", [] { return BesselKn(1, 0.5); }, 1.6564411200033},
        {"Gamma(0.5)", [] { return GammaFunction(0.5); }, 1.77245385090552},
        {"Gamma(2.5)", [] { return GammaFunction(2.5); }, 1.32934038817914},
        {"ln Gamma(5)", [] { return LogGamma(5); }, 3.17805383034795},
        {"ln Gamma(0.5)", [] { return LogGamma(0.5); }, 0.5723649429247},
        {"B(2, 3)", [] { return BetaFunction(2, 3); }, 0.0833333333333333},
        {"B(2, 0.5)", [] { return BetaFunction(2, 0.5); }, 1.33333333333333},
    };
    for (const KnownValue& c : cases) {
        SCOPED_TRACE(c.name);
        // The tolerance is absolute up to a value of 1 and relative above it. K0(5) = 0.0037 may
        // be off by 3e-7, I0(5) = 27.24 by about 8.2e-6.
        EXPECT_NEAR(c.value(), c.expected, 3e-7 * std::max(1.0, std::fabs(c.expected)));
    }
}

// The Gamma checks pin the error of the series, not the mathematical value. An exact 24 for
// GammaFunction(5) would fail, because it lies 3.8e-9 from the expected number and the tolerance
// is 5e-10.
TEST(GammaBesselFunctions, ExactPointsAndTheSeriesOwnRounding) {
    // The rational form gives J0(0) = 57568490574 / 57568490411, 1 to eight decimals.
    EXPECT_NEAR(BesselJ0(0), 1.0, 3e-9);
    EXPECT_EQ(FixedText(BesselJ0(0), 10, 8), QStringLiteral("1.00000000"));
    // At the argument 0 these orders must return exactly zero, so no tolerance is given.
    EXPECT_EQ(BesselJn(4, 0), 0.0);
    EXPECT_EQ(BesselIn(4, 0), 0.0);
    // The six-term series is a little off at the integers; the table prints 24.00000000.
    EXPECT_NEAR(GammaFunction(5), 23.9999999962, 5e-10);
    EXPECT_NEAR(GammaFunction(1), 0.99999999997, 5e-11);
    // The error of 3.8e-9 is less than half a unit of the eighth decimal, so it vanishes when the
    // number is turned into text.
    EXPECT_EQ(FixedText(GammaFunction(5), 10, 8), QStringLiteral("24.00000000"));
}

// The count is (to - from) / step rounded to the nearest integer, and a table has one row more
// than that. Rounding matters because 0.1 has no exact binary form, so a quotient just below 100
// would lose the last row if it were cut off. From 0 to 1 by 0.3 gives 3.33, hence 3 steps, and
// the table ends at 0.9. Limits in the wrong order give a negative count.
TEST(ValueTableSteps, RowCountsRoundToTheNearestStep) {
    const struct {
        long double from, to, step;
        std::int64_t steps;
    } cases[] = {{-5, 5, 0.1L, 100}, {0, 10, 0.001L, 10000}, {0, 10.001L, 0.001L, 10001}, {2, 2, 0.5L, 0},
                 {5, 1, 0.5L, -8}, {0, 1, 0.3L, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.to));
        EXPECT_EQ(ValueTableStepCount(c.from, c.to, c.step), c.steps);
    }
}

// The order of this list matters to the window tests, which choose a step by its index: 0 is 0.5,
// 2 is 0.1, 5 is 0.01 and 8 is 0.001.
TEST(ValueTableSteps, StepListFollowsTheDecimalSeparator) {
    test::ScopedDecimalSeparator point('.');
    EXPECT_EQ(ValueTableStepTexts().join(u' '), QStringLiteral("0.5 0.2 0.1 0.05 0.02 0.01 0.005 0.002 0.001"));
    // The second guard takes over from the first for the rest of the test. They are undone in
    // reverse order, so the separator from before the test comes back.
    test::ScopedDecimalSeparator comma(',');
    EXPECT_EQ(ValueTableStepTexts().join(u' '), QStringLiteral("0,5 0,2 0,1 0,05 0,02 0,01 0,005 0,002 0,001"));
}

// The three result columns and the list rows of one table.
struct Table {
    // The first three lists receive the plain column texts, `rows` the tab-separated lines meant
    // for the list box. The two are filled separately and can differ in length.
    QStringList x, fx, third, rows;
    int stopAfter = -1;   // rows before the stop request; -1: never
    // Columns() hands out pointers to the members and Run() captures `this`, so the table has to
    // stay in place until the loop has returned.
    ValueTableColumns Columns() { return {&x, &fx, &third}; }
    ValueTableRun Run() {
        // The counter falls by one at each query. With stopAfter = 3 the answers are no, no, no,
        // yes, after which it stands at -1 and asks for no further stop. The first comparison
        // keeps a starting value of -1 from being counted down.
        return {[this] { return stopAfter >= 0 && stopAfter-- == 0; }, [this](const QString& r) { rows << r; }};
    }
};

// Evaluating a formula depends on global state, which is set before each test so that the result
// does not depend on the tests run earlier.
class ValueTableLoops : public ::testing::Test {
protected:
    void SetUp() override {
        // The expected sines and cosines are for angles in radians: SIN(-5)/-5 = 0.958924/-5 =
        // -0.191785.
        RadianMode = 1;
        ReuseBracketCount = 0;
    }
    test::ScopedDecimalSeparator point_{'.'};
};

// Row 50 is -5 + 50 * 0.1. If rounding left x a tiny amount away from zero, SIN(X)/X would come
// out as 1 instead of being undefined there, and the text could read "-0.000000".
TEST_F(ValueTableLoops, FunctionRowZeroIsEvaluatedAtExactlyZero) {
    Table t;
    ASSERT_TRUE(TabulateFunction(QStringLiteral("SIN(X)/X"), -5, 0.1L, 100, true, false, t.Columns(), t.Run()));
    ASSERT_EQ(t.rows.size(), 101);
    EXPECT_EQ(t.rows[0], QStringLiteral(" -5.000000\t-0.191785"));
    EXPECT_EQ(t.rows[1], QStringLiteral(" -4.900000\t-0.200501"));
    EXPECT_EQ(t.rows[50], QStringLiteral(" 0.000000\tnot defined"));
    EXPECT_EQ(t.x[50], QStringLiteral("0.000000"));
    // An undefined value is stored as text, so the value column keeps the length of the x column.
    EXPECT_EQ(t.fx.size(), 101);
    EXPECT_TRUE(t.third.isEmpty());
}

// The true derivative of 1/X at -0.1 is -100. The expected -105.263158 is the forward difference
// over 0.005, a width that does not follow the table step of 0.1.
TEST_F(ValueTableLoops, RoundedDerivativeAndUndefinedPoints) {
    Table t;
    ASSERT_TRUE(TabulateFunction(QStringLiteral("1/X"), -1, 0.1L, 20, true, true, t.Columns(), t.Run()));
    ASSERT_EQ(t.rows.size(), 21);
    // (f(-0.095) - f(-0.1)) / 0.005
    EXPECT_EQ(t.rows[9], QStringLiteral(" -0.100000\t-10.000000\t-105.263158"));
    // At zero f(x) itself is missing, so the quotient has no first value and both columns show the
    // text.
    EXPECT_EQ(t.rows[10], QStringLiteral(" 0.000000\tnot defined\tnot defined"));
    EXPECT_EQ(t.third.size(), 21);
}

// The function box affects the list rows only, while the derivative box also decides whether the
// third column is filled. With both boxes off there are no rows, yet x and f(x) are still stored
// for the three points. With the function off, its place between the two tabs stays empty, so the
// derivative keeps its column.
TEST_F(ValueTableLoops, CheckBoxesChooseTheListColumnsButNotTheResultColumns) {
    const struct {
        bool function, derivative;
        const char* firstRow;   // nullptr: no rows
    } cases[] = {{true, false, " 1.000000\t1.000000"},
                 {true, true, " 1.000000\t1.000000\t2.005000"},
                 {false, true, " 1.000000\t\t2.005000"},
                 {false, false, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstRow ? c.firstRow : "none");
        Table t;
        ASSERT_TRUE(TabulateFunction(QStringLiteral("X^2"), 1, 0.5L, 2, c.function, c.derivative, t.Columns(),
                                     t.Run()));
        EXPECT_EQ(t.x.size(), 3);
        EXPECT_EQ(t.fx.size(), 3);
        EXPECT_EQ(t.third.size(), c.derivative ? 3 : 0);
        if (c.firstRow) {
            ASSERT_EQ(t.rows.size(), 3);
            EXPECT_EQ(t.rows[0], QString::fromLatin1(c.firstRow));
        } else {
            EXPECT_TRUE(t.rows.isEmpty());
        }
    }
}

// Ten steps would give eleven rows. The request is met after three, those rows are kept, and the
// result false tells the caller that the table is incomplete.
TEST_F(ValueTableLoops, StopRequestEndsTheLoopBeforeTheNextRow) {
    Table t;
    t.stopAfter = 3;
    EXPECT_FALSE(TabulateFunction(QStringLiteral("X"), 0, 1, 10, true, false, t.Columns(), t.Run()));
    EXPECT_EQ(t.rows.size(), 3);
}

// For a parametric curve the second column takes x(k) and the third y(k). At k = -3 these are
// cos(-2) = -0.416147 and 1 + sin(-4) = 1.756802.
TEST_F(ValueTableLoops, ParametricAndPolarCurves) {
    Table p;
    ASSERT_TRUE(TabulateParametric(QStringLiteral("COS(K+1)"), QStringLiteral("1+SIN(K-1)"), -3, 1, 1, p.Columns(),
                                   p.Run()));
    ASSERT_EQ(p.rows.size(), 2);
    EXPECT_EQ(p.rows[0], QStringLiteral(" -3.000000\t-0.416147\t1.756802"));
    EXPECT_EQ(p.fx[0], QStringLiteral("-0.416147"));
    EXPECT_EQ(p.third[0], QStringLiteral("1.756802"));

    Table w;
    // W-W+1 is the constant radius 1 written with the variable, so the rows show cos w and sin w
    // directly: 0.877583 and 0.479426 at 0.5.
    ASSERT_TRUE(TabulatePolar(QStringLiteral("W-W+1"), 0, 0.5L, 1, w.Columns(), w.Run()));
    ASSERT_EQ(w.rows.size(), 2);
    EXPECT_EQ(w.rows[0], QStringLiteral(" 0.000000\t1.000000\t0.000000"));
    EXPECT_EQ(w.rows[1], QStringLiteral(" 0.500000\t0.877583\t0.479426"));
}

// A value that cannot be given as a number is replaced by one of two texts, and which one depends
// on the function: at 0 Gamma and K0 are "not defined", while Yn is "near infinitely", as is Gamma
// at 30. The negative step count of the last case gives no rows.
TEST_F(ValueTableLoops, SpecialFunctionRowsAndDomainTexts) {
    const struct {
        int function;
        std::int32_t n;
        long double from, step;
        std::int64_t steps;
        QStringList rows;
    } cases[] = {
        {kSpecialGamma, 2, 0, 0.5L, 2,
         {" 0.000000\tnot defined", " 0.500000\t1.77245385", " 1.000000\t1.00000000"}},
        {kSpecialJ0, 2, 0, 0.25L, 2, {" 0.000000\t1.00000000", " 0.250000\t0.98443593", " 0.500000\t0.93846981"}},
        {kSpecialYn, 2, 0, 1, 0, {" 0.000000\tnear infinitely"}},
        {kSpecialK0, 2, 0, 1, 0, {" 0.000000\tnot defined"}},
        {kSpecialGamma, 2, 30, 1, 0, {" 30.000000\tnear infinitely"}},
        {kSpecialGamma, 2, 5, 0.5L, -8, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        Table t;
        TabulateSpecial(c.function, c.n, c.from, c.step, c.steps, t.Columns(),
                        [&t](const QString& r) { t.rows << r; });
        EXPECT_EQ(t.rows, c.rows);
        // The x column gets one entry for each row, also where the value is only a text.
        EXPECT_EQ(t.x.size(), c.rows.size());
        EXPECT_TRUE(t.third.isEmpty());
    }
    QString text;
    EXPECT_FALSE(SpecialFunctionText(kSpecialGamma, 2, -1, text));   // no row below 0
    // J1 accepts negative arguments and is odd, so the text is that of J1(1) with a minus sign.
    ASSERT_TRUE(SpecialFunctionText(kSpecialJ1, 2, -1, text));
    EXPECT_EQ(text, QStringLiteral("-0.44005059"));
}

// The mode equals the number of columns to write: x alone, x with one filled list, or x with both.
TEST(ValueTableFile, ColumnsWrittenFollowTheFilledLists) {
    const QStringList none, some = {QStringLiteral("1")};
    EXPECT_EQ(ValueTableFileMode(none, none), 1);
    EXPECT_EQ(ValueTableFileMode(some, none), 2);
    EXPECT_EQ(ValueTableFileMode(some, some), 3);
}

}  // namespace
}  // namespace kv
