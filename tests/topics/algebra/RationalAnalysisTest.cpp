// The rational function analysis against the exact factorisation: the
// expected zeros, poles, extrema, inflection points and polynomial quotients
// were computed once with exact fractions (common factors cancelled, f' and
// f'' as exact polynomials, real roots by bisection in fractions) and are
// written here to the five decimals the window shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/base/NumberText.h"
#include "support/TestHooks.h"
#include "topics/algebra/RationalAnalysis.h"

namespace kv {
namespace {

// Known functions go through AnalyseRational and the zeros, poles, extrema, inflection points and
// asymptote it returns are compared with tabulated results. The number lists come back as text, so
// small helpers convert and sort them before comparing within a tolerance, which makes the order
// of discovery irrelevant. Display lines and asymptotes are compared as exact text. The remaining
// tests cover writing typed polynomials and storing coefficients as lines. Every test fixes the
// decimal separator first, because the texts depend on it.
struct Point {
    double x, y;
};

// Twelve coefficients from the highest power down, numerator before denominator: in the first case
// index 3 holds 1.6 for a2 and index 9 holds 0.4 for b2. The expected lists may be in any order,
// as the helpers sort both sides.
struct Case {
    const char* name;
    RationalCoefficientArray coefficients;   // a5 .. a0, b5 .. b0
    std::vector<double> zeros, poles;
    std::vector<Point> maxima, minima, inflections;
    const char* asymptote;                   // with the point as separator
};

// Converting before sorting gives numeric order; sorted as text, 10 would come before 2.
std::vector<double> Sorted(const QStringList& texts) {
    std::vector<double> v;
    for (const QString& t : texts) v.push_back(static_cast<double>(StrToFloat(t)));
    std::sort(v.begin(), v.end());
    return v;
}

// The expected values are taken by copy so that they can be sorted here without touching the
// table. A failed size check leaves only this helper, and the caller goes on to the next kind of
// result.
void ExpectValues(const char* what, const QStringList& texts, std::vector<double> expected) {
    SCOPED_TRACE(what);
    const std::vector<double> actual = Sorted(texts);
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(actual.size(), expected.size());
    // The tolerance is slightly above one unit of the fifth decimal: 0.33334 passes for an
    // expected 0.33333, while 0.33335 does not.
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1.1e-5);
}

// Joins the two parallel lists into points before sorting, so that each y stays with its own x.
// Sorting the lists separately could pair a value with the wrong place and still pass.
void ExpectPoints(const char* what, const QStringList& xs, const QStringList& ys, std::vector<Point> expected,
                  double yTolerance = 1.1e-5) {
    SCOPED_TRACE(what);
    // Equal lengths are required before the loop reads both lists with one index.
    ASSERT_EQ(xs.size(), ys.size());
    std::vector<Point> actual;
    for (qsizetype i = 0; i < xs.size(); ++i)
        actual.push_back({static_cast<double>(StrToFloat(xs[i])), static_cast<double>(StrToFloat(ys[i]))});
    const auto byX = [](const Point& a, const Point& b) { return a.x < b.x; };
    std::sort(actual.begin(), actual.end(), byX);
    std::sort(expected.begin(), expected.end(), byX);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1.1e-5);
        EXPECT_NEAR(actual[i].y, expected[i].y, yTolerance);
    }
}

TEST(RationalAnalysis, AgreesWithTheExactFactorisation) {
    test::ScopedDecimalSeparator point(u'.');
    // The asymptote is the polynomial part of the division, with four significant digits. For (x^2
    // + 2x + 3) / (2x - 1) the first step gives 0.5x and leaves 2.5x + 3, the second gives 2.5 / 2
    // = 1.25. In (x^2 - 1) / (x - 1) the common factor cancels to x + 1, so only the zero at -1
    // remains and 1 is not a pole.
    const Case cases[] = {
        {"(1.6x^2 - 4) / (0.4x^2 + 2)", {0, 0, 0, 1.6L, 0, -4, 0, 0, 0, 0.4L, 0, 2},
         {-1.58114, 1.58114}, {}, {}, {{0, -2}}, {{-1.29099, -0.5}, {1.29099, -0.5}}, "4"},
        {"(-x^4 + x^3 + 3x^2 + x + 1) / (3x^2 + 2x - 1)", {0, -1, 1, 3, 1, 1, 0, 0, 0, 3, 2, -1},
         {-1.25708, 2.45529}, {-1, 0.33333}, {{-0.26264, -0.69893}}, {},
         {{-1.87547, -1.60175}, {1.39688, 0.93741}}, "-0.3333*X^2+0.5556*X+0.5185"},
        {"(x^4 - 4x^3 + 2x^2 + x) / (3x^2 + 2x - 1)", {0, 1, -4, 2, 1, 0, 0, 0, 0, 3, 2, -1},
         {-0.30278, 0, 1, 3.30278}, {-1, 0.33333}, {{-0.15470, 0.07390}}, {{-1.73991, 7.50710}, {2.15470, -0.40723}},
         {}, "0.3333*X^2-1.556*X+1.815"},
        {"1 / x", {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0}, {}, {0}, {}, {}, {}, "0"},
        {"1 / x^2: a double pole", {0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0}, {}, {0}, {}, {}, {}, "0"},
        {"(x^2 - 1) / (x - 1): a hole at 1", {0, 0, 0, 1, 0, -1, 0, 0, 0, 0, 1, -1}, {-1}, {}, {}, {}, {}, "1*X+1"},
        {"(x^2 + 2x + 3) / (2x - 1): oblique", {0, 0, 0, 1, 2, 3, 0, 0, 0, 0, 2, -1}, {}, {0.5},
         {{-1.56155, -0.56155}}, {{2.56155, 3.56155}}, {}, "0.5*X+1.25"},
        {"x / (x^2 + 1)", {0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1}, {0}, {}, {{1, 0.5}}, {{-1, -0.5}},
         {{-1.73205, -0.43301}, {0, 0}, {1.73205, 0.43301}}, "0"},
        {"(x^2 - 4) / (x^2 - 1)", {0, 0, 0, 1, 0, -4, 0, 0, 0, 1, 0, -1}, {-2, 2}, {-1, 1}, {}, {{0, 4}}, {}, "1"},
        {"(x + 1) / (x - 1)^2: a double pole", {0, 0, 0, 0, 1, 1, 0, 0, 0, 1, -2, 1}, {-1}, {1}, {},
         {{-3, -0.125}}, {{-5, -0.11111}}, "0"},
        {"x^3 - x: a polynomial", {0, 0, 1, 0, -1, 0, 0, 0, 0, 0, 0, 1}, {-1, 0, 1}, {},
         {{-0.57735, 0.38490}}, {{0.57735, -0.38490}}, {{0, 0}}, "0"},
        {"(x^2 - 3x + 2) / (x^2 - 1): hole at 1, pole at -1", {0, 0, 0, 1, -3, 2, 0, 0, 0, 1, 0, -1}, {2}, {-1}, {},
         {}, {}, "1"},
        {"(x^5 - 1) / (x^3 - 4x)", {1, 0, 0, 0, 0, -1, 0, 0, 1, 0, -4, 0}, {1}, {-2, 0, 2}, {{-0.70026, -0.47540}},
         {{-2.83809, 16.08764}, {2.81856, 15.91084}}, {{0.66549, 0.36730}}, "1*X^2+4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the coefficients are set, so these cases run with the range the input has by
        // default.
        RationalInput input;
        input.Coefficients = c.coefficients;
        const RationalOutcome out = AnalyseRational(input);
        // Without a defined function the lists below would have no meaning, so the test stops
        // here.
        ASSERT_TRUE(out.Defined);
        ExpectValues("zeros", out.ResultLists[0], c.zeros);
        ExpectValues("poles", out.PoleTexts, c.poles);
        // Display lines and number texts for poles are separate lists that must hold one entry for
        // each pole; a double pole counts once.
        EXPECT_EQ(out.Poles.size(), static_cast<qsizetype>(c.poles.size()));
        // Extrema are stored in pairs of lists: 0 and 1 hold x and y of the maxima, 2 and 3 those
        // of the minima.
        ExpectPoints("maxima", out.ExtremaLists[0], out.ExtremaLists[1], c.maxima);
        ExpectPoints("minima", out.ExtremaLists[2], out.ExtremaLists[3], c.minima);
        // An inflection point is the root of a forward second difference
        // with step 5e-6: its place lies up to about 1e-5 off, and its value
        // by as much as the slope there makes of it.
        ExpectPoints("inflection points", out.ResultLists[2], out.ResultLists[5], c.inflections, 2.5e-5);
        EXPECT_EQ(out.Asymptote, QString::fromLatin1(c.asymptote));
        // No number shown is undefined.
        for (const QStringList* list : {&out.ResultLists[0], &out.ResultLists[1], &out.ResultLists[2],
                                        &out.ResultLists[4], &out.ResultLists[5], &out.PoleTexts})
            for (const QString& text : *list) EXPECT_TRUE(std::isfinite(static_cast<double>(StrToFloat(text))));
    }
}

// The cases the analysis answers without a scan, or with nothing found.
TEST(RationalAnalysis, ConstantsEmptyRangesAndMissingFunctions) {
    test::ScopedDecimalSeparator point(u'.');
    // The linear case has its zero at -9.95, just 0.05 after the start at -10, and so within the
    // piece that is skipped. With the range from 5 to -5, x^2 - 1 reports nothing although its
    // zeros -1 and 1 lie between those numbers.
    const struct {
        const char* name;
        RationalCoefficientArray coefficients;
        long double from, to;
        bool defined;
        const char* asymptote;
    } cases[] = {
        {"2x^3 / (4x^3) is the constant 0.5", {0, 0, 2, 0, 0, 0, 0, 0, 4, 0, 0, 0}, -10, 10, true, "0.5"},
        // The constant quotient a0 / b0 is its own asymptote, not 0.
        {"3 / 6 is the constant 0.5", {0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 6}, -10, 10, true, "0.5"},
        {"-4 / 8", {0, 0, 0, 0, 0, -4, 0, 0, 0, 0, 0, 8}, -10, 10, true, "-0.5"},
        // The first step-wide piece after the start is not searched.
        {"x + 9.95 has its zero in the first piece", {0, 0, 0, 0, 1, 9.95L, 0, 0, 0, 0, 0, 1}, -10, 10, true, "0"},
        {"a range whose end lies before its start", {0, 0, 0, 1, 0, -1, 0, 0, 0, 0, 0, 1}, 5, -5, true, "0"},
        {"numerator 0 throughout", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}, -10, 10, false, ""},
        {"denominator 0 throughout", {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, -10, 10, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RationalInput input;
        input.Coefficients = c.coefficients;
        input.From = c.from;
        input.To = c.to;
        const RationalOutcome out = AnalyseRational(input);
        EXPECT_EQ(out.Defined, c.defined);
        // An undefined function yields empty lists, without even the lines that say nothing was
        // found. The checks after this block expect those lines and must therefore be skipped.
        if (!c.defined) {
            EXPECT_TRUE(out.Zeros.isEmpty() && out.Extrema.isEmpty() && out.Inflections.isEmpty());
            continue;
        }
        EXPECT_EQ(out.Zeros, QStringList{QString::fromUtf16(kRationalNoZerosLine)});
        EXPECT_EQ(out.Extrema, QStringList{QString::fromUtf16(kRationalNoExtremaLine)});
        EXPECT_EQ(out.Inflections, QStringList{QString::fromUtf16(kRationalNoInflectionsLine)});
        // Unlike the other three lists, the one for poles has no line for the empty case.
        EXPECT_TRUE(out.Poles.isEmpty());
        EXPECT_EQ(out.Asymptote, QString::fromLatin1(c.asymptote));
    }
}

// The lines of the window's first example, and the pole of 1/x listed once
// in every pass that meets it, never as a zero.
TEST(RationalAnalysis, WritesTheLinesOfTheWindow) {
    // The comma shows that the separator reaches the display lines, not only the number lists.
    test::ScopedDecimalSeparator comma(u',');
    RationalInput example;
    example.Coefficients = {0, 0, 0, 1.6L, 0, -4, 0, 0, 0, 0.4L, 0, 2};
    const RationalOutcome out = AnalyseRational(example);
    EXPECT_EQ(out.Zeros, (QStringList{QStringLiteral("   ( -1,58114 / 0 )"), QStringLiteral("   ( 1,58114 / 0 )")}));
    EXPECT_EQ(out.Extrema, QStringList{QStringLiteral("   Min  ( 0 / -2 )")});
    EXPECT_EQ(out.Inflections.size(), 2);
    EXPECT_TRUE(out.Poles.isEmpty());
    EXPECT_EQ(out.Asymptote, QStringLiteral("4"));
    // Fractions and Work describe the asymptote term by term, as coefficient and power. Here the
    // only term is 1.6 / 0.4 = 4 with power 0.
    EXPECT_EQ(out.Fractions[0], 4);
    EXPECT_EQ(out.Work[0], 0);

    RationalInput reciprocal;
    reciprocal.Coefficients = {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
    const RationalOutcome pole = AnalyseRational(reciprocal);
    EXPECT_EQ(pole.Poles, QStringList{QStringLiteral(" Pole : 0")});
    // 1/x changes sign at 0 without ever taking the value 0, so a search by sign alone would
    // report a zero there.
    EXPECT_EQ(pole.Zeros, QStringList{QString::fromUtf16(kRationalNoZerosLine)});

    // The asymptote's terms in the comma locale: 0,5*X + 1,25.
    RationalInput oblique;
    oblique.Coefficients = {0, 0, 0, 1, 2, 3, 0, 0, 0, 0, 2, -1};
    const RationalOutcome o = AnalyseRational(oblique);
    EXPECT_EQ(o.Asymptote, QStringLiteral("0,5*X+1,25"));
    // The terms are stored from the highest power down: 0.5 with power 1, then 1.25 with power 0.
    EXPECT_EQ(o.Fractions[0], 0.5);
    EXPECT_EQ(o.Work[0], 1);
    EXPECT_EQ(o.Fractions[1], 1.25);
    EXPECT_EQ(o.Work[1], 0);
}

// An empty field drops its term, and the place in the array decides the power, from X^5 down to
// the constant. Numbers are rewritten rather than copied: 1.600 becomes 1.6 and the blanks around
// 4 disappear. The first term gets no plus, and six empty fields give an empty text.
TEST(RationalAnalysis, WritesThePolynomialsAsTyped) {
    test::ScopedDecimalSeparator point(u'.');
    const struct {
        std::array<QString, 6> typed;
        const char* expected;
    } cases[] = {
        {{"2", "", "-3", "", "", "1"}, "2*X^5-3*X^3+1"},
        {{"2", "0", "-3", "", "", "1"}, "2*X^5+0*X^4-3*X^3+1"},   // a typed 0 keeps its term
        {{"", " 4 ", "", "", "", ""}, "4*X^4"},
        {{"", "", "", "1.600", "", "-4.000"}, "1.6*X^2-4"},
        {{"", "", "", "", "", ""}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(RationalPolynomialText(c.typed), QString::fromLatin1(c.expected));
}

// The reader returns an empty text on success and a message otherwise. It must either take over
// all twelve numbers or leave the target alone.
TEST(RationalAnalysis, WritesAndReadsCoefficientFiles) {
    const RationalCoefficientArray example{0, 0, 0, 1.6L, 0, -4, 0, 0, 0, 0.4L, 0, 2};
    QStringList commaLines;
    {
        // The comma applies only inside this block, so the lines are written with it and read back
        // below under the point. A stored file must stay readable when the separator differs.
        test::ScopedDecimalSeparator comma(u',');
        commaLines = RationalFileLines(example);
        EXPECT_EQ(commaLines.join(u';'), QStringLiteral("0;0;0;1,6;0;-4;0;0;0;0,4;0;2"));
    }
    test::ScopedDecimalSeparator point(u'.');
    RationalCoefficientArray read{};
    EXPECT_TRUE(ReadRationalFileLines(commaLines, read).isEmpty());
    // Exact equality is intended: 1,6 has to become the same number as the literal 1.6.
    EXPECT_EQ(read, example);

    // Twelve different values, none of them zero, let a single overwritten entry stand out.
    const RationalCoefficientArray before{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const QStringList twelve = RationalFileLines(example);
    // Most of the damage hits -4, the sixth line, so five good lines come before it. A reader that
    // stored numbers as it went would already have replaced 1 to 5 by the time it failed. Each
    // replacement works on a copy, because replaceInStrings changes the list it is called on.
    const struct {
        const char* name;
        QStringList lines;
    } damaged[] = {
        {"eleven lines", twelve.mid(0, 11)},
        {"empty", {}},
        {"letters", QStringList(twelve).replaceInStrings(QStringLiteral("-4"), QStringLiteral("abc"))},
        {"1E4000", QStringList(twelve).replaceInStrings(QStringLiteral("-4"), QStringLiteral("1E4000"))},
        {"beyond the edits", QStringList(twelve).replaceInStrings(QStringLiteral("-4"), QStringLiteral("123456789"))},
        {"an empty line", QStringList(twelve).replaceInStrings(QStringLiteral("-4"), QString())},
    };
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.name);
        // A fresh copy for each case keeps one failure from spoiling the comparison in the next.
        RationalCoefficientArray kept = before;
        EXPECT_FALSE(ReadRationalFileLines(d.lines, kept).isEmpty());
        EXPECT_EQ(kept, before);
    }
}

}  // namespace
}  // namespace kv
