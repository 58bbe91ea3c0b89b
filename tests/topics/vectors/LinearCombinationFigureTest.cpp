// The numbers of the vectorial linear combination: the factors of the
// sliders, the factors that give a sum, the slider positions that show them
// and the panel's texts.
#include <gtest/gtest.h>

#include "support/TestHooks.h"
#include "topics/vectors/LinearCombinationFigure.h"

namespace kv {
namespace {

// Checks the arithmetic behind the sliders in both directions: a position gives a factor, two
// vectors and a sum give the factors, and a factor gives back a position. The scale has steps of a
// tenth with zero at position 200, so 213 means 1.3 and 195 means -0.5. The last test covers how
// factors and sums are turned into text.
TEST(LinearCombinationFactors, SliderPositionsGiveTenthsFromMinusTwentyToTwenty) {
    const struct {
        int position;
        long double factor;
    } cases[] = {{0, -20}, {195, -0.5L}, {200, 0}, {213, 1.3L}, {400, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_NEAR(static_cast<double>(CombinationFactor(c.position)), static_cast<double>(c.factor), 1e-12);
    }
}

TEST(LinearCombinationFactors, TheSolutionGivesTheSum) {
    // Hand-solved: lambda a + mu b = c.
    const struct {
        const char* name;
        long double ax, ay, bx, by, cx, cy, lambda, mu;
    } cases[] = {
        {"start vectors", 3, 10, 3, -6, -3, -2, -0.5L, -0.5L},
        {"the panel's given sum", 3, 10, 3, -6, -4.8L, -8, -1.1L, -0.5L},
        {"a on the y axis", 0, 1, 1, 0, 2, 3, 3, 2},
        {"unit vectors", 1, 0, 0, 1, 4.25L, -7, 4.25L, -7},
        {"a and b parallel", 1, 2, -2, -4, 1, 1, 0, 0},
        {"a null vector", 0, 0, 3, -6, 1, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // For the start vectors, -0.5 * (3, 10) - 0.5 * (3, -6) = (-3, -2). The case with ax = 0
        // fails if the solution divides by ax. Parallel vectors and a null vector have the
        // determinant 0, so no unique solution exists, and both factors are expected as 0.
        const CombinationFactors f = SolveCombination(c.ax, c.ay, c.bx, c.by, c.cx, c.cy);
        EXPECT_NEAR(static_cast<double>(f.Lambda), static_cast<double>(c.lambda), 1e-12);
        EXPECT_NEAR(static_cast<double>(f.Mu), static_cast<double>(c.mu), 1e-12);
    }
}

TEST(LinearCombinationFactors, SliderPositionOfAFactorIsRoundedAndKeptInRange) {
    const struct {
        long double factor;
        int position;
    } cases[] = {{-0.5L, 195}, {0, 200}, {0.26L, 203}, {-1.1L, 189}, {20, 400}, {25, 400}, {-33.3L, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.factor));
        // 0.26 lies at 202.6 and is rounded to 203. A factor of 25 would lie at 450 and is held at
        // 400, and -33.3 is held at 0.
        EXPECT_EQ(CombinationSliderPosition(c.factor), c.position);
    }
}

TEST(LinearCombinationTexts, FactorsWithOneDecimalAndThePlusOnlyBeforeANonNegativeMu) {
    // The expected texts are written with a decimal point, so the separator is set for the
    // duration of this test.
    test::ScopedDecimalSeparator point(u'.');
    const struct {
        long double lambda, mu, sx, sy;
        const char *a, *plus, *b, *x, *y;
    } cases[] = {
        {-0.5L, -0.5L, -3, -2, "-0.5", "", "-0.5", "-3.000", "-2.000"},
        {0, 0, 0, 0, "0.0", "+", "0.0", "0.000", "0.000"},
        {1.3L, 2, 9.9L, -1.5L, "1.3", "+", "2.0", "9.900", "-1.500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a);
        // A negative mu brings its own minus sign, so Plus is empty; zero counts as non-negative
        // and gets the plus. Factors have one decimal and sums three.
        const CombinationTexts t = CombinationTextsOf(c.lambda, c.mu, c.sx, c.sy);
        EXPECT_EQ(t.FactorA, QString::fromLatin1(c.a));
        EXPECT_EQ(t.Plus, QString::fromLatin1(c.plus));
        EXPECT_EQ(t.FactorB, QString::fromLatin1(c.b));
        EXPECT_EQ(t.SumX, QString::fromLatin1(c.x));
        EXPECT_EQ(t.SumY, QString::fromLatin1(c.y));
    }
}

}  // namespace
}  // namespace kv
