// The chain and system integrators against closed forms and a fine-step
// reference run: the harmonic oscillator y'' = -y (sin, cos), a damped
// oscillator y'' = -0.4y' - 4y (e^(-0.2x)(cos wx + 0.2/w sin wx), w^2 = 3.96)
// and the Lotka-Volterra system y1' = y1 - y1 y2, y2' = y1 y2 - y2 from (2, 1)
// (classical Runge-Kutta with h = 2.5E-4 in double precision, which agrees
// with h = 1E-3 to ten decimals and keeps y1 - ln y1 + y2 - ln y2 to twelve).
#include <gtest/gtest.h>

#include <QStringList>

#include "core/formula/FormulaState.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "topics/algebra/OdeIntegrators.h"

namespace kv {
namespace {

// The integrators are run on formula texts and their rows are compared as formatted strings, so a
// match means agreement in all decimals shown. RunChain rewrites a second-order formula, wraps it
// in a slope, integrates it as a chain of order 2 and gathers the reported rows in ChainRows. The
// system tests do the same with three slopes, one for each component. RadianMode is a global that
// the chain tests set before they evaluate a formula. Faults are tested apart, because the chain
// returns them as an end state while the system throws.
struct ChainRows {
    QStringList x, y, y1;
};

// n counts the points with both ends included. By default aborted is an empty function; calling
// one would throw, so the integrator is relied on to test it first.
ChainRows RunChain(const QString& formula, long double a, long double b, long double y0, long double y10, int n,
                   OdeRunEnd* end = nullptr, const std::function<bool()>& aborted = {}) {
    ChainRows rows;
    const SecondOrderSlope slope(SecondOrderRunText(formula));
    // The array has room for the highest order supported. Here element 0 holds y, element 1 holds
    // y', and the rest stays zero.
    std::array<long double, kOdeMostOrder> start{};
    start[0] = y0;
    start[1] = y10;
    // The argument 2 is the order of the equation. The slope callback picks y and y' out of the
    // state, and the last callback receives one finished row at a time.
    const OdeRunEnd e = SolveOdeChain(
        [&slope](const std::array<long double, kOdeMostOrder>& v, long double x) { return slope(x, v[0], v[1]); },
        a, b, start, n, 2, kOdeSubSteps, aborted, [&rows](long double x, long double y, long double y1) {
            rows.x << FloatToStrF(x, ffFixed, 12, 5);
            rows.y << OdeRowValueText(y);
            rows.y1 << OdeRowValueText(y1);
        });
    if (end) *end = e;
    return rows;
}

TEST(OdeChain, SecondOrderSolutionsMatchTheirClosedForms) {
    RadianMode = 1;
    // The distance between rows is b / (n - 1): 5 / 10 and 6 / 12 both give 0.5. Y1 in a formula
    // is the first derivative, and y0 and y10 are the values of y and y' at x = 0.
    struct Case {
        const char* formula;
        long double b, y0, y10;
        int n;
        QStringList x, y, y1;
    } cases[] = {
        {"-Y", 5, 0, 1, 11,
         {"0.00000", "0.50000", "1.00000", "1.50000", "2.00000", "2.50000", "3.00000", "3.50000", "4.00000",
          "4.50000", "5.00000"},
         {"0.00000", "0.47943", "0.84147", "0.99749", "0.90930", "0.59847", "0.14112", "-0.35078", "-0.75680",
          "-0.97753", "-0.95892"},
         {"1.00000", "0.87758", "0.54030", "0.07074", "-0.41615", "-0.80114", "-0.98999", "-0.93646", "-0.65364",
          "-0.21080", "0.28366"}},
        {"-0.4*Y1-4*Y", 6, 1, 0, 13,
         {"0.00000", "0.50000", "1.00000", "1.50000", "2.00000", "2.50000", "3.00000", "3.50000", "4.00000",
          "4.50000", "5.00000", "5.50000", "6.00000"},
         {"1.00000", "0.56897", "-0.25807", "-0.72014", "-0.49833", "0.09855", "0.50511", "0.41704", "-0.00260",
          "-0.34400", "-0.33685", "-0.05029", "0.22624"},
         {"0.00000", "-1.52552", "-1.50323", "-0.23229", "1.00185", "1.17739", "0.33995", "-0.62898", "-0.89812",
          "-0.37004", "0.37069", "0.66824", "0.35498"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        OdeRunEnd end{};
        const ChainRows rows = RunChain(QString::fromLatin1(c.formula), 0, c.b, c.y0, c.y10, c.n, &end);
        // The end state is checked as well, since a run that stops early still leaves rows behind.
        EXPECT_EQ(end, OdeRunEnd::Finished);
        EXPECT_EQ(rows.x, c.x);
        EXPECT_EQ(rows.y, c.y);
        EXPECT_EQ(rows.y1, c.y1);
    }
}

TEST(OdeChain, LimitsSinglePointsAndAborts) {
    RadianMode = 1;
    OdeRunEnd end{};
    // one point divides the range by zero
    EXPECT_TRUE(RunChain("-Y", 0, 1, 1, 0, 1, &end).x.isEmpty());
    // The chain turns the division by zero into an end state, whereas SolveOdeSystem throws
    // MathError for one point.
    EXPECT_EQ(end, OdeRunEnd::Overflow);
    // more than 2048 points: nothing at all
    EXPECT_TRUE(RunChain("-Y", 0, 1, 1, 0, 2049, &end).x.isEmpty());
    EXPECT_EQ(end, OdeRunEnd::NotRun);
    // 2048 is the largest count accepted, and it gives exactly that many rows.
    EXPECT_EQ(RunChain("-Y", 0, 1, 1, 0, 2048, &end).x.size(), 2048);
    // an abort after three points
    int asked = 0;
    // The fourth question is the first one answered with true, and three rows are out by then: the
    // run asks once before each row. With ten points the step is 1/9, hence 0.11111 and 0.22222.
    const ChainRows three = RunChain("-Y", 0, 1, 1, 0, 10, &end, [&asked] { return ++asked > 3; });
    EXPECT_EQ(end, OdeRunEnd::Aborted);
    EXPECT_EQ(three.x, (QStringList{"0.00000", "0.11111", "0.22222"}));
}

TEST(OdeChain, FormulaTextsAndTinyValues) {
    // Y1 becomes a single letter, while a Y without the digit stays. The text for running uses U,
    // the text for checking uses X.
    EXPECT_EQ(SecondOrderRunText("Y1*COS(Y-Y1)"), QStringLiteral("U*COS(Y-U)"));
    EXPECT_EQ(SecondOrderCheckText("Y1*COS(Y-Y1)"), QStringLiteral("X*COS(Y-X)"));
    RadianMode = 1;
    // y closer to 0 than 1.2E-16 is put in as 0: 1/Y is undefined and gives 0
    EXPECT_EQ(SecondOrderSlope("1/Y")(0, 1e-17L, 0), 0);
    // The arguments are x, y and y', so this is -2 + 4 - 1.5 = 0.5.
    EXPECT_EQ(SecondOrderSlope("Y+U-X")(1.5L, -2, 4), 0.5L);
    // Values this large are replaced by words, with a leading blank and the sign at the end.
    EXPECT_EQ(OdeRowValueText(3e20L), QStringLiteral(" infinitely +"));
    EXPECT_EQ(OdeRowValueText(-3e20L), QStringLiteral(" infinitely -"));
}

TEST(OdeSystem, LotkaVolterraAndTheFirstExample) {
    // count is the number of columns compared. An unused equation is an empty text, which runs as
    // "0" and keeps its component at the start value.
    struct Case {
        const char* formulas[3];
        std::array<double, 3> start;
        double a, b;
        int n, count;
        QStringList rows;
    } cases[] = {
        {{"Y1-Y1*Y2", "Y1*Y2-Y2", ""}, {2, 1, 0}, 0, 3, 7, 2,
         {"0.00000\t2.00000\t1.00000", "0.50000\t1.73769\t1.57767", "1.00000\t1.15647\t1.97768",
          "1.50000\t0.71150\t1.89328", "2.00000\t0.49481\t1.54071", "2.50000\t0.41528\t1.16846",
          "3.00000\t0.41285\t0.86949"}},
        // e^(-2(x-1)), e^(x-1), e^(-(x-1)) at x = 1, 1.5, ..., 4
        {{"-2*Y1", "Y2", "-Y3"}, {1, 1, 1}, 1, 4, 7, 3,
         {"1.00000\t1.00000\t1.00000\t1.00000", "1.50000\t0.36788\t1.64872\t0.60653",
          "2.00000\t0.13534\t2.71828\t0.36788", "2.50000\t0.04979\t4.48169\t0.22313",
          "3.00000\t0.01832\t7.38906\t0.13534", "3.50000\t0.00674\t12.18249\t0.08208",
          "4.00000\t0.00248\t20.08554\t0.04979"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formulas[0]);
        const std::array<SystemSlope, 3> run = {SystemSlope(SystemRunText(c.formulas[0])),
                                                SystemSlope(SystemRunText(c.formulas[1])),
                                                SystemSlope(SystemRunText(c.formulas[2]))};
        QStringList rows;
        // Three components are integrated in both cases, even where only two equations are given.
        // The index i selects the slope of the component asked for.
        const OdeRunEnd end = SolveOdeSystem(
            [&run](int i, const std::array<double, 3>& v, double x) { return run[i](x, v); }, c.a, c.b,
            c.start, c.n, 3, kOdeSubSteps, {}, [&](double x, const std::array<double, 3>& v) {
                QString row = FloatToStrF(x, ffFixed, 12, 5);
                // Only the equations in use go into the row, so the idle third component of the
                // first case does not appear.
                for (int i = 0; i < c.count; ++i) row += u'\t' + OdeRowValueText(v[i]);
                rows << row;
            });
        EXPECT_EQ(end, OdeRunEnd::Finished);
        EXPECT_EQ(rows, c.rows);
    }
}

TEST(OdeSystem, TextsAndFaults) {
    int highest = 0;
    // In the check text all unknowns become X. The highest index used comes back through the
    // second argument, here 3 from Y3.
    EXPECT_EQ(SystemCheckText("Y1*Y3-X", highest), QStringLiteral("X*X-X"));
    EXPECT_EQ(highest, 3);
    // For the run the unknowns stay apart: Y1, Y2 and Y3 become U, V and W.
    EXPECT_EQ(SystemRunText("Y1*Y3-Y2"), QStringLiteral("U*W-V"));
    EXPECT_EQ(SystemRunText(""), QStringLiteral("0"));
    const auto zero = [](int, const std::array<double, 3>&, double) { return 0.0; };
    // One point divides the range by n - 1 = 0; here that is an exception, not an end state.
    EXPECT_THROW(SolveOdeSystem(zero, 0, 1, {1, 1, 1}, 1, 3, kOdeSubSteps, {}, {}), MathError);
    EXPECT_EQ(SolveOdeSystem(zero, 0, 1, {1, 1, 1}, 2049, 3, kOdeSubSteps, {}, {}), OdeRunEnd::NotRun);
    // The first slope is 1e10 * 1e300 = 1e310, beyond the largest double of about 1.8e308, so the
    // run must fail and not go on with infinity.
    const auto huge = [](int, const std::array<double, 3>& v, double) { return v[0] * 1e300; };
    EXPECT_THROW(SolveOdeSystem(huge, 0, 1, {1e10, 0, 0}, 5, 3, kOdeSubSteps, {}, {}), MathError);
}

}  // namespace
}  // namespace kv
