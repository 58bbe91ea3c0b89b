// The least-squares fit of the six regression kinds, without the window.
// Reference values: exact fits of known functions, and the window's built-in
// data fitted by the centred formulas (a different route than the fit's sums).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/TestHooks.h"
#include "topics/stochastics/RegressionMath.h"

namespace kv {
namespace {

// Runs the fit over tables of pairs: accepted input is checked for slope, intercept and
// correlation, refused input for its outcome and the index of the offending pair. The remaining
// tests cover the message number of each kind and the text written from the coefficients. Each row
// fits into a fresh RegressionFit, so rows do not influence one another. The two built-in lists
// are constant and belong together by position.
const std::vector<long double> kBuiltInX = {4.1L, 1.3L, 1.2L, 1.5L, 1.1L, 2.2L};
const std::vector<long double> kBuiltInY = {2.1L, 2.4L, 1.6L, 7.4L, 7.5L, 3.4L};

struct FitCase {
    const char* name;
    int kind;
    std::vector<long double> x, y;
    // These are the values after back-transformation. For the geometric kind slope is the exponent
    // and intercept the factor; for the exponential kind slope is the base and intercept the
    // factor.
    double slope, intercept, correlation, tolerance;
};

TEST(RegressionFit, CoefficientsOfEveryKind) {
    // Kept in long double so that ln x of 1, e and e*e is 0, 1 and 2 almost exactly; y = 3, 5, 7
    // then gives slope 2 and intercept 3 within 1e-12.
    const long double e = std::exp(1.0L);
    // The tolerance follows the precision of the reference: 5e-7 is half a unit in the sixth
    // decimal, and the e^x row gets 1e-6 because its y values are rounded. The correlation belongs
    // to the transformed pairs, so its sign can differ from that of the slope: for 5 * 0.5^x, ln y
    // falls by ln 2 per step, which gives r = -1 beside a base of +0.5.
    const FitCase cases[] = {
        // The built-in data: slope, intercept and r of the transformed pairs,
        // back-transformed where the kind asks for it.
        {"linear, built-in data", kRegressionLinear, kBuiltInX, kBuiltInY, -0.893617, 5.764539, -0.381655, 5e-7},
        {"logarithmic, built-in data", kRegressionLogarithmic, kBuiltInX, kBuiltInY, -2.023703, 5.127392, -0.375157,
         5e-7},
        {"geometric, built-in data", kRegressionGeometric, kBuiltInX, kBuiltInY, -0.411419, 4.207660, -0.312240, 5e-7},
        {"reciprocal, built-in data", kRegressionReciprocal, kBuiltInX, kBuiltInY, 3.843146, 1.583502, 0.360982, 5e-7},
        {"exponential, built-in data", kRegressionExponential, kBuiltInX, kBuiltInY, 0.824800, 4.890179, -0.336781,
         5e-7},
        {"trigonometric, built-in data", kRegressionTrigonometric, kBuiltInX, kBuiltInY, 1.400367, 3.185715, 0.371235,
         5e-7},
        // Exact fits: the pairs lie on the model, so r is +-1.
        {"y = 2x + 1", kRegressionLinear, {1, 2, 3, 4}, {3, 5, 7, 9}, 2, 1, 1, 1e-12},
        {"y = -0.5x", kRegressionLinear, {-2, 0, 6}, {1, 0, -3}, -0.5, 0, -1, 1e-12},
        {"y = 3 + 2 ln x", kRegressionLogarithmic, {1, e, e * e}, {3, 5, 7}, 2, 3, 1, 1e-12},
        {"y = 2 x^3", kRegressionGeometric, {1, 2, 3}, {2, 16, 54}, 3, 2, 1, 1e-12},
        {"y = 1 + 4/x", kRegressionReciprocal, {1, 2, 4, -4}, {5, 3, 2, 0}, 4, 1, 1, 1e-12},
        {"y = 1 * e^x", kRegressionExponential, {0, 1, 2}, {1, 2.718282L, 7.389056L}, 2.718282, 1, 1, 1e-6},
        {"y = 5 * 0.5^x", kRegressionExponential, {0, 1, 2, 3}, {5, 2.5, 1.25, 0.625}, 0.5, 5, -1, 1e-12},
        {"y = 1 + 2 sin x", kRegressionTrigonometric, {0.5, 1, 2}, {1 + 2 * std::sin(0.5L), 1 + 2 * std::sin(1.0L),
         1 + 2 * std::sin(2.0L)}, 2, 1, 1, 1e-12},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        RegressionFit fit;
        // Fatal, since the coefficients mean nothing after a refusal; it also ends the test, so
        // later rows do not run.
        ASSERT_EQ(FitRegression(c.kind, c.x, c.y, fit), RegressionOutcome::Fitted);
        EXPECT_NEAR(static_cast<double>(fit.Slope), c.slope, c.tolerance);
        EXPECT_NEAR(static_cast<double>(fit.Intercept), c.intercept, c.tolerance);
        EXPECT_NEAR(static_cast<double>(fit.Correlation), c.correlation, c.tolerance);
    }
}

TEST(RegressionFit, RefusedInput) {
    struct Case {
        const char* name;
        int kind;
        std::vector<long double> x, y;
        RegressionOutcome outcome;
        // Zero-based index of the first pair outside the domain, or -1 when the refusal concerns
        // the data as a whole.
        int badPair;
    };
    // Five times 0.1L is there because rounded sums can leave a tiny spread where the true one is
    // zero, and the fit must still refuse. The square of 1e3000 is 1e6000, beyond even an 80-bit
    // long double; the literals 1e3000L and 1e600L themselves need a long double wider than
    // double. In the last row ln y rises by 300*ln 10 per 0.001 of x, so the base would be
    // 10^300000.
    const Case cases[] = {
        {"no pairs", kRegressionLinear, {}, {}, RegressionOutcome::BadCount, -1},
        {"one pair", kRegressionLinear, {1}, {2}, RegressionOutcome::BadCount, -1},
        {"unequal counts", kRegressionLinear, {1, 2, 3}, {1, 2}, RegressionOutcome::BadCount, -1},
        {"all x equal", kRegressionLinear, {2, 2, 2}, {1, 2, 3}, RegressionOutcome::NoEvaluation, -1},
        {"all x equal, not exact in binary", kRegressionLinear, {0.1L, 0.1L, 0.1L, 0.1L, 0.1L}, {1, 2, 3, 4, 5},
         RegressionOutcome::NoEvaluation, -1},
        {"all ln x equal", kRegressionLogarithmic, {0.3L, 0.3L, 0.3L}, {1, 2, 3}, RegressionOutcome::NoEvaluation, -1},
        {"all y equal", kRegressionLinear, {1, 2, 3}, {4, 4, 4}, RegressionOutcome::NoEvaluation, -1},
        {"overflowing squares", kRegressionLinear, {1e3000L, -1e3000L, 0}, {1, 2, 3}, RegressionOutcome::NoEvaluation,
         -1},
        {"logarithmic, x = 0", kRegressionLogarithmic, {1, 0, 2}, {1, 2, 3}, RegressionOutcome::OutOfDomain, 1},
        {"geometric, y < 0", kRegressionGeometric, {1, 2, 3}, {1, 2, -3}, RegressionOutcome::OutOfDomain, 2},
        {"geometric, x < 0", kRegressionGeometric, {-1, 2, 3}, {1, 2, 3}, RegressionOutcome::OutOfDomain, 0},
        {"reciprocal, x = 0", kRegressionReciprocal, {1, 2, 0}, {1, 2, 3}, RegressionOutcome::OutOfDomain, 2},
        {"exponential, y = 0", kRegressionExponential, {1, 2, 3}, {0, 2, 3}, RegressionOutcome::OutOfDomain, 0},
        // The domain decides before the counts of equal values do.
        {"reciprocal, all x = 0", kRegressionReciprocal, {0, 0, 0}, {1, 2, 3}, RegressionOutcome::OutOfDomain, 0},
        // e^m beyond the double range that the graph receives.
        {"exponential, base too large", kRegressionExponential, {0, 0.001L, 0.002L}, {1, 1e300L, 1e600L},
         RegressionOutcome::NoEvaluation, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RegressionFit fit;
        // A marker that none of these inputs should produce; finding it unchanged shows that the
        // refusal wrote no slope.
        fit.Slope = 7;
        EXPECT_EQ(FitRegression(c.kind, c.x, c.y, fit), c.outcome);
        EXPECT_EQ(fit.BadPair, c.badPair);
        EXPECT_EQ(fit.Slope, 7) << "a refused fit keeps the previous coefficients";
    }
}

TEST(RegressionFit, DomainMessages) {
    // Zero stands for the kinds without a domain limit, linear and trigonometric. If
    // kRegressionKindCount grew, the missing entries would be filled with 0, so a new kind with a
    // message needs its number added here.
    const int expected[kRegressionKindCount] = {0, 88, 89, 90, 91, 0};
    for (int kind = 0; kind < kRegressionKindCount; ++kind) EXPECT_EQ(RegressionDomainMessage(kind), expected[kind]);
}

TEST(RegressionTerm, TextsOfEveryKind) {
    struct Case {
        int kind;
        long double slope, intercept;
        const char* point;
        const char* comma;
    };
    // Six decimals here, and no plus sign in the exponent, unlike the legend text. A negative
    // intercept brings its own sign in place of the plus, and a zero one drops the term. The
    // exponential kind writes the intercept first: slope 2.718282 and intercept 1 give
    // 1.000000*2.718282^X.
    const Case cases[] = {
        {kRegressionLinear, -0.893617, 5.764539, "-0.893617*X+5.764539", "-0,893617*X+5,764539"},
        {kRegressionLinear, 2, 0, "2.000000*X", "2,000000*X"},
        {kRegressionLinear, 2, -1.5, "2.000000*X-1.500000", "2,000000*X-1,500000"},
        {kRegressionLogarithmic, 2, 3, "2.000000*LN(X)+3.000000", "2,000000*LN(X)+3,000000"},
        {kRegressionGeometric, 3, 2, "2.000000*X^(3.000000)", "2,000000*X^(3,000000)"},
        {kRegressionGeometric, -0.5, 2, "2.000000*X^(-0.500000)", "2,000000*X^(-0,500000)"},
        {kRegressionReciprocal, 4, -1, "4.000000/X-1.000000", "4,000000/X-1,000000"},
        {kRegressionExponential, 2.718282, 1, "1.000000*2.718282^X", "1,000000*2,718282^X"},
        {kRegressionTrigonometric, 2, 1, "2.000000*SIN(X)+1.000000", "2,000000*SIN(X)+1,000000"},
        {kRegressionTrigonometric, 2, 0, "2.000000*SIN(X)", "2,000000*SIN(X)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        EXPECT_EQ(RegressionTerm(c.kind, c.slope, c.intercept), QString::fromLatin1(c.point));
        // Lives until the end of this pass, so the next row's first check sees the previous
        // separator again; it must stay below the check with the point.
        test::ScopedDecimalSeparator comma(',');
        EXPECT_EQ(RegressionTerm(c.kind, c.slope, c.intercept), QString::fromLatin1(c.comma));
    }
}

}  // namespace
}  // namespace kv
