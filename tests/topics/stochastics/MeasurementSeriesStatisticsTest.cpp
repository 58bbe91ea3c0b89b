// The result texts of the series of measurements window: the six-decimal
// numbers, a block of lines per column and its label texts.
#include <gtest/gtest.h>

#include "support/TestHooks.h"
#include "topics/stochastics/MeasurementSeriesStatistics.h"

// Readable failure output for texts.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the global
// namespace, where Qt declares the type, and not in kv. The entries are joined by a bar: a list of
// "a" and "b" prints as "a|b".
[[maybe_unused]] static void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '"' << l.join(u'|').toStdString() << '"';
}

namespace kv {
namespace {

// The ten digits are significant digits and are cut before the six decimals are filled up:
// 12345.6789012 becomes 12345.67890 and then "12345.678900", where plain rounding to six decimals
// would give 12345.678901. From 1e10 on, the integer part needs eleven digits and the text changes
// to the exponent form.
TEST(SeriesNumberText, SixDecimalsOfTenDigits) {
    const struct {
        double value;
        char16_t separator;
        const char* text;
    } cases[] = {
        {1.5, u'.', "1.500000"},          {-2.25, u'.', "-2.250000"},       {0, u'.', "0.000000"},
        {12345.6789012, u'.', "12345.678900"}, {0.0000004, u'.', "0.000000"}, {1.5, u',', "1,500000"},
        {2.5e10, u',', "2,5E10"},         {1e10, u'.', "1E10"},
    };
    for (const auto& c : cases) {
        // SeriesNumberText is given only the value, so the separator has to be set before the
        // call, anew for each case.
        test::ScopedDecimalSeparator sep(c.separator);
        EXPECT_EQ(SeriesNumberText(c.value), QString::fromLatin1(c.text)) << c.text;
    }
}

// Example 1 of the window: the x- and y-values of series 1, worked by hand.
TEST(SeriesResultLines, TheBlocksOfTheFirstExample) {
    test::ScopedDecimalSeparator point(u'.');
    // The eight values add up to 36.42, so the mean is 4.5525. The median is (4 + 5.4) / 2 = 4.7,
    // and the variance divides by n - 1: 30.47915 / 7 = 4.354164.
    const ValueStatistics x =
        ComputeValueStatistics({1, 6.66, 5.4, 3.7, 4, 2.66, 7, 6}, StatisticsVariant::Series);
    EXPECT_EQ(SeriesResultLines(SeriesColumn::X1, x),
              (QStringList{"Series of measurements 1: Results X-Values :", "", "Number of values :      8", "",
                           "Minimum :      1.000000", "Maximum :      7.000000", "Mean :   4.552500",
                           "Median :       4.700000", "Variance :      4.354164", "Stand. dev. : 2.086663",
                           "Geom. mean :   3.951687", "Harmon. mean :   3.148281", "Quadr. mean :   4.953297",
                           "Variation coefficient  :   0.4583555044"}));
    // The labels leave out the count and round the coefficient to six decimals, while the line
    // above keeps ten digits.
    EXPECT_EQ(SeriesResultLabels(x),
              (QStringList{"1.000000", "7.000000", "4.552500", "4.700000", "4.354164", "2.086663", "3.951687",
                           "3.148281", "4.953297", "0.458356"}));
    const ValueStatistics y =
        ComputeValueStatistics({4, 1, 6.26, 5.5, 4.9, 8.8, 7.2, 6}, StatisticsVariant::Series);
    const QStringList lines = SeriesResultLines(SeriesColumn::Y1, y);
    // The checks below index up to 15, so a shorter list must end the test here. A Y block has two
    // empty lines before its heading, which moves each entry two places down from its place in an
    // X block.
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines.mid(0, 3), (QStringList{"", "", "Series of measurements 1: Results Y-Values :"}));
    EXPECT_EQ(lines[8], QStringLiteral("Mean :   5.457500"));
    EXPECT_EQ(lines[9], QStringLiteral("Median :       5.750000"));
    EXPECT_EQ(lines[15], QStringLiteral("Variation coefficient  :   0.4238394824"));
    // The column decides the heading and the leading empty lines, so the statistics of y serve
    // here too.
    EXPECT_EQ(SeriesResultLines(SeriesColumn::X2, y)[0], QStringLiteral("Series of measurements 2: Results X-Values :"));
    EXPECT_EQ(SeriesResultLines(SeriesColumn::Y2, y)[2], QStringLiteral("Series of measurements 2: Results Y-Values :"));
}

// One pair: count, minimum, maximum and mean; the other numbers 0 and no
// coefficient. A first value not above 0 bars the geometric mean.
TEST(SeriesResultLines, OneValueAndValuesWithoutMeans) {
    test::ScopedDecimalSeparator comma(u',');
    const ValueStatistics one = ComputeValueStatistics({2.5}, StatisticsVariant::Series);
    EXPECT_EQ(SeriesResultLabels(one), (QStringList{"2,500000", "2,500000", "2,500000", "0,000000", "0,000000",
                                                    "0,000000", "0,000000", "0,000000", "0,000000", "-----------"}));
    EXPECT_EQ(SeriesResultLines(SeriesColumn::X1, one)[2], QStringLiteral("Number of values :      1"));
    // The product of -1 and -4 is positive, yet the geometric mean is still barred. The harmonic
    // mean is 2 / (-1 - 0.25) = -1.6, and the coefficient keeps the sign of the mean: sqrt(4.5) /
    // -2.5 = -0.8485.
    const ValueStatistics signs = ComputeValueStatistics({-1, -4}, StatisticsVariant::Series);
    const QStringList labels = SeriesResultLabels(signs);
    EXPECT_EQ(labels[6], QStringLiteral("-----------"));
    EXPECT_EQ(labels[7], QStringLiteral("-1,600000"));
    EXPECT_EQ(SeriesResultLines(SeriesColumn::X1, signs)[13], QStringLiteral("Variation coefficient  :   -0,8485281374"));
}

}  // namespace
}  // namespace kv
