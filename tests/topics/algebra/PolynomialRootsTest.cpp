// Roots of the equations of 2nd to 4th degree against reference roots found
// by hand (factored polynomials) or by an independent complex iteration, the
// list rows and the polynomial text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/base/Error.h"
#include "support/TestHooks.h"
#include "topics/algebra/PolynomialRoots.h"

namespace kv {
namespace {

// Solves equations of degree two to four and compares the roots, the formatted list rows and the
// polynomial text with known results. Coefficients are given from x^4 down to the constant, and
// leading zeros lower the degree. The reference table is compared after sorting, so it tests
// values and multiplicities, while the row test fixes the order in which the solver lists its
// roots. A root counts as real when its imaginary part is exactly 0; complex roots must come as
// neighbouring conjugates.
struct ReferenceEquation {
    const char* name;
    std::array<double, 5> coefficients;   // a .. e
    int degree;
    std::vector<double> real;             // ascending, a multiple root repeated
    std::vector<std::array<double, 2>> complex;   // (re, im > 0) of each pair, by ascending re
    // Looser for multiple roots, which react strongly to rounding: an error of 1e-16 in a
    // coefficient can move a triple root by about its cube root, 5e-6.
    double tolerance;
};

// The rows off the grid have roots such as 0.1 that no binary fraction represents exactly. For
// example (x - 0.1)^2 (x - 5) = x^3 - 5.2x^2 + 1.01x - 0.05 is stored with rounded coefficients,
// so its double root is only nearly double. It must still be reported as two real roots and not as
// a complex pair.
const ReferenceEquation kReference[] = {
    {"quadratic double root", {0, 0, 1, -2, 1}, 2, {1, 1}, {}, 1e-12},
    {"quadratic complex pair", {0, 0, 1, 0, 1}, 2, {}, {{0, 1}}, 1e-12},
    {"quadratic double root off the binary grid", {0, 0, 1, -0.6, 0.09}, 2, {0.3, 0.3}, {}, 1e-9},
    {"quadratic with leading 2", {0, 0, 2, -3, -2}, 2, {-0.5, 2}, {}, 1e-12},
    {"quadratic negative leading", {0, 0, -1, 0, 4}, 2, {-2, 2}, {}, 1e-12},
    {"cubic x^3 - 1", {0, 1, 0, 0, -1}, 3, {1}, {{-0.5, 0.8660254037844386}}, 1e-9},
    {"cubic triple root", {0, 1, -3, 3, -1}, 3, {1, 1, 1}, {}, 1e-6},
    {"cubic triple root off the grid", {0, 1, -0.3, 0.03, -0.001}, 3, {0.1, 0.1, 0.1}, {}, 1e-5},
    {"cubic double and simple root", {0, 1, -5.2, 1.01, -0.05}, 3, {0.1, 0.1, 5}, {}, 1e-7},
    {"cubic three simple roots", {0, 2, -4, -22, 24}, 3, {-3, 1, 4}, {}, 1e-9},
    {"cubic with constant 0", {0, 1, -1, -4, 0}, 3, {-1.5615528128, 0, 2.5615528128}, {}, 1e-9},
    {"cubic of the third example", {0, -0.3, 0.5, 1, 2}, 3, {3.2934181208}, {{-0.8133757271, 1.1673299920}}, 1e-8},
    {"quartic biquadratic", {1, 0, -5, 0, 4}, 4, {-2, -1, 1, 2}, {}, 1e-9},
    {"quartic two double roots", {1, 0, -2, 0, 1}, 4, {-1, -1, 1, 1}, {}, 1e-9},
    {"quartic two double roots shifted", {1, -6, 13, -12, 4}, 4, {1, 1, 2, 2}, {}, 1e-9},
    {"quartic double roots off the grid", {1, -0.8, 0.22, -0.024, 0.0009}, 4, {0.1, 0.1, 0.3, 0.3}, {}, 1e-7},
    {"quartic triple root", {1, -1, -3, 5, -2}, 4, {-2, 1, 1, 1}, {}, 1e-5},
    {"quartic triple root off the grid", {1, 0.1, -0.63, 0.243, -0.027}, 4, {-1, 0.3, 0.3, 0.3}, {}, 1e-5},
    {"quartic two real and a pair", {1, -3, 3, -3, 2}, 4, {1, 2}, {{0, 1}}, 1e-9},
    {"quartic without real roots", {1, 0, 0, 0, 1}, 4, {}, {{-0.7071067812, 0.7071067812}, {0.7071067812, 0.7071067812}}, 1e-9},
    {"quartic resolvent quadratic branch", {1, 0, 1, 0, 1}, 4, {}, {{-0.5, 0.8660254038}, {0.5, 0.8660254038}}, 1e-9},
    {"quartic of the first example", {0.05, -0.3, 0.4, 4, 2}, 4, {-2.3068536838, -0.5424852107},
     {{4.4246694472, 3.5193226306}}, 1e-8},
    {"quartic of the second example", {0.05, -0.5, 0.4, 5, 1}, 4, {-2.4148771143, -0.2042048864},
     {{6.3095410003, 0.8642761081}}, 1e-8},
};

TEST(PolynomialRoots, MatchReferenceRoots) {
    for (const ReferenceEquation& eq : kReference) {
        SCOPED_TRACE(eq.name);
        const PolynomialSolution s = SolvePolynomialEquation(eq.coefficients);
        EXPECT_EQ(s.Degree, eq.degree);
        // Multiple roots are listed as often as they occur, so the number of roots equals the
        // degree.
        ASSERT_EQ(s.Roots.size(), static_cast<std::size_t>(eq.degree));
        std::vector<double> real;
        std::vector<std::array<double, 2>> pairs;
        for (std::size_t i = 0; i < s.Roots.size(); ++i) {
            const PolynomialRoot& r = s.Roots[i];
            // Checked first, because a NaN would make the sorting below meaningless.
            ASSERT_TRUE(std::isfinite(static_cast<double>(r.Re)) && std::isfinite(static_cast<double>(r.Im)));
            // The comparison is exact: a real root with a tiny imaginary rest would be treated as
            // half of a pair and fail.
            if (r.Im == 0) {
                real.push_back(static_cast<double>(r.Re));
            } else {
                // A pair is listed as two neighbours: +im first, then its conjugate.
                ASSERT_GT(r.Im, 0);
                // Guards the access to the next root; a pair whose second half is absent stops the
                // test here.
                ASSERT_LT(i + 1, s.Roots.size());
                EXPECT_EQ(s.Roots[i + 1].Re, r.Re);
                EXPECT_EQ(s.Roots[i + 1].Im, -r.Im);
                pairs.push_back({static_cast<double>(r.Re), static_cast<double>(r.Im)});
                // Skips the conjugate, which has just been checked, so each pair is stored once.
                ++i;
            }
        }
        // The solver's order depends on the method used, while the references are ascending. Pairs
        // are sorted by real part, then by imaginary part.
        std::sort(real.begin(), real.end());
        std::sort(pairs.begin(), pairs.end());
        // The lengths must agree before the loop uses one index for both lists.
        ASSERT_EQ(real.size(), eq.real.size());
        for (std::size_t i = 0; i < real.size(); ++i) EXPECT_NEAR(real[i], eq.real[i], eq.tolerance) << i;
        ASSERT_EQ(pairs.size(), eq.complex.size());
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            EXPECT_NEAR(pairs[i][0], eq.complex[i][0], eq.tolerance);
            EXPECT_NEAR(pairs[i][1], eq.complex[i][1], eq.tolerance);
        }
    }
}

// The linear equation 3x + 1 = 0 reports degree 0, not 1, and has no roots, so degree 0 stands for
// "nothing to solve" here.
TEST(PolynomialRoots, LeadingZerosLowerTheDegreeAndNothingBelowTwoIsSolved) {
    EXPECT_EQ(EquationDegree({0, 0, 0, 3, 1}), 0);
    EXPECT_EQ(EquationDegree({0, 0, 0, 0, 0}), 0);
    const PolynomialSolution linear = SolvePolynomialEquation({0, 0, 0, 3, 1});
    EXPECT_EQ(linear.Degree, 0);
    EXPECT_TRUE(linear.Roots.empty());
}

// No sorting here: the rows keep the solver's order. Whole numbers appear without decimals, others
// with five places, as in "-0.50000". For x^3 - x^2 - 4x the root 0 is split off first, then x^2 -
// x - 4 gives (1 + sqrt(17)) / 2 = 2.56155 and -1.56155.
TEST(PolynomialRoots, ListRowsInTheOrderTheMethodsFindThem) {
    struct Case {
        const char* name;
        std::array<double, 5> coefficients;
        QStringList rows;
    };
    const Case cases[] = {
        {"double root as integers", {0, 0, 1, -2, 1}, {"X1 :=  1", "X2 :=  1"}},
        {"complex pair", {0, 0, 1, 0, 1}, {"X1 :=  0  + j 1", "X2 :=  0  - j 1"}},
        {"bisection root first", {0, 1, 0, 0, -1},
         {"X1 :=  1", "X2 :=  -0.50000  + j 0.86603", "X3 :=  -0.50000  - j 0.86603"}},
        {"constant 0 gives the root 0 first", {0, 1, -1, -4, 0},
         {"X1 :=  0", "X2 :=  2.56155", "X3 :=  -1.56155"}},
        {"second factor first", {1, 0, -5, 0, 4}, {"X1 :=  1", "X2 :=  -1", "X3 :=  2", "X4 :=  -2"}},
        {"nothing to solve", {0, 0, 0, 1, 1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EquationRootRows(SolvePolynomialEquation(c.coefficients)), c.rows);
    }
}

// The texts run from x^4 to the constant and may be padded with blanks, as the fields deliver
// them. A coefficient of 1 is written out, giving "1*X^3", and five zeros give an empty text.
TEST(PolynomialRoots, PolynomialTextLeavesOutZeroTermsAndTrailingZeros) {
    struct Case {
        std::array<QString, 5> texts;
        QString polynomial;
    };
    const Case cases[] = {
        {{"0", "1", "0", "-4", "0"}, "1*X^3-4*X"},
        {{"     0.000", "     0.000", "     0.000", "     0.000", "     0.000"}, ""},
        {{"     0.050", "    -0.300", "     0.400", "     4.000", "     2.000"}, "0.05*X^4-0.3*X^3+0.4*X^2+4*X+2"},
        {{"0", "0", "1", "0", "-4"}, "1*X^2-4"},
        {{"2", "0", "0", "0", "0"}, "2*X^4"},
        {{"-1.500", "0", "0", "0", "7"}, "-1.5*X^4+7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.polynomial.toStdString());
        EXPECT_EQ(EquationPolynomialText(c.texts), c.polynomial);
    }
    // Set after the loop because the cases above use the point. With the comma, both the reading
    // and the output follow it: "1,50" becomes "1,5*X^2".
    test::ScopedDecimalSeparator comma(',');
    EXPECT_EQ(EquationPolynomialText({"0", "0", "1,50", "0", "-0,250"}), "1,5*X^2-0,25");
    // A text that is no number raises an error instead of being left out like a zero.
    EXPECT_THROW(EquationPolynomialText({"0", "x", "1", "0", "0"}), ConvertError);
}

}  // namespace
}  // namespace kv
