// The curve discussion: zeros, poles, extrema, inflection points and the
// symmetry of functions whose answers are known in closed form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/formula/FormulaState.h"
#include "platform/base/NumberText.h"
#include "support/TestHooks.h"
#include "topics/calculus/CurveDiscussion.h"

namespace kv {
namespace {

CurveDiscussion Discuss(const char* formula, long double from, long double to, long double step = 0.1L) {
    RadianMode = 1;
    return DiscussCurve(QString::fromLatin1(formula) + "+1-1", from, to, step);
}

std::vector<long double> Numbers(const QStringList& texts) {
    std::vector<long double> v;
    for (const QString& t : texts) v.push_back(StrToFloat(t));
    std::sort(v.begin(), v.end());
    return v;
}

void ExpectNumbers(const QStringList& texts, std::vector<long double> expected, long double tolerance) {
    const std::vector<long double> actual = Numbers(texts);
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(static_cast<double>(actual[i]), static_cast<double>(expected[i]), static_cast<double>(tolerance));
    }
}

// The lines of the worked example: x^2 - 1 on [-3, 3], coarse.
TEST(CurveDiscussion, ListsTheLinesOfTheParabola) {
    const CurveDiscussion d = Discuss("X^2-1", -3, 3);
    EXPECT_FALSE(d.Aborted);
    EXPECT_EQ(d.Zeros, (QStringList{"   ( -1 / 0 )", "   ( 1 / 0 )"}));
    EXPECT_EQ(d.Extrema, QStringList{"   Min  ( 0 / -1 )"});
    EXPECT_EQ(d.Inflections, QStringList{QString::fromUtf16(kNoInflectionsLine)});
    EXPECT_EQ(SymmetryText(d.SymmetryKind), QStringLiteral("Even"));
}

struct Case {
    const char* formula;
    long double from, to, step;
    std::vector<long double> zeros, poles, maxima, minima, inflections;
    const char* symmetry;
};

// Points known in closed form, to the accuracy of the difference quotients:
// zeros and poles of f to 1e-8, extrema to 1e-6, inflection points to 1e-4.
TEST(CurveDiscussion, FindsTheKnownPointsOfSchoolFunctions) {
    const long double pi = 3.14159265358979323846L;
    const long double r3 = std::sqrt(3.0L);
    const Case cases[] = {
        {"X^3-3*X", -3, 3, 0.1L, {-r3, 0, r3}, {}, {-1}, {1}, {0}, "Not even"},
        {"-X^2-1", -2, 2, 0.05L, {}, {}, {0}, {}, {}, "Even"},
        {"X^2+X", -3, 3, 0.1L, {-1, 0}, {}, {}, {-0.5L}, {}, "Asymmetrical"},
        {"COS(X+1)", -4, 4, 0.01L, {-1 - pi / 2, -1 + pi / 2, -1 + 3 * pi / 2}, {}, {-1}, {pi - 1},
         {-1 - pi / 2, -1 + pi / 2, -1 + 3 * pi / 2}, "Asymmetrical"},
        {"X-0.2*X^2", -1, 5, 0.1L, {0, 5}, {}, {2.5L}, {}, {}, "Asymmetrical"},
        // sin(x/2) = -0.8/3 at x = -2a, 2a - 2pi and 2a + 2pi with a = arcsin(0.8/3).
        {"SIN(X/2)*3+0.8", -8, 8, 0.1L, {-2 * std::asin(0.8L / 3), 2 * std::asin(0.8L / 3) - 2 * pi,
                                          2 * pi + 2 * std::asin(0.8L / 3)},
         {}, {pi}, {-pi}, {0, -2 * pi, 2 * pi}, "Asymmetrical"},
        {"1/(X-1.05)+2", -3, 3, 0.1L, {0.55L}, {1.05L}, {}, {}, {}, "Asymmetrical"},
        {"E^X", -2, 2, 0.1L, {}, {}, {}, {}, {}, "Asymmetrical"},
        // A zero at the very start of the range, and one within its first step.
        {"X", 0, 1, 0.1L, {0}, {}, {}, {}, {}, "Not even"},
        {"X+4.95", -5, 5, 0.1L, {-4.95L}, {}, {}, {}, {}, "Asymmetrical"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        const CurveDiscussion d = Discuss(c.formula, c.from, c.to, c.step);
        EXPECT_FALSE(d.Aborted);
        ExpectNumbers(d.Lists[1], c.zeros, 1e-8L);
        ExpectNumbers(d.Lists[7], c.poles, 1e-8L);
        ExpectNumbers(d.Lists[8], c.maxima, 1e-6L);
        ExpectNumbers(d.Lists[10], c.minima, 1e-6L);
        ExpectNumbers(d.Lists[3], c.inflections, 1e-4L);
        // Each point has its line; an empty list has its "None" line.
        EXPECT_EQ(d.Zeros.size(), std::max<qsizetype>(1, static_cast<qsizetype>(c.zeros.size() + c.poles.size())));
        EXPECT_EQ(d.Extrema.size(), std::max<qsizetype>(1, static_cast<qsizetype>(c.maxima.size() + c.minima.size())));
        EXPECT_EQ(d.Inflections.size(), std::max<qsizetype>(1, static_cast<qsizetype>(c.inflections.size())));
        if (c.zeros.empty() && c.poles.empty()) {
            EXPECT_EQ(d.Zeros[0], QString::fromUtf16(kNoZerosLine));
        }
        if (c.maxima.empty() && c.minima.empty()) {
            EXPECT_EQ(d.Extrema[0], QString::fromUtf16(kNoExtremaLine));
        }
        if (c.inflections.empty()) {
            EXPECT_EQ(d.Inflections[0], QString::fromUtf16(kNoInflectionsLine));
        }
        EXPECT_EQ(SymmetryText(d.SymmetryKind), QString::fromLatin1(c.symmetry));
    }
}

// The twelve lists hold the points of the lines, in line order.
TEST(CurveDiscussion, ResultListsParallelTheLines) {
    const CurveDiscussion d = Discuss("X^3-3*X", -3, 3);
    const long double r3 = std::sqrt(3.0L);
    const auto expectNumbers = [&d](int list, std::vector<long double> expected) {
        SCOPED_TRACE(list);
        const QStringList& texts = d.Lists[static_cast<std::size_t>(list - 1)];
        ASSERT_EQ(texts.size(), static_cast<qsizetype>(expected.size()));
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(static_cast<double>(StrToFloat(texts[static_cast<qsizetype>(i)])),
                        static_cast<double>(expected[i]), 1e-4);
        }
    };
    expectNumbers(1, {-r3, 0, r3});
    expectNumbers(2, {-r3, 0, r3});
    expectNumbers(3, {-1, 1});
    expectNumbers(4, {0});
    expectNumbers(5, {0, 0, 0});
    expectNumbers(6, {2, -2});
    expectNumbers(7, {0});
    expectNumbers(8, {});
    expectNumbers(9, {-1});
    expectNumbers(10, {2});
    expectNumbers(11, {1});
    expectNumbers(12, {-2});

    // A pole, found again by the later passes, is listed once, in line order
    // with the zeros.
    const CurveDiscussion pole = Discuss("1/(X-1.05)", -3, 3);
    EXPECT_EQ(pole.Zeros, QStringList{" Pole : 1.05000"});
    EXPECT_EQ(pole.Lists[7], pole.Lists[0]);
    EXPECT_TRUE(pole.Lists[1].isEmpty());
}

TEST(CurveDiscussion, StopsBetweenPassesAndReadsTheRangeEndEachPass) {
    int passes = 0;
    RadianMode = 1;
    const CurveDiscussion stopped = DiscussCurve("X^2-1+1-1", -3, 3, 0.1L, [&passes](long double&) {
        return ++passes == 2;   // stop before the extrema pass
    });
    EXPECT_TRUE(stopped.Aborted);
    const QStringList aborted{QString::fromUtf16(kCalculationAbortedLine)};
    EXPECT_EQ(stopped.Zeros, aborted);
    EXPECT_EQ(stopped.Extrema, aborted);
    EXPECT_EQ(stopped.Inflections, aborted);

    // The range end changed before the last pass: inflection points of
    // x^3 - 3x beyond the old end are found.
    const CurveDiscussion widened = DiscussCurve("(X-4)^3+1-1", -1, 1, 0.1L, [&passes](long double& to) {
        to = 5;
        return false;
    });
    EXPECT_EQ(widened.Inflections, QStringList{"   ( 4 / 0 )"});
}

TEST(CurveDiscussion, DerivativeValueIsTheDifferenceQuotientOfThePass) {
    RadianMode = 1;
    const QString term = "X^3+1-1";
    for (long double x : {-2.0L, 0.5L, 1.5L}) {
        EXPECT_NEAR(static_cast<double>(DerivativeValue(term, 0, x)), static_cast<double>(x * x * x), 1e-12);
        EXPECT_NEAR(static_cast<double>(DerivativeValue(term, 1, x)), static_cast<double>(3 * x * x), 1e-6);
        EXPECT_NEAR(static_cast<double>(DerivativeValue(term, 2, x)), static_cast<double>(6 * x), 1e-3);
    }
}

// Slope, curvature and centre of curvature of y = x^2 - 1 at x = 1: f' = 2,
// f'' = 2, k = 2 / 5^1.5, centre (1 - 5*2/2, 5/2) = (-4, 2.5); and of
// y = -x^2 at 0: f' = 0, k = -2, convex, centre (0, -0.5).
TEST(CurvePointAnalysis, GivesSlopeCurvatureCentreAndTangent) {
    RadianMode = 1;
    struct Case {
        const char* formula;
        long double x;
        long double slope, curvature, centreX, centreY;
        const char* kind;
    };
    const Case cases[] = {
        {"X^2-1", 1, 2, 2 / std::pow(5.0L, 1.5L), -4, 2.5L, "concave"},
        {"-X^2", 0, 0, -2, 0, -0.5L, "convex"},
        {"X^3", -1, 3, 6 / std::pow(10.0L, 1.5L) * -1, -1 - 10 * 3 / -6.0L, 10 / -6.0L - 1, "convex"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        const CurvePointAnalysis a = AnalyseCurvePoint(QString::fromLatin1(c.formula), c.x);
        EXPECT_NEAR(static_cast<double>(StrToFloat(a.Slope)), static_cast<double>(c.slope), 1e-4);
        EXPECT_NEAR(static_cast<double>(StrToFloat(a.Curvature)), static_cast<double>(c.curvature), 1e-4);
        EXPECT_EQ(a.CurvatureKind, QString::fromLatin1(c.kind));
        ASSERT_TRUE(a.Centre.startsWith(QStringLiteral("M ( ")) && a.Centre.endsWith(QStringLiteral(" )")));
        const QStringList xy = a.Centre.mid(4, a.Centre.size() - 6).split(QStringLiteral(" / "));
        ASSERT_EQ(xy.size(), 2);
        EXPECT_NEAR(static_cast<double>(StrToFloat(xy[0])), static_cast<double>(c.centreX), 1e-3);
        EXPECT_NEAR(static_cast<double>(StrToFloat(xy[1])), static_cast<double>(c.centreY), 1e-3);
    }
    // A straight line has no curvature and no centre.
    const CurvePointAnalysis line = AnalyseCurvePoint("2*X+1", 3);
    EXPECT_EQ(line.Curvature, QStringLiteral("0"));
    EXPECT_EQ(line.CurvatureKind, QString());
    EXPECT_EQ(line.Centre, QStringLiteral(" "));
    EXPECT_EQ(line.Tangent, QStringLiteral("Y = 2*X+1"));
}

TEST(CurvePointAnalysis, TangentTextDropsZeroParts) {
    struct Case {
        const char* slope;
        const char* intercept;
        const char* text;
    };
    const Case cases[] = {
        {"2", "-1.5", "Y = 2*X-1.5"}, {"0", "-1.5", "Y = -1.5"}, {"2", "0", "Y = 2*X"},
        {"0", "0", "Y = 0"},          {"-2", "3", "Y = -2*X+3"}, {"0", "3", "Y = 3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TangentText(c.slope, c.intercept), QString::fromLatin1(c.text));
    }
}

}  // namespace
}  // namespace kv
