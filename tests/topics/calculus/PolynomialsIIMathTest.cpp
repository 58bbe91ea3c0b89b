// The polynomial through two to six points: polynomials known by hand are
// found again from points sampled on them, points sharing an x give no
// function, and the equation text follows the sign of each coefficient.
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "support/TestHooks.h"
#include "topics/calculus/PolynomialsIIMath.h"

namespace kv {
namespace {

// To find the polynomial again there must be as many sample places as coefficients, since the
// number of points decides the order of the result.
struct KnownPolynomial {
    const char* what;
    std::vector<double> coefficients;   // highest power first
    std::vector<double> xs;             // where the points are sampled
};

// Works from the highest power down by repeated multiplication. For 1, 0, -4 at x = 3 the value
// goes 1, 3, 5, which is 9 - 4.
long double Evaluate(const std::vector<double>& c, long double x) {
    long double y = 0;
    for (double ci : c) y = y * x + ci;
    return y;
}

// Keeps the order of the places, so a case can hand over its points unsorted. The coefficients 2,
// 1 at -3 and 4 give the points (-3, -5) and (4, 9).
std::vector<PolynomialPoint> Sample(const KnownPolynomial& p) {
    std::vector<PolynomialPoint> points;
    for (double x : p.xs) points.push_back({x, static_cast<double>(Evaluate(p.coefficients, x))});
    return points;
}

TEST(PolynomialsIIMath, FindsThePolynomialOfEachOrderFromItsPoints) {
    // Zero coefficients are written out, a leading one too: two points give two coefficients, so
    // the constant 7 is expected as 0 and 7.
    const KnownPolynomial cases[] = {
        {"2x + 1", {2, 1}, {-3, 4}},
        {"x^2 - 4", {1, 0, -4}, {-2, 0, 3}},
        {"x^3 - 2x", {1, 0, -2, 0}, {-2, -1, 1, 2}},
        {"x^3 - 2x, points not in order", {1, 0, -2, 0}, {5, -7, 0.5, 3}},
        {"x^4 - x^2 + 3", {1, 0, -1, 0, 3}, {-2, -1, 0, 1, 2}},
        {"0.5x^5 - x^3 + 2x - 1", {0.5, 0, -1, 0, 2, -1}, {-2, -1, 0, 1, 2, 3}},
        {"-0.25x^5 + 3x^4 - 10, wide apart", {-0.25, 3, 0, 0, 0, -10}, {-9, -4, -1, 2, 6, 10}},
        {"a constant through two points", {0, 7}, {-1, 1}},
    };
    for (const KnownPolynomial& p : cases) {
        SCOPED_TRACE(p.what);
        const InterpolatingPolynomial result = InterpolatePolynomial(Sample(p));
        ASSERT_EQ(result.Outcome, PolynomialOutcome::Solved);
        // Stops here on a wrong count, before the loop compares coefficients that do not exist.
        ASSERT_EQ(result.Count, static_cast<int>(p.coefficients.size()));
        // The result counts its coefficients from 1, the table from 0. The comparison of values
        // further down is the sharper one for high orders: at x = 11 an error in the coefficient
        // of x^5 is multiplied by 161051.
        for (std::size_t i = 0; i < p.coefficients.size(); ++i)
            EXPECT_NEAR(result.Coefficients[i + 1], p.coefficients[i], 1e-9) << "coefficient " << i + 1;
        // Between and beyond the points the values agree too.
        for (long double x : {-1.5L, 0.25L, 2.5L, 11.0L})
            EXPECT_NEAR(static_cast<double>(result.Value(x)), static_cast<double>(Evaluate(p.coefficients, x)),
                        1e-6)
                << "x = " << static_cast<double>(x);
    }
}

// Two points with one x give two equal rows of powers, so the system has no unique solution,
// whether their y agree or not.
TEST(PolynomialsIIMath, PointsSharingAnXDefineNoFunction) {
    const struct {
        const char* what;
        std::vector<PolynomialPoint> points;
    } cases[] = {
        {"two points above one another", {{3, 1}, {3, -2}}},
        {"the same point twice", {{1, 1}, {1, 1}}},
        {"the first and the last of six", {{-4, 0}, {-1, 2}, {0, 1}, {2, 5}, {3, 0}, {-4, 6}}},
        {"two in the middle of four", {{-2, 1}, {0.5, 0}, {0.5, 3}, {4, 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const InterpolatingPolynomial result = InterpolatePolynomial(c.points);
        EXPECT_EQ(result.Outcome, PolynomialOutcome::Singular);
        // The solver reports through this global flag as well, and it has to agree with the
        // outcome in the result.
        EXPECT_EQ(LinSysSingular, 1);
    }
    // A solved system clears the flag again.
    EXPECT_EQ(InterpolatePolynomial(std::vector<PolynomialPoint>{{0, 0}, {1, 1}}).Outcome, PolynomialOutcome::Solved);
    // Without the reset, a later solution would still be taken for singular.
    EXPECT_EQ(LinSysSingular, 0);
}

// The limits on both sides of the two to six points allowed. The seven have different x, so their
// number is the sole reason for the outcome.
TEST(PolynomialsIIMath, BuildsNoSystemForOneOrMoreThanSixPoints) {
    const std::vector<PolynomialPoint> one{{1, 2}};
    const std::vector<PolynomialPoint> seven{{-3, 0}, {-2, 1}, {-1, 0}, {0, 1}, {1, 0}, {2, 1}, {3, 0}};
    for (const auto* points : {&one, &seven}) {
        const InterpolatingPolynomial result = InterpolatePolynomial(*points);
        EXPECT_EQ(result.Outcome, PolynomialOutcome::NoSystem) << points->size();
        EXPECT_EQ(result.Count, 0);
    }
}

TEST(PolynomialsIIMath, TheSystemHoldsThePowersOfEachPoint) {
    // Zeroed here, so the check at the end can tell whether the builder wrote past the three
    // columns.
    TLinSysMatrix A{};
    TLinSysVector B{};
    const std::vector<PolynomialPoint> points{{2, 5}, {-3, 1}, {0.5, -4}};
    BuildInterpolationSystem(points, A, B);
    // Row i holds the powers of the x of point i, falling to 1: -3 gives 9, -3, 1. The matrix and
    // the vector count from 1, this table and the points from 0.
    const double rows[3][3] = {{4, 2, 1}, {9, -3, 1}, {0.25, 0.5, 1}};
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(A[i][j], rows[i - 1][j - 1]) << i << ", " << j;
        EXPECT_EQ(B[i], points[static_cast<std::size_t>(i - 1)].y) << i;
    }
    EXPECT_EQ(A[1][4], 0);   // nothing beyond the points' columns
}

// Makes a result without the solver, so the text can be tested with exact coefficients, residues
// included. It moves them to the places from 1 on, highest power first.
InterpolatingPolynomial WithCoefficients(std::vector<double> c) {
    InterpolatingPolynomial p;
    p.Outcome = PolynomialOutcome::Solved;
    p.Count = static_cast<int>(c.size());
    for (std::size_t i = 0; i < c.size(); ++i) p.Coefficients[i + 1] = c[i];
    return p;
}

// Factors of 1 and terms of 0 are written out, and the last two terms stand without a power.
// Numbers are rounded to five places, so -2/3 becomes -0.66667, and the sign that joins a term is
// that of the rounded number.
TEST(PolynomialsIIMath, TheEquationTextJoinsTheTermsByTheirSigns) {
    const struct {
        const char* what;
        std::vector<double> coefficients;
        const char* point;   // the text with a decimal point
        const char* comma;   // the text with a decimal comma
    } cases[] = {
        {"a line", {2, -1.5}, "2*X-1.5", "2*X-1,5"},
        {"a line with a positive constant", {-0.5, 3}, "-0.5*X+3", "-0,5*X+3"},
        {"x^3 - 2x", {1, 0, -2, 0}, "1*X^3+0*X^2-2*X+0", "1*X^3+0*X^2-2*X+0"},
        {"six points, a negative constant last",
         {0.125, -1, 0, 2.25, 1, -7},
         "0.125*X^5-1*X^4+0*X^3+2.25*X^2+1*X-7",
         "0,125*X^5-1*X^4+0*X^3+2,25*X^2+1*X-7"},
        {"results cut to five decimals", {1.0 / 3, -2.0 / 3, 0}, "0.33333*X^2-0.66667*X+0", "0,33333*X^2-0,66667*X+0"},
        // A coefficient a hair below zero is written 0 and still joined by "+".
        {"rounding residues", {1, -1e-15, -2, -3e-14}, "1*X^3+0*X^2-2*X+0", "1*X^3+0*X^2-2*X+0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const InterpolatingPolynomial p = WithCoefficients(c.coefficients);
        {
            // The inner blocks end one separator before the next begins, so neither text is made
            // under the setting of the other.
            test::ScopedDecimalSeparator separator(u'.');
            EXPECT_EQ(PolynomialText(p), QString::fromLatin1(c.point));
        }
        {
            test::ScopedDecimalSeparator separator(u',');
            EXPECT_EQ(PolynomialText(p), QString::fromLatin1(c.comma));
        }
    }
}

}  // namespace
}  // namespace kv
