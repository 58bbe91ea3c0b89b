// Text rules of number fields, with the comma and with the point.
#include <gtest/gtest.h>

#include "core/formula/FormulaState.h"
#include "core/forms/NumberFieldText.h"
#include "platform/base/Error.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

// Cases are written with the comma; the point suite reads them with a point.
class NumberFieldText : public ::testing::TestWithParam<char> {
protected:
    // Sets the decimal separator for the whole test, before the test body calls any conversion.
    NumberFieldText() : separator_(QChar(GetParam())) {}
    // Replaces every comma in the point run, so one table serves both separators. Texts that must
    // keep a comma in both runs have to bypass it.
    QString S(const char* text) const {
        QString s = QString::fromLatin1(text);
        if (GetParam() == '.') s.replace(u',', u'.');
        return s;
    }
    test::ScopedDecimalSeparator separator_;
};

// A zero value loses its sign and keeps three decimals, so -00,00000 gives 0,000, while -0,5 is
// not zero and keeps the minus. A bare 0 without a separator gives an empty text.
TEST_P(NumberFieldText, NormalizeDropsLeadingZerosAndTheSignOfZero) {
    struct Case { const char* in; const char* out; };
    constexpr Case kCases[] = {
        {"0012,5", "12,5"}, {"0,5", "0,5"}, {"00,5", "0,5"}, {"0", ""}, {"012", "12"},
        {"-0012,5", "-12,5"}, {"-0,5", "-0,5"}, {"-0,000", "0,000"}, {"-00,00000", "0,000"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(NormalizeNumberText(S(c.in)), S(c.out));
    }
}

// The separator keeps its column and the text its length, as long as the integer part fits. In "
// 12,5    " the separator stands at index 6 of 12 characters; blanks inside the number go, and
// zeros fill the five places behind it. A missing integer digit becomes 0, so "  -,5 " turns into
// " -0,50".
TEST_P(NumberFieldText, AlignKeepsTheSeparatorAndFillsTheFraction) {
    struct Case { const char* in; const char* out; };
    constexpr Case kCases[] = {
        {"    12,5    ", "    12,50000"},
        {"  -0,000 ", "   0,0000"},
        {"      ,   ", "     0,000"},    // an empty field of a mask
        {"3     ,14159", "     3,14159"},
        {"-6    ,28319", "    -6,28319"},
        {"  1 2,5", "   12,5"},
        {"  -,5 ", " -0,50"},
        {"-,5", "-0,5"},                // the sign pushes the separator right: no blanks in front
        {"  12  ", "  12  "},           // no separator: left as it is
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(AlignNumberText(S(c.in)), S(c.out));
    }
}

// Zeros are cut only from a plain fraction. A text with an exponent is left alone, as in 1,50E0,
// and so is one without a separator: the zeros of 1200 count.
TEST_P(NumberFieldText, TrimTrailingZerosAndSeparatorSwaps) {
    struct Case { const char* in; const char* out; };
    constexpr Case kCases[] = {
        {"12,500", "12,5"}, {"12,000", "12"}, {"-0,000", "0"}, {"12,05", "12,05"}, {"1,5E-7", "1,5E-7"},
        {"1,50E0", "1,50E0"}, {"1200", "1200"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(TrimTrailingZeros(S(c.in)), S(c.out));
    }
    const bool comma = GetParam() == ',';
    // Only the first separator is swapped, which is why the second comma survives. With the point
    // as separator both functions return their input.
    EXPECT_EQ(DecimalToPoint(QStringLiteral("1,5,2")), comma ? QStringLiteral("1.5,2") : QStringLiteral("1,5,2"));
    EXPECT_EQ(DecimalToLocale(QStringLiteral("1.5.2")), comma ? QStringLiteral("1,5.2") : QStringLiteral("1.5.2"));
}

// The blanks in front depend on the integer part: 7 gets six, 12 gets four, so a missing digit
// counts as two blanks, and the minus of -3 takes one away, leaving five. The fraction is filled
// to three decimals only for whole values: 7,0 becomes 7,000 but 12,5 stays.
TEST_P(NumberFieldText, AlignedListLines) {
    struct Case { const char* value; const char* line; };
    constexpr Case kCases[] = {   // width 5, 3 decimals
        {"12,5", "    12,5"},  {" 7,0 ", "      7,000"}, {"-3,25", "     -3,25"},
        {"-0,5", "     -0,5"}, {"12,05", "    12,05"},   {"0,000", "      0,000"},
        {"1,005", "      1,005"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(AlignedNumberLine(S(c.value), 5, 3), S(c.line));
    }
    EXPECT_EQ(AlignedNumberLine(S("123456,5"), 5, 3), S("      123456,5"));   // wider than the column
    // One digit already fills a width of 1, so no blank is put in front.
    EXPECT_EQ(AlignedNumberLine(S("2,5"), 1, 3), S("2,5"));
    EXPECT_THROW(AlignedNumberLine(S("x,5"), 5, 3), ConvertError);
    EXPECT_THROW(AlignedNumberLine(S("12"), 5, 3), ConvertError);   // no separator
}

// The texts go in without S(), because comma and point must both be read whichever separator is
// set. Blanks inside are dropped, so " 1 000,5 " gives 1000.5, and a text that is still no number,
// such as 1,2,3, gives 0.
TEST_P(NumberFieldText, LenientConversionNeverFails) {
    struct Case { const char* text; double value; };
    constexpr Case kCases[] = {
        {"", 0}, {"12,", 12}, {"12.", 12}, {"abc", 0}, {" 1 000,5 ", 1000.5}, {"2.5", 2.5},
        {"-1,5E2", -150}, {"1,2,3", 0}, {"-", 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(StrToFloatLenient(QString::fromLatin1(c.text)), c.value);
    }
}

// The lambda names the two runs in words, since a test name may not contain a comma or a point.
INSTANTIATE_TEST_SUITE_P(Separators, NumberFieldText, ::testing::Values(',', '.'),
                         [](const auto& info) { return info.param == ',' ? "Comma" : "Point"; });

// A lone sign counts as nothing entered and gives an empty text, but two signs are kept. Blanks
// are removed inside the number too.
TEST(NumberFieldTextBlanks, StripBlanksAndMasks) {
    EXPECT_EQ(StripBlanks(QStringLiteral(" - ")), QString());
    EXPECT_EQ(StripBlanks(QStringLiteral("+")), QString());
    EXPECT_EQ(StripBlanks(QStringLiteral(" -5 , 3 ")), QStringLiteral("-5,3"));
    EXPECT_EQ(StripBlanks(QStringLiteral("-+")), QStringLiteral("-+"));
    EXPECT_EQ(RepeatBlank(3), QStringLiteral("   "));
    {
        // The block ends the point setting before the comma is set below, so the two scoped
        // separators never overlap.
        test::ScopedDecimalSeparator point('.');
        EXPECT_EQ(MaskForSeparator(QStringLiteral("#99999,999;1; ")), QStringLiteral("#99999.999;1; "));
        EXPECT_EQ(MaskForSeparator(QStringLiteral("99;1; ")), QStringLiteral("99;1; "));
        EXPECT_EQ(MaskForSeparator(QStringLiteral("   ")), QString());
    }
    test::ScopedDecimalSeparator comma(',');
    EXPECT_EQ(MaskForSeparator(QStringLiteral("#99999,999;1; ")), QStringLiteral("#99999,999;1; "));
}

}  // namespace
}  // namespace kv
