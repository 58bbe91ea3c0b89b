// "Polynomials I" without its window: the polynomial from its conditions
// (expected coefficients solved by hand or with exact fractions) and the
// zeros, extrema and inflection points of the scan (expected places from
// the roots of f, f' and f'' computed independently, to five decimals).
#include <gtest/gtest.h>

#include "core/numeric/LinearSolvers.h"
#include "topics/algebra/PolynomialsIAnalysis.h"

// Two table-driven tests each cover one half of the calculation, and a smaller test sits beside
// each. Condition rows go into SolvePolynomialConditions, which must return the coefficients as
// numbers, as lettered lines and as one function text. AnalysePolynomial is then fed coefficients
// written out in the table, not the solver's output, so a failure in one half does not show up in
// the other. Results are mostly compared as finished text, which makes rounding, blanks and signs
// part of what is checked.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

using K = PolyConditionKind;

// Conditions stand in row order as kind, position and value, and an order n uses the first n + 1
// of the six. A singular case expects an empty function text and no coefficient lines.
struct ConditionCase {
    const char* name;
    int order;
    std::array<PolyCondition, 6> conditions;
    bool singular;
    const char* function;
    QStringList coefficients;
};

// Each used row gives one linear equation in the coefficients. For f(0) = 1 and f(2) = 5 at order
// 1 the rows are [0, 1] = 1 and [2, 1] = 5, so b = 1 and a = (5 - 1) / 2 = 2.
TEST(PolynomialConditions, SolveTheSystemTheConditionsMake) {
    // A Coefficient row fixes the coefficient that has the row's own place, counted from the
    // highest power. In the order 2 case, f(0) = 1 gives c = 1, row 2 gives b = -4, and f(1) = 0
    // leaves a = 4 - 1 = 3. Its fourth row, f(0) = 99, would contradict the first if it were used.
    const ConditionCase cases[] = {
        {"order 1 through two points", 1, {{{K::Value, 0, 1}, {K::Value, 2, 5}}}, false, "2*X+1", {"a = 2", "b = 1"}},
        {"order 1 with a slope: its row is [1, 0] wherever it stands", 1, {{{K::Value, 1, 5}, {K::Slope, 0, 3}}}, false,
         "3*X+2", {"a = 3", "b = 2"}},
        // 1/2, -17/6, 13/3, 0 by exact elimination.
        {"the first example", 3,
         {{{K::Value, 3, 1}, {K::Value, 4, 4}, {K::Value, 1, 2}, {K::Value, 0, 0}}}, false,
         "0.5*X^3-2.83333*X^2+4.33333*X+0", {"a = 0.5", "b = -2.83333", "c = 4.33333", "d = 0"}},
        // -2/71, -85/1136, 87/284, 823/1136, 1347/568.
        {"the second example", 4,
         {{{K::Curvature, -4, -3}, {K::Slope, -1, 0}, {K::Value, 3, 3}, {K::Value, -1, 2}, {K::Slope, 1, 1}}}, false,
         "-0.02817*X^4-0.07482*X^3+0.30634*X^2+0.72447*X+2.37148",
         {"a = -0.02817", "b = -0.07482", "c = 0.30634", "d = 0.72447", "e = 2.37148"}},
        // 2/15, 0, -4/3, 0, 11/5, 1 through six points; the zero terms stay.
        {"order 5 through six points", 5,
         {{{K::Value, -2, 3}, {K::Value, -1, 0}, {K::Value, 0, 1}, {K::Value, 1, 2}, {K::Value, 2, -1}, {K::Value, 3, 4}}},
         false, "0.13333*X^5+0*X^4-1.33333*X^3+0*X^2+2.2*X+1",
         {"a = 0.13333", "b = 0", "c = -1.33333", "d = 0", "e = 2.2", "f = 1"}},
        // x^5 + x - 3 and -x^5 - x + 3, fixed by their coefficients and slopes.
        {"a negative constant after a positive x term", 5,
         {{{K::Coefficient, 1, 1}, {K::Coefficient, 1, 0}, {K::Coefficient, 1, 0}, {K::Coefficient, 1, 0},
           {K::Slope, 0, 1}, {K::Value, 0, -3}}},
         false, "1*X^5+0*X^4+0*X^3+0*X^2+1*X-3", {"a = 1", "b = 0", "c = 0", "d = 0", "e = 1", "f = -3"}},
        {"a slope in the first row of order 5: [5x^4, 4x^3, 3x^2, 2x, 1, 0]", 5,
         {{{K::Slope, 1, -6}, {K::Coefficient, 1, 0}, {K::Coefficient, 1, 0}, {K::Coefficient, 1, 0},
           {K::Slope, 0, -1}, {K::Value, 0, 3}}},
         false, "-1*X^5+0*X^4+0*X^3+0*X^2-1*X+3", {"a = -1", "b = 0", "c = 0", "d = 0", "e = -1", "f = 3"}},
        // a = 2 whatever the others; f(0) = 1, f'(0) = 0, f(1) = 0: 2x^3 - 3x^2 + 1.
        {"a(n) in the first row fixes a", 3,
         {{{K::Coefficient, 1, 2}, {K::Value, 0, 1}, {K::Slope, 0, 0}, {K::Value, 1, 0}}}, false, "2*X^3-3*X^2+0*X+1",
         {"a = 2", "b = -3", "c = 0", "d = 1"}},
        // 3x^2 - 4x + 1 with b fixed in row 2; rows beyond the order play no part.
        {"a(n) in the second row fixes b; hidden rows are not used", 2,
         {{{K::Value, 0, 1}, {K::Coefficient, 1, -4}, {K::Value, 1, 0}, {K::Value, 0, 99}, {K::Value, 0, 7},
           {K::Value, 0, 5}}},
         false, "3*X^2-4*X+1", {"a = 3", "b = -4", "c = 1"}},
        {"two values at one position", 3,
         {{{K::Value, 1, 1}, {K::Value, 1, 2}, {K::Value, 2, 0}, {K::Value, 3, 0}}}, true, "", {}},
        {"a curvature for a straight line", 1, {{{K::Curvature, 1, 1}, {K::Value, 0, 0}}}, true, "", {}},
    };
    for (const ConditionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PolyConditionsSolution s = SolvePolynomialConditions(c.order, c.conditions);
        EXPECT_EQ(s.Singular, c.singular);
        // The solver's flag lives outside the returned solution, so both must tell the same story
        // after every call.
        EXPECT_EQ(LinSysSingular != 0, c.singular);
        // The count follows from the order alone: it is 4 for order 3 even when the system has no
        // unique solution.
        EXPECT_EQ(s.Count, c.order + 1);
        EXPECT_EQ(s.Function, QString::fromLatin1(c.function));
        EXPECT_EQ(s.CoefficientLines, c.coefficients);
        // A failed elimination must leave no partial numbers behind, so all six coefficients have
        // to be zero.
        if (c.singular) {
            EXPECT_EQ(s.Coefficients, (std::array<long double, 6>{}));
        }
    }
}

// The second argument says how many leading entries count: with 4, the first entry belongs to X^3
// and the last two of the six are ignored. A plus is inserted before a term that is not negative,
// while a negative number brings its own minus.
TEST(PolynomialConditions, TheFunctionTextKeepsZeroTermsAndTheSignsOfTheNumbers) {
    EXPECT_EQ(PolynomialFunctionText({1, 0, -2, 4, 0, 0}, 4), QStringLiteral("1*X^3+0*X^2-2*X+4"));
    EXPECT_EQ(PolynomialFunctionText({-1.5L, 0, 0, 0, 0, 0}, 2), QStringLiteral("-1.5*X+0"));
}

// Coefficients run from the highest power down and count is the degree plus one. An empty extrema
// list means no line at all, whereas missing zeros or inflection points are announced by a line of
// their own.
struct AnalysisCase {
    const char* name;
    std::array<long double, 6> coefficients;
    int count;
    long double from, to;
    int accuracy;
    QStringList zeros, extrema, inflections;
};

// Whole numbers appear bare and others with five decimals, trailing zeros included, as in 0.88630.
// The two cases for x + 1 also bound the step h at accuracy 0: the zero lies 0.05 after the start
// when missed and 0.15 after it when found, so h is between those two.
TEST(PolynomialAnalysis, ListsZerosExtremaAndInflectionPoints) {
    const QString noZeros = QString::fromUtf16(kPolyNoZerosLine);
    const QString noInflections = QString::fromUtf16(kPolyNoInflectionsLine);
    const AnalysisCase cases[] = {
        {"x^2 - 1", {1, 0, -1}, 3, -5, 5, 0, {"   ( -1 / 0 )", "   ( 1 / 0 )"}, {"   Min  ( 0 / -1 )"}, {noInflections}},
        // Roots of f, f', f'' of 1/2 x^3 - 17/6 x^2 + 13/3 x.
        {"the first example", {0.5L, -17.0L / 6, 13.0L / 3, 0}, 4, -5, 5, 0, {"   ( 0 / 0 )"},
         {"   Max  ( 1.06487 / 2.00534 )", "   Min  ( 2.71291 / 0.88630 )"}, {"   ( 1.88889 / 1.44582 )"}},
        {"the second example",
         {-2.0L / 71, -85.0L / 1136, 87.0L / 284, 823.0L / 1136, 1347.0L / 568}, 5, -5, 5, 0,
         {"   ( -4.64532 / 0 )", "   ( 3.73003 / 0 )"},
         {"   Max  ( -3.07985 / 2.69739 )", "   Min  ( -1 / 2 )", "   Max  ( 2.08766 / 4.00318 )"},
         {"   ( -2.16522 / 2.37941 )", "   ( 0.83710 / 3.13487 )"}},
        {"order 5 through six points", {2.0L / 15, 0, -4.0L / 3, 0, 2.2L, 1}, 6, -5, 5, 1,
         {"   ( -2.88642 / 0 )", "   ( -1 / 0 )", "   ( -0.55492 / 0 )", "   ( 1.72173 / 0 )", "   ( 2.71961 / 0 )"},
         {"   Max  ( -2.32109 / 3.58411 )", "   Min  ( -0.78264 / -0.12178 )", "   Max  ( 0.78264 / 2.12178 )",
          "   Min  ( 2.32109 / -1.58411 )"},
         {"   ( -1.73205 / 2.03923 )", "   ( 0 / 1 )", "   ( 1.73205 / -0.03923 )"}},
        // The interval [x1, x1 + h] is never searched: the zero at -1 is missed
        // from -1.05 and found from -1.15.
        {"a zero in the first step is missed", {1, 1}, 2, -1.05L, 0, 0, {noZeros}, {}, {noInflections}},
        {"the same zero one step further in", {1, 1}, 2, -1.15L, 0, 0, {"   ( -1 / 0 )"}, {}, {noInflections}},
        {"a steep zero is not listed", {20000, -1}, 2, -5, 5, 0, {noZeros}, {}, {noInflections}},
        // x^3 has a saddle at 0: no extremum, and its inflection point.
        {"a saddle is no extremum", {1, 0, 0, 0}, 4, -2, 2, 0, {"   ( 0 / 0 )"}, {}, {"   ( 0 / 0 )"}},
        {"an empty range", {1, 0, -1}, 3, 5, -5, 0, {noZeros}, {}, {noInflections}},
    };
    for (const AnalysisCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new input for each case keeps settings from one row out of the next.
        PolyAnalysisInput in;
        in.Coefficients = c.coefficients;
        in.Count = c.count;
        in.From = c.from;
        in.To = c.to;
        in.Accuracy = c.accuracy;
        const PolyAnalysisOutcome out = AnalysePolynomial(in);
        EXPECT_EQ(out.Zeros, c.zeros);
        EXPECT_EQ(out.Extrema, c.extrema);
        EXPECT_EQ(out.Inflections, c.inflections);
        // No stop callback was passed, so the scan has to run to its end.
        EXPECT_FALSE(out.Aborted);
    }
}

TEST(PolynomialAnalysis, HandsThePointsOverAsNumberTextsAndStopsOnRequest) {
    PolyAnalysisInput in;
    in.Coefficients = {1, 0, -1};
    in.Count = 3;
    const PolyAnalysisOutcome out = AnalysePolynomial(in);
    // Fatal on purpose, because the elements are indexed right below.
    ASSERT_EQ(out.Lists[kPolyZerosX].size(), 2);
    EXPECT_NEAR(out.Lists[kPolyZerosX][0].toDouble(), -1, 1e-9);
    // The ordinates of zeros are handed over as the plain text 0, so they can be compared exactly,
    // unlike the positions the scan approximates.
    EXPECT_EQ(out.Lists[kPolyZerosY], (QStringList{"0", "0"}));
    ASSERT_EQ(out.Lists[kPolyMinimaX].size(), 1);
    EXPECT_NEAR(out.Lists[kPolyMinimaY][0].toDouble(), -1, 1e-9);
    EXPECT_TRUE(out.Lists[kPolyMaximaX].isEmpty());
    // Position and value are matched by index, so the two lists must have equal length.
    EXPECT_EQ(out.Lists[kPolyExtremaX].size(), out.Lists[kPolyExtremaY].size());
    EXPECT_GE(out.Lists[kPolyExtremaX].size(), 1);
    EXPECT_TRUE(out.Lists[kPolyInflectionX].isEmpty());

    // A scan over the whole range the edits hold, stopped at its first poll.
    in.From = -99999;
    in.To = 99999;
    in.Accuracy = 3;
    int polls = 0;
    // The callback answers yes on its first call. A count that stays at 1 shows that no later pass
    // asks again or carries on after the stop.
    const PolyAnalysisOutcome stopped = AnalysePolynomial(in, [&polls] { return ++polls >= 1; });
    EXPECT_TRUE(stopped.Aborted);
    EXPECT_EQ(polls, 1);
}

}  // namespace
}  // namespace kv
