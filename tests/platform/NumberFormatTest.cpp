/*
 * Checks the two ways of building number texts: FormatFloat with a picture such as "#,##0.00", and
 * Format with percent specifiers and an argument list. Both take their separators from the global
 * FormatSettings, which the tests change for a while. Format reports arguments that do not fit as
 * ConvertError.
 */
#include <gtest/gtest.h>

#include "platform/base/Error.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/NumberText.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

TEST(FormatFloat, PlaceholdersSectionsAndLiterals) {
    struct Case { const char* format; long double value; const char* text; };
    // Semicolons part the sections for positive, negative and zero values. The section is affected
    // by rounding: 0.001 is 0.0 at one decimal and therefore takes the zero section, just as -0.04
    // loses its sign and gives "0.0".
    const Case cases[] = {
        {"0.000", 2.0L / 3, "0.667"}, {"0.000", -1.5L, "-1.500"}, {"0.0", -0.04L, "0.0"},
        {"#", 0, ""}, {"#", 2.5L, "3"}, {"00", 7, "07"}, {"0", 1234, "1234"},
        {"#,##0.00", 1234567.891L, "1,234,567.89"}, {"#,##0.00", 12.5L, "12.50"},
        {"0.###", 1.5L, "1.5"}, {"0.###", 2, "2"}, {"0.0#", 1, "1.0"},
        {"0.00E+00", 12345, "1.23E+04"}, {"0.0E-0", 0.00025L, "2.5E-4"},
        {"0.0;(0.0)", -3, "(3.0)"}, {"0.0;-0.0;\"zero\"", 0.001L, "zero"},
        {"\"x=\"0.0", 1.5L, "x=1.5"}, {"", 0.5L, "0.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.format), c.value), QString::fromUtf8(c.text));
    }
}

TEST(FormatFloat, UsesTheProgramsSeparators) {
    test::ScopedDecimalSeparator sep(u',');
    FormatSettings.ThousandSeparator = u'.';
    EXPECT_EQ(FormatFloat(QStringLiteral("0.000"), 2.0L / 3), QStringLiteral("0,667"));
    EXPECT_EQ(FormatFloat(QStringLiteral("#,##0.00"), 1234.5L), QStringLiteral("1.234,50"));
    EXPECT_EQ(FloatToStrF(1234567.891L, ffNumber, 18, 2), QStringLiteral("1.234.567,89"));
    // Set back by hand, since the scope object above is given the decimal separator only; later
    // tests expect "1,234.50".
    FormatSettings.ThousandSeparator = u',';
}

TEST(Format, Specifiers) {
    EXPECT_EQ(Format(QStringLiteral("%d|%5d|%-5d|%.3d"), {42, 42, 42, 7}), QStringLiteral("42|   42|42   |007"));
    // Negative numbers appear in hexadecimal as their 32-bit two's complement, so -1 gives eight
    // F.
    EXPECT_EQ(Format(QStringLiteral("%x %x"), {255, -1}), QStringLiteral("FF FFFFFFFF"));
    EXPECT_EQ(Format(QStringLiteral("%s and %s"), {"a", QStringLiteral("b")}), QStringLiteral("a and b"));
    // An index moves the argument position, and a plain specifier goes on from there: argument 1,
    // then 0, then 1 again.
    EXPECT_EQ(Format(QStringLiteral("%1:s %0:s %s"), {"x", "y"}), QStringLiteral("y x y"));
    // 1.005 is held as 1.00499999...: rounded once it gives 1.00; the exact half 2.5 goes up.
    EXPECT_EQ(Format(QStringLiteral("%f|%.3f|%.0f|%f"), {1.005L, 2.0 / 3, 2.5, 0.125}),
              QStringLiteral("1.00|0.667|3|0.13"));
    EXPECT_EQ(Format(QStringLiteral("%e"), {1.5}), QStringLiteral("1.50000000000000E+000"));
    EXPECT_EQ(Format(QStringLiteral("%g|%g"), {1e20, 0.25}), QStringLiteral("1E20|0.25"));
    EXPECT_EQ(Format(QStringLiteral("%n|%m"), {1234.5, 1234.5}), QStringLiteral("1,234.50|1,234.50"));
    EXPECT_EQ(Format(QStringLiteral("100%% %.2s"), {"abc"}), QStringLiteral("100% ab"));
    EXPECT_EQ(Format(QStringLiteral("Y = %f *X+ %f "), {0.5, 3}), QStringLiteral("Y = 0.50 *X+ 3.00 "));
}

TEST(Format, DecimalCommaLocale) {
    test::ScopedDecimalSeparator sep(u',');
    EXPECT_EQ(Format(QStringLiteral("%f "), {-1.25}), QStringLiteral("-1,25 "));
    EXPECT_EQ(Format(QStringLiteral("%.3f"), {0.0005}), QStringLiteral("0,001"));
}

TEST(Format, MissingOrUnsuitableArgumentsThrow) {
    EXPECT_THROW(Format(QStringLiteral("%d"), {}), ConvertError);
    EXPECT_THROW(Format(QStringLiteral("%d"), {"abc"}), ConvertError);
    EXPECT_THROW(Format(QStringLiteral("%s"), {1}), ConvertError);
    EXPECT_THROW(Format(QStringLiteral("%q"), {1}), ConvertError);
    // A percent sign at the very end has no specifier letter and is an error, not literal text.
    EXPECT_THROW(Format(QStringLiteral("abc %"), {1}), ConvertError);
}

}  // namespace
}  // namespace kv
