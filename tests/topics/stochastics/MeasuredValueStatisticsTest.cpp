// The statistics of measured values against values computed by hand and the
// worked example, the result texts and the class counts of the histogram.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/TestHooks.h"
#include "topics/stochastics/MeasuredValueStatistics.h"

namespace kv {
namespace {

// NaN compares unequal even to itself, so the tests below find this mark with std::isnan, never
// with ==.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();   // not available

// One row of input with its expected results. The standard deviation has no field, because the
// test takes it as the root of the variance. The values may stand in any order: {5, 1} falls, and
// the worked example has its minimum last.
struct StatisticsCase {
    const char* name;
    std::vector<double> values;
    double mean, median, variance, meanError, geometric, harmonic, quadratic, coefficient;
};

// Computed by hand (sums of squares and roots to ten digits).
const StatisticsCase kCases[] = {
    {"worked example", {1.234, 1.756, 1.141, 1.244, 3.03, 1.822, 1.514, 1.318, 1.111, 0.4},
     1.457, 1.281, 0.4612715556, 0.2147723342, 1.311520862, 1.141770266, 1.593108094, 0.4661425907},
    {"even count", {1, 3, 2, 10}, 4, 2.5, 50.0 / 3, std::sqrt(50.0 / 12), std::pow(60.0, 0.25),
     4 / (1 + 1.0 / 3 + 0.5 + 0.1), std::sqrt(114.0 / 4), std::sqrt(50.0 / 3) / 4},
    {"two values in falling order", {5, 1}, 3, 3, 8, 2, std::sqrt(5.0), 2 / 1.2, std::sqrt(13.0), std::sqrt(8.0) / 3},
    {"all equal", {1.5, 1.5, 1.5}, 1.5, 1.5, 0, 0, 1.5, 1.5, 1.5, 0},
    {"opposite values", {2, -2}, 0, 0, 8, 2, kNone, kNone, 2, kNone},
    {"a zero among positives", {0, 2, 4}, 2, 2, 4, std::sqrt(4.0 / 3), kNone, kNone, std::sqrt(20.0 / 3), 1},
    {"two negatives", {-1, -4}, -2.5, -2.5, 4.5, 1.5, 2, -1.6, std::sqrt(8.5), -std::sqrt(4.5) / 2.5},
};

void ExpectNear(double actual, double expected, const char* what) {
    SCOPED_TRACE(what);
    // The tolerance is absolute up to a magnitude of 1 and relative above it: 1e-9 for an expected
    // 0, about 1.67e-8 for 50 / 3. The ten-digit constants in the table need this room.
    EXPECT_NEAR(actual, expected, 1e-9 * std::fmax(1, std::fabs(expected)));
}

TEST(MeasuredValueStatistics, MatchesValuesComputedByHand) {
    for (const StatisticsCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const ValueStatistics s = ComputeValueStatistics(c.values);
        EXPECT_EQ(s.Count, static_cast<int>(c.values.size()));
        ExpectNear(s.Mean, c.mean, "mean");
        ExpectNear(s.Median, c.median, "median");
        ExpectNear(s.Variance, c.variance, "variance");
        ExpectNear(s.StandardDeviation, std::sqrt(c.variance), "standard deviation");
        ExpectNear(s.MeanError, c.meanError, "mean error");
        ExpectNear(s.QuadraticMean, c.quadratic, "quadratic mean");
        // The flag has to be false exactly where the table holds kNone. The value is compared only
        // when the flag is set, since a comparison with NaN would fail.
        EXPECT_EQ(s.GeometricAvailable, !std::isnan(c.geometric));
        if (s.GeometricAvailable) ExpectNear(s.GeometricMean, c.geometric, "geometric mean");
        EXPECT_EQ(s.HarmonicAvailable, !std::isnan(c.harmonic));
        if (s.HarmonicAvailable) ExpectNear(s.HarmonicMean, c.harmonic, "harmonic mean");
        EXPECT_EQ(s.CoefficientAvailable, !std::isnan(c.coefficient));
        if (s.CoefficientAvailable) ExpectNear(s.VariationCoefficient, c.coefficient, "coefficient");
    }
}

// With n = 1 the divisor n - 1 would be 0. Median and variance then stay 0, even though the value
// is 7.25, and the result text shows the median as 0 but dashes for the coefficient.
TEST(MeasuredValueStatistics, OneValueGivesOnlyCountExtremesAndMean) {
    const ValueStatistics s = ComputeValueStatistics({7.25});
    EXPECT_EQ(s.Count, 1);
    EXPECT_EQ(s.Minimum, 7.25);
    EXPECT_EQ(s.Maximum, 7.25);
    EXPECT_EQ(s.Mean, 7.25);
    EXPECT_EQ(s.Median, 0);
    EXPECT_EQ(s.Variance, 0);
    EXPECT_FALSE(s.CoefficientAvailable);
    const QStringList lines = MeasuredValuesResultLines(s);
    EXPECT_EQ(lines[0], QStringLiteral("Number of values :      1"));
    EXPECT_EQ(lines[5], QStringLiteral("Median :       0"));
    EXPECT_EQ(lines[12], QStringLiteral("Coefficient of variation :   -----------"));
}

// Both calls get the same values, so the difference comes from the variant alone. The product 4
// allows a geometric mean of 2 for measured values, yet the series variant refuses it and leaves
// the mean error at 0 instead of 1.5.
TEST(MeasuredValueStatistics, SeriesVariantBarsTheGeometricMeanByTheFirstValue) {
    const ValueStatistics measured = ComputeValueStatistics({-1, -4});
    const ValueStatistics series = ComputeValueStatistics({-1, -4}, StatisticsVariant::Series);
    EXPECT_TRUE(measured.GeometricAvailable);
    EXPECT_FALSE(series.GeometricAvailable);
    EXPECT_EQ(series.MeanError, 0);
}

// A single value other than 0 is enough, and a negative one counts too.
TEST(MeasuredValueStatistics, OnlyZerosOrNoValuesAreNotDeclared) {
    EXPECT_FALSE(MeasuredValuesDeclared({}));
    EXPECT_FALSE(MeasuredValuesDeclared({0, 0, 0}));
    EXPECT_TRUE(MeasuredValuesDeclared({0, -0.5}));
}

TEST(MeasuredValueStatistics, ResultLinesOfTheWorkedExample) {
    test::ScopedDecimalSeparator point(u'.');
    const ValueStatistics s =
        ComputeValueStatistics({1.234, 1.756, 1.141, 1.244, 3.03, 1.822, 1.514, 1.318, 1.111, 0.4});
    // The texts are compared whole, so the number of spaces after each colon and the empty second
    // line matter. The median is the mean of the fifth and sixth sorted values, (1.244 + 1.318) /
    // 2 = 1.281.
    const QStringList expected = {
        QStringLiteral("Number of values :      10"),
        QString(),
        QStringLiteral("Minimum :      0.4"),
        QStringLiteral("Maximum :      3.03"),
        QStringLiteral("Mean :   1.457"),
        QStringLiteral("Median :       1.281"),
        QStringLiteral("Variance :      0.4612715556"),
        QStringLiteral("Standard dev. : 0.6791697546"),
        QStringLiteral("Mean error of mean value :   0.2147723342"),
        QStringLiteral("Geometric mean :   1.311520862"),
        QStringLiteral("Harmonic mean :   1.141770266"),
        QStringLiteral("Quadratic mean :   1.593108094"),
        QStringLiteral("Coefficient of variation :   0.4661425907"),
    };
    EXPECT_EQ(MeasuredValuesResultLines(s), expected);
}

// Ten significant digits are kept, as 1 / 3 shows. The ten-digit 1234567890 stays plain while
// 2.5e10 takes the exponent, and at the small end 0.0001 is still plain but 0.00001 is not.
TEST(MeasuredValueStatistics, GeneralFormatSwitchesToTheExponentOutsideItsRange) {
    struct Case {
        QChar separator;
        double value;
        const char* text;
    } cases[] = {
        {u'.', 0, "0"},          {u'.', 0.00001, "1E-5"},   {u',', 2.5e10, "2,5E10"}, {u'.', 0.0001, "0.0001"},
        {u'.', -12.5, "-12.5"},  {u',', 1.0 / 3, "0,3333333333"}, {u'.', 1234567890, "1234567890"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        test::ScopedDecimalSeparator separator(c.separator);
        EXPECT_EQ(GeneralNumberText(c.value), QString::fromLatin1(c.text));
    }
}

// A class holds its lower bound but not its upper one. In example 2 the classes start at 0.5, so
// 1.5 falls into 1.5 .. 2.5 and the counts are 4 and 1. A class without values keeps its place
// with count 0, as 2.15 .. 2.65 does in example 1.
TEST(HistogramClasses, CountTheSortedValuesIntoHalfOpenClasses) {
    struct Case {
        const char* name;
        std::vector<double> sorted;
        double width;
        std::vector<double> bounds;
        std::vector<int> counts;
    } cases[] = {
        {"example 2: the value on a bound belongs to the next class", {1, 1.1, 1.2, 1.3, 1.5}, 1, {1.5, 2.5}, {4, 1}},
        {"example 1", {0.4, 1.111, 1.141, 1.234, 1.244, 1.318, 1.514, 1.756, 1.822, 3.03}, 0.5,
         {0.65, 1.15, 1.65, 2.15, 2.65, 3.15}, {1, 2, 4, 2, 0, 1}},
        {"all values equal: one class", {2, 2, 2}, 1, {2.5}, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting half a width below the smallest value puts that value in the middle of the
        // first class: 0.4 - 0.25 = 0.15 in example 1. This needs sorted, non-empty input.
        const double low = c.sorted.front() - c.width / 2;
        const auto classes = CountHistogramClasses(c.sorted, low, c.sorted.back(), c.width);
        ASSERT_TRUE(classes.has_value());
        EXPECT_DOUBLE_EQ(classes->FirstClassLow, low);
        // The sizes must agree before the loop indexes both vectors.
        ASSERT_EQ(classes->UpperBounds.size(), c.bounds.size());
        for (std::size_t k = 0; k < c.bounds.size(); ++k) EXPECT_NEAR(classes->UpperBounds[k], c.bounds[k], 1e-12);
        EXPECT_EQ(classes->Counts, c.counts);
    }
}

TEST(HistogramClasses, RefusesAWidthOfZeroOrOneGivingTooManyClasses) {
    // A width of 1e-9 over the range 0 .. 1000 would need about 10^12 classes. NaN needs its own
    // case because every ordered comparison with it is false, so a test such as width <= 0 lets it
    // through.
    for (double width : {0.0, -1.0, 1e-9, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(width);
        EXPECT_FALSE(CountHistogramClasses({0, 1000}, -width / 2, 1000, width).has_value());
    }
}

}  // namespace
}  // namespace kv
