// Newton interpolation without its window: the polynomial through the data
// pairs against exact fractions, the term texts and their wrapping, and the
// analysis of the polynomial against the roots of it and its derivatives
// (computed once with exact fractions and a numerical library).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "topics/algebra/NewtonInterpolation.h"

namespace kv {
namespace {

// Tables of data pairs go through InterpolateNewton and are compared with known coefficients, term
// texts and display rows. The coefficients are the link between the parts: NewtonPolynomialValue
// puts the pairs back into them, and Through hands them to AnalyseInterpolation, which scans a
// range for zeros, extrema and inflection points. The term texts take a separate path through the
// two functions that join and wrap them. No window or shared state is involved, so the tests can
// run in any order.
struct InterpolationCase {
    const char* name;
    std::vector<long double> x, y;
    NewtonStatus status;
    // The highest power comes first and unused powers stay 0: {0, 0, 0, -2/7, -1/7, 31/7} is
    // -2/7*x^2 - 1/7*x + 31/7, which at x = -5 gives (-50 + 5 + 31) / 7 = -2, the y of that pair.
    NewtonCoefficientArray coefficients;   // c5 .. c0
    // One term for each pair, zero terms included: three pairs on a line still give "0*X^2" in
    // front. Dropping such terms is left to the text functions.
    QStringList terms;
};

TEST(NewtonInterpolation, ThePolynomialThroughThePairs) {
    const InterpolationCase cases[] = {
        {"three pairs", {-5, 2, 1}, {-2, 3, 4}, NewtonStatus::Polynomial, {0, 0, 0, -2.0L / 7, -1.0L / 7, 31.0L / 7},
         {"-0.28571*X^2", "-0.14286*X", "+4.42857"}},
        {"four pairs", {-1, 2, 4, -0.6L}, {-1, 3, 2, -0.5L}, NewtonStatus::Polynomial,
         {0, 0, -311.0L / 3588, 399.0L / 5980, 6847.0L / 4485, 558.0L / 1495},
         {"-0.08668*X^3", "+0.06672*X^2", "+1.52664*X", "+0.37324"}},
        {"six pairs", {-2, -1, 0, 1, 2, 3}, {3, -1, 2, 0.5L, -3, 1}, NewtonStatus::Polynomial,
         {-7.0L / 120, 7.0L / 12, -11.0L / 24, -17.0L / 6, 19.0L / 15, 2},
         {"-0.05833*X^5", "+0.58333*X^4", "-0.45833*X^3", "-2.83333*X^2", "+1.26667*X", "+2"}},
        {"pairs on a line", {0, 1, 2}, {1, 2, 3}, NewtonStatus::Polynomial, {0, 0, 0, 0, 1, 1}, {"0*X^2", "+1*X", "+1"}},
        {"two pairs", {1, 3}, {2, -4}, NewtonStatus::Polynomial, {0, 0, 0, 0, -3, 5}, {"-3*X", "+5"}},
        {"two pairs on the x axis", {1, 3}, {0, 0}, NewtonStatus::OnAxis, {}, {"0*X", "+0"}},
        {"three pairs on the x axis", {1, 3, 4}, {0, 0, 0}, NewtonStatus::OnAxis, {}, {"0*X^2", "+0*X", "+0"}},
        {"first and last x equal", {1, 2, 1}, {2, 3, 5}, NewtonStatus::NoResult, {}, {}},
        {"neighbours with equal x", {-1, 4, 4, 2}, {0, 1, 2, 3}, NewtonStatus::NoResult, {}, {}},
    };
    for (const InterpolationCase& c : cases) {
        SCOPED_TRACE(c.name);
        const NewtonPolynomial p = InterpolateNewton(c.x, c.y);
        EXPECT_EQ(p.Status, c.status);
        // Equal x with different y, such as (1, 2) and (1, 5), admit no polynomial, so the checks
        // below cannot hold for these rows. OnAxis rows do go on: their empty initialiser means
        // six zeros, and the zero polynomial meets their pairs.
        if (c.status == NewtonStatus::NoResult) continue;
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_NEAR(static_cast<double>(p.Coefficients[i]), static_cast<double>(c.coefficients[i]), 1e-12) << i;
        EXPECT_EQ(p.Terms, c.terms);
        // The polynomial meets every pair.
        for (std::size_t k = 0; k < c.x.size(); ++k)
            EXPECT_NEAR(static_cast<double>(NewtonPolynomialValue(p.Coefficients, c.x[k])), static_cast<double>(c.y[k]),
                        1e-12);
    }
}

TEST(NewtonInterpolation, TheTextDropsZeroTermsAndTheMemoWrapsAtItsWidth) {
    // The graph caption keeps the leading "+" left by a dropped leading term;
    // the memo's first line does not.
    EXPECT_EQ(NewtonPolynomialTextOf({"0*X^2", "+1*X", "+1"}), QStringLiteral("+1*X+1"));
    const auto wide = [](const QString&) { return true; };
    EXPECT_EQ(WrapNewtonTerms({"0*X^2", "+1*X", "+1"}, wide), QStringList{QStringLiteral("1*X+1")});
    EXPECT_EQ(WrapNewtonTerms({"-3*X", "+5"}, wide), QStringList{QStringLiteral("-3*X+5")});
    const QStringList six = {"-0.05833*X^5", "+0.58333*X^4", "-0.45833*X^3", "-2.83333*X^2", "+1.26667*X", "+2"};
    EXPECT_EQ(NewtonPolynomialTextOf(six), QStringLiteral("-0.05833*X^5+0.58333*X^4-0.45833*X^3-2.83333*X^2+1.26667*X+2"));
    // The predicate decides whether a candidate line fits. Two terms of 12 characters make 24 and
    // pass; a third would make 36, so it starts the next line. Continuation lines keep their
    // leading "+".
    const auto narrow = [](const QString& text) { return text.size() <= 26; };
    EXPECT_EQ(WrapNewtonTerms(six, narrow),
              (QStringList{"-0.05833*X^5+0.58333*X^4", "-0.45833*X^3-2.83333*X^2", "+1.26667*X+2"}));
    // A single term too wide for the memo still makes one line.
    EXPECT_EQ(WrapNewtonTerms({"+2"}, [](const QString&) { return false; }), QStringList{QStringLiteral("2")});
}

struct AnalysisCase {
    const char* name;
    std::vector<long double> x, y;
    long double from, to;
    int accuracy;
    QStringList zeros, extrema, inflections;
};

// EXPECT_EQ is used because ASSERT_EQ would need a function returning void. After a wrong status
// the coefficients are still returned, so follow-up failures in the analysis may stem from here.
NewtonCoefficientArray Through(const std::vector<long double>& x, const std::vector<long double>& y) {
    const NewtonPolynomial p = InterpolateNewton(x, y);
    EXPECT_EQ(p.Status, NewtonStatus::Polynomial);
    return p.Coefficients;
}

TEST(NewtonInterpolation, TheAnalysisFindsZerosExtremaAndInflectionPoints) {
    const AnalysisCase cases[] = {
        {"three pairs", {-5, 2, 1}, {-2, 3, 4}, -10, 10, 0,
         {"   ( -4.19493 / 0 )", "   ( 3.69493 / 0 )"},
         {"   Max  ( -0.25000 / 4.44643 )"},
         {"None inflection points were found "}},
        {"four pairs", {-1, 2, 4, -0.6L}, {-1, 3, 2, -0.5L}, -10, 10, 0,
         {"   ( -3.68864 / 0 )", "   ( -0.24804 / 0 )", "   ( 4.70645 / 0 )"},
         {"   Min  ( -2.17996 / -1.73975 )", "   Max  ( 2.69315 / 3.27554 )"},
         {"   ( 0.25659 / 0.76790 )"}},
        {"six pairs, very fine", {-2, -1, 0, 1, 2, 3}, {3, -1, 2, 0.5L, -3, 1}, -10, 10, 3,
         {"   ( -1.75108 / 0 )", "   ( -0.70869 / 0 )", "   ( 1.12894 / 0 )", "   ( 2.90418 / 0 )",
          "   ( 8.42665 / 0 )"},
         {"   Min  ( -1.32763 / -1.55028 )", "   Max  ( 0.21623 / 2.13803 )", "   Min  ( 2.18364 / -3.14964 )",
          "   Max  ( 6.92775 / 135.20475 )"},
         {"   ( -0.69377 / 0.05505 )", "   ( 1.29736 / -0.68824 )", "   ( 5.39641 / 82.03498 )"}},
        // The piece [From, From + h] is never searched ...
        {"a zero in the first step", {-9.95L, 0}, {0, 5}, -10, 10, 0,
         {"None zeros were found "}, {"None extrema were found "}, {"None inflection points were found "}},
        // ... and is found once From is lowered by h.
        {"the range lowered by a step", {-9.95L, 0}, {0, 5}, -10.1L, 10, 0,
         {"   ( -9.95000 / 0 )"}, {"None extrema were found "}, {"None inflection points were found "}},
        // A crossing with a slope of 20000 is a pole, not a zero.
        {"a steep crossing", {1, 1.001L}, {0, 20}, -10, 10, 0,
         {" Pole : 1"}, {"None extrema were found "}, {"None inflection points were found "}},
        // x^3: the saddle point is no extremum.
        {"a saddle point", {-1, 0, 1, 2}, {-1, 0, 1, 8}, -10, 10, 1,
         {"   ( 0 / 0 )"}, {"None extrema were found "}, {"   ( 0 / 0 )"}},
        {"a range the wrong way round", {-5, 2, 1}, {-2, 3, 4}, 10, -10, 0,
         {"None zeros were found "}, {"None extrema were found "}, {"None inflection points were found "}},
    };
    for (const AnalysisCase& c : cases) {
        SCOPED_TRACE(c.name);
        const NewtonAnalysis a = AnalyseInterpolation(Through(c.x, c.y), c.from, c.to, c.accuracy);
        EXPECT_EQ(a.Zeros, c.zeros);
        EXPECT_EQ(a.Extrema, c.extrema);
        EXPECT_EQ(a.Inflections, c.inflections);
        // No poll is passed here, so nothing can stop the scan. The reversed range also counts as
        // finished, with the "None ..." rows as its result.
        EXPECT_FALSE(a.Aborted);
    }
}

TEST(NewtonInterpolation, TheAnalysisListsHoldFullNumbersForTheGraph) {
    // Lists pairs x and y by index: 0 and 3 hold the zeros, 1 and 4 the extrema, 2 and 5 the
    // inflection points, 6 and 7 the maxima, 8 and 9 the minima.
    const NewtonAnalysis a = AnalyseInterpolation(Through({-1, 2, 4, -0.6L}, {-1, 3, 2, -0.5L}), -10, 10, 0);
    const auto number = [](const QStringList& list, qsizetype i) { return list.at(i).toDouble(); };
    // Zeros: x and "0".
    ASSERT_EQ(a.Lists[0].size(), 3);
    EXPECT_NEAR(number(a.Lists[0], 0), -3.688637007907655, 1e-9);
    EXPECT_NEAR(number(a.Lists[0], 2), 4.706453979775398, 1e-9);
    EXPECT_EQ(a.Lists[3], (QStringList{"0", "0", "0"}));
    // The maximum and the minimum in their own lists, both among the extrema.
    ASSERT_EQ(a.Lists[6].size(), 1);
    EXPECT_NEAR(number(a.Lists[6], 0), 2.6931451857150512, 1e-7);
    // The y may be checked more tightly than the x: the slope is 0 at an extremum, so an x off by
    // 1e-7 moves y by less than 1e-14.
    EXPECT_NEAR(number(a.Lists[7], 0), 3.275540668698659, 1e-9);
    ASSERT_EQ(a.Lists[8].size(), 1);
    EXPECT_NEAR(number(a.Lists[8], 0), -2.179961905972286, 1e-7);
    EXPECT_NEAR(number(a.Lists[9], 0), -1.739746736705389, 1e-9);
    EXPECT_EQ(a.Lists[1].size(), a.Lists[4].size());
    EXPECT_GE(a.Lists[1].size(), 2);
    ASSERT_EQ(a.Lists[2].size(), 1);
    EXPECT_NEAR(number(a.Lists[2], 0), 0.25659163987138267, 1e-7);
    // Here the slope is about 1.54, so an x off by 1e-7 already moves y by about 1.5e-7; the
    // tolerance for y has to be wider than the one for x.
    EXPECT_NEAR(number(a.Lists[5], 0), 0.767896965996635, 1e-6);
    // More digits than the boxes show.
    EXPECT_GT(a.Lists[0].at(0).size(), 10);
}

TEST(NewtonInterpolation, APollStopsTheScan) {
    int polls = 0;
    // Returning true asks the scan to stop. The count of 1 below requires that it does not ask
    // again after that answer.
    const NewtonAnalysis a = AnalyseInterpolation(Through({-5, 2, 1}, {-2, 3, 4}), -9999, 9999, 3, [&polls] {
        ++polls;
        return true;
    });
    EXPECT_TRUE(a.Aborted);
    EXPECT_EQ(polls, 1);
}

}  // namespace
}  // namespace kv
