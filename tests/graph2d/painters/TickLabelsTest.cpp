/*
 * Checks how axis tick values become label text. TickValueText turns a number into a right-aligned
 * label with fewer decimals the larger it is, and ShortenTickLabel takes such a text without its
 * leading blanks, drops needless zeros and reports a shift through its last argument.
 */
#include <gtest/gtest.h>

#include "graph2d/painters/TickLabels.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

struct TickCase {
    long double value;
    const char* text;
};

TEST(TickLabels, FixedPointRightAlignedInTenCharacters) {
    // The limits belong to the smaller range: -100 has three decimals but 100.5 two, -10000 two
    // but 12345.6 one, 100000 one but 123456 none. Eleven digits overrun the width uncut.
    static constexpr TickCase kCases[] = {
        {0, "     0.000"},    {10, "    10.000"},   {-2.5L, "    -2.500"},  {-100, "  -100.000"},
        {100.5L, "    100.50"}, {-10000, " -10000.00"}, {12345.6L, "   12345.6"}, {100000, "  100000.0"},
        {123456, "    123456"}, {-3000000, "  -3000000"}, {1234567890, "1234567890"}, {12345678901.0L, "12345678901"}};
    for (const TickCase& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TickValueText(c.value), QString::fromLatin1(c.text));
    }
}

TEST(TickLabels, ThePointStaysWithACommaLocale) {
    test::ScopedDecimalSeparator comma(u',');
    EXPECT_EQ(TickValueText(1.25L), QStringLiteral("     1.250"));
}

TEST(TickLabels, AScaledLabelKeepsTheDecimalsOfItsTick) {
    // The measured-values topic shows a tenth of a tick value of 150 with
    // the two decimals of 150.
    EXPECT_EQ(TickValueText(15, 150), QStringLiteral("     15.00"));
}

struct ShortenCase {
    const char* text;
    long double value;
    const char* shortened;
    // With three decimals, 5 for each zero dropped, so "2.500" gives 10; "150.00" and "12345.0"
    // give 5 in all.
    int shift;
};

TEST(TickLabels, TrailingZerosOfLabelsBesideTheAxes) {
    static constexpr ShortenCase kCases[] = {
        {"2.000", 2, "2", 15},          {"-0.000", 0, "-0", 15},     {"2.500", 2.5L, "2.5", 10},
        {"2.250", 2.25L, "2.25", 5},    {"2.125", 2.125L, "2.125", 0}, {"150.00", 150, "150", 5},
        {"150.50", 150.5L, "150.50", 0}, {"12345.0", 12345, "12345", 5}, {"12345.5", 12345.5L, "12345.5", 0},
        {"123456", 123456, "123456", 0}};
    for (const ShortenCase& c : kCases) {
        SCOPED_TRACE(c.text);
        int shift = 0;
        EXPECT_EQ(ShortenTickLabel(QString::fromLatin1(c.text), c.value, shift), QString::fromLatin1(c.shortened));
        EXPECT_EQ(shift, c.shift);
    }
}

}  // namespace
}  // namespace kv
