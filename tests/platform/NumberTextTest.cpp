/*
 * Checks numbers turned into text, text read back as numbers, and the decimal rounding used for
 * this. The floating-point text tests run once with a point and once with a comma as the program's
 * separator, while their expected texts are written with a point and converted. The rounding is
 * compared with a slow reference that works on the digits printed by the C library, at values
 * close to a decimal half, where a second rounding or an inexact power of ten would show.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <numbers>
#include <string>

#include "platform/base/DecimalRounding.h"
#include "platform/base/Error.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/NumberText.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

// Expected texts are written with "." and compared with the separator of the run.
QString WithSeparator(const char* text, QChar sep) {
    // Replaces every point, so a faulty text such as "1.5.2" stays equally faulty with a comma.
    QString s = QString::fromUtf8(text);
    s.replace(u'.', sep);
    return s;
}

class NumberTextBothSeparators : public testing::TestWithParam<char16_t> {
protected:
    // As a member it is set up before the test body runs and lasts until the test object is
    // destroyed; GoogleTest makes a new object for each test.
    test::ScopedDecimalSeparator sep_{QChar(GetParam())};
    QChar Sep() const { return QChar(GetParam()); }
};

// The parameters need names of their own, because GoogleTest does not accept punctuation in test
// names.
INSTANTIATE_TEST_SUITE_P(Separators, NumberTextBothSeparators, testing::Values(u'.', u','),
                         [](const auto& info) { return info.param == u'.' ? "Point" : "Comma"; });

TEST_P(NumberTextBothSeparators, GeneralTextHasFifteenDigitsAndSwitchesToExponents) {
    struct Case { long double value; const char* text; };
    // 123456789012345 has 15 digits before the point and stays plain, while 1E15 would need 16 and
    // gets an exponent. On the small side 0.00001 is still plain and 1E-7 is not. Negative zero is
    // written without its sign.
    const Case cases[] = {
        {0, "0"}, {-0.0L, "0"}, {1, "1"}, {-2.5L, "-2.5"}, {0.1L, "0.1"},
        {1.0L / 3, "0.333333333333333"}, {2.0L / 3, "0.666666666666667"},
        {1e-5L, "0.00001"}, {0.000012345L, "0.000012345"}, {1e-7L, "1E-7"}, {-1.5e-7L, "-1.5E-7"},
        {2.5e20L, "2.5E20"}, {123456789012345.0L, "123456789012345"},
        {1234567890123456.0L, "1.23456789012346E15"}, {1e15L, "1E15"},
        {std::numbers::pi_v<long double>, "3.14159265358979"}, {std::numbers::e_v<long double>, "2.71828182845905"},
        // One rounding from the binary value, which lies just below the half.
        {2.718281828459045L, "2.71828182845904"}, {8.495394640257775L, "8.49539464025777"},
        {123456789012344.5L, "123456789012345"}, {-123456789012344.5L, "-123456789012345"},
        {0.99999999999999999L, "1"},
        {std::numeric_limits<long double>::infinity(), "INF"}, {-std::numeric_limits<long double>::infinity(), "-INF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FloatToStr(c.value), WithSeparator(c.text, Sep()));
    }
}

TEST_P(NumberTextBothSeparators, FixedFormatRoundsToDigitsOrPrecisionWhicheverKeepsFewer) {
    struct Case { long double value; int precision, digits; const char* text; };
    // The precision limits the significant digits, the last number the decimals. 12345.678901234
    // with 12 and 10 keeps twelve digits, 12345.6789012, and is filled with zeros to ten decimals.
    // 1.5E15 has 16 digits before the point, more than the precision of 12, and changes to
    // exponent form.
    const Case cases[] = {
        {2, 12, 10, "2.0000000000"}, {1.0L / 3, 12, 10, "0.3333333333"},
        {12345.678901234L, 12, 10, "12345.6789012000"}, {1.5e15L, 12, 10, "1.5E15"},
        {-1e-12L, 12, 10, "0.0000000000"}, {99.99999999999L, 12, 10, "100.0000000000"},
        {1.0L / 3, 18, 18, "0.333333333333333333"},
        // Exact halves round away from zero; 2.675 and 1.005, held a little
        // below the half (2.67499999999999999996...), round down.
        {0.125L, 15, 2, "0.13"}, {-0.125L, 15, 2, "-0.13"}, {0.375L, 15, 2, "0.38"}, {1.0625L, 15, 3, "1.063"},
        {2.5L, 15, 0, "3"}, {-2.5L, 15, 0, "-3"}, {0.5L, 12, 0, "1"},
        {2.675L, 15, 2, "2.67"}, {1.005L, 18, 2, "1.00"}, {0.0049L, 18, 2, "0.00"},
        {197.535832465L * 90, 12, 10, "17778.2249218000"}, {0.00000000015L, 12, 10, "0.0000000001"},
        {0.00000000006L, 12, 10, "0.0000000001"}, {0.00000000004L, 12, 10, "0.0000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FloatToStrF(c.value, ffFixed, c.precision, c.digits), WithSeparator(c.text, Sep()));
    }
}

TEST_P(NumberTextBothSeparators, ExponentFormatShowsSignAndDigits) {
    // The precision counts all digits of the mantissa: 1234.5 at four digits is an exact half and
    // goes up to 1.235. The last argument is the width of the exponent, where 2 gives E+03 and 0
    // gives E-4.
    EXPECT_EQ(FloatToStrF(1234.5L, ffExponent, 4, 2), WithSeparator("1.235E+03", Sep()));
    EXPECT_EQ(FloatToStrF(0, ffExponent, 4, 2), WithSeparator("0.000E+00", Sep()));
    EXPECT_EQ(FloatToStrF(-0.00012L, ffExponent, 3, 0), WithSeparator("-1.20E-4", Sep()));
}

TEST_P(NumberTextBothSeparators, ReadsOnlyTheProgramsSeparator) {
    struct Case { const char* text; bool ok; long double value; };
    // Blanks around a number are accepted, blanks inside it are not. The ends of the range differ:
    // 1E-5000 is too small and reads as 0, whereas 1E5000 is too large and fails.
    const Case cases[] = {
        {"1.5", true, 1.5L}, {" 2 ", true, 2}, {"-3", true, -3}, {"+4.25", true, 4.25L}, {"1E5", true, 1e5L},
        {"1e-2", true, 0.01L}, {".5", true, 0.5L}, {"5.", true, 5}, {"1E-5000", true, 0},
        {"", false, 0}, {".", false, 0}, {"abc", false, 0}, {"1.5.2", false, 0}, {"1E", false, 0},
        {"INF", false, 0}, {"NAN", false, 0}, {"1E5000", false, 0}, {"1 5", false, 0}, {"$10", false, 0},
        {"1\xC2\xB2", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = WithSeparator(c.text, Sep());
        // No case has the value -99, so a write during a failed conversion cannot go unnoticed.
        long double v = -99;
        EXPECT_EQ(TryStrToFloat(text, v), c.ok);
        if (c.ok) {
            EXPECT_EQ(v, c.value);
            EXPECT_EQ(StrToFloat(text), c.value);
        } else {
            EXPECT_EQ(v, -99) << "a failed conversion leaves the value alone";
            EXPECT_THROW(StrToFloat(text), ConvertError);
            EXPECT_EQ(StrToFloatDef(text, 7), 7);
        }
    }
    // The other separator is no number.
    const QString other = Sep() == u'.' ? QStringLiteral("1,5") : QStringLiteral("1.5");
    long double v = 0;
    EXPECT_FALSE(TryStrToFloat(other, v));
}

TEST(NumberText, IntegerTexts) {
    struct Case { const char* text; bool ok; std::int32_t value; };
    // A leading blank is accepted, a trailing one is not. Hexadecimal texts fill all 32 bits, so
    // $ffffffff is -1, but a ninth digit fails; decimal texts must stay within the signed range.
    constexpr Case cases[] = {
        {"42", true, 42}, {" -17", true, -17}, {"$FF", true, 255}, {"$ffffffff", true, -1}, {"0x10", true, 16},
        {"-$1", true, -1}, {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0}, {"12a", false, 0}, {"", false, 0}, {"4 ", false, 0}, {"1.0", false, 0},
        {"$", false, 0}, {"$100000000", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        if (c.ok) {
            EXPECT_EQ(StrToInt(text), c.value);
        } else {
            EXPECT_THROW(StrToInt(text), ConvertError);
            EXPECT_EQ(StrToIntDef(text, -5), -5);
        }
    }
    EXPECT_EQ(IntToStr(-123), QStringLiteral("-123"));
    // The smallest value has no positive counterpart in 64 bits, so a conversion that first
    // negates the number would overflow here.
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int64_t>::min()), QStringLiteral("-9223372036854775808"));
}

// The rounding loads the powers below 1E23 from the double table for speed;
// they must be the powers of the extended table.
static_assert([] {
    using decimal_rounding::kPow10;
    using decimal_rounding::kPow10Double;
    // Evaluated while compiling, so a wrong entry stops the build. A double holds powers of ten
    // exactly up to 1E22; 1E23 is the first that it has to round, which limits the length of this
    // table.
    for (std::size_t k = 0; k < kPow10Double.size(); ++k)
        if (static_cast<long double>(kPow10Double[k]) != kPow10[k]) return false;
    return true;
}());

TEST(NumberText, DecimalRoundingGivesTheValueOfItsText) {
    // The value of a rounded decimal is the extended nearest to the written number.
    EXPECT_EQ(DecimalToValue(RoundToDecimal(1.0L / 3, 12, 10)), 0.3333333333L);
    // 9999 decimals are more than the value can use, so the precision of 15 digits alone decides
    // where it is cut.
    EXPECT_EQ(DecimalToValue(RoundToDecimal(-2.0L / 3, 15, 9999)), -0.666666666666667L);
    EXPECT_EQ(DecimalToValue(RoundToDecimal(1.5e300L, 12, 10)), 1.5e300L);
    EXPECT_EQ(DecimalToValue(RoundToDecimal(1.23456789e-40L, 15, 9999)), 1.23456789e-40L);
    const DecimalValue d = RoundToDecimal(0.125L, 15, 2);
    EXPECT_EQ(d.Count, 2);
    // With exponent 0 the digits begin right after the point: "13" stands for 0.13.
    EXPECT_EQ(d.Exponent, 0);
    EXPECT_EQ(QByteArray(d.Digits, d.Count), QByteArray("13"));
}

// V (>= 0, below 1E18, at least 1E-30) rounded half away from zero at D
// decimals, from all digits of its exact binary value as the C library prints them.
long double ExactlyRoundedAtDecimals(long double v, int d) {
    // Large enough for the cuts used here: at most 18 digits before the point and 18 + 160 after
    // it.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*Lf", d + 160, v);  // every digit of the exact value
    std::string digits(buf);
    const std::size_t point = digits.find('.');
    digits.erase(point, 1);
    // Without the point, the kept digits are the first point + d characters, and the next digit
    // alone decides the rounding. For 0.125 and d = 2 the text is "0125000...", cut is 3, the
    // digit there is 5, and "012" becomes "013".
    const std::size_t cut = point + static_cast<std::size_t>(d);
    const bool up = digits[cut] >= '5';
    digits.resize(cut);
    if (up) {
        // Carries the increase to the left: trailing nines become zeros and the digit before them
        // goes up. If there are nothing but nines, a 1 is put in front, so "99" becomes "100".
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) digits.insert(digits.begin(), '1');
        else ++digits[i - 1];
    }
    // The digits are read as a whole number with exponent -d, "013e-2" in the example, so the
    // decimal is converted to binary in one single rounding.
    return std::strtold((digits + "e-" + std::to_string(d)).c_str(), nullptr);
}

TEST(NumberText, RoundingAtTheDecimalsAgreesWithTheExactDigits) {
    // Where the decimals keep fewer digits than the precision: values a few
    // units from a decimal half, exact halves, and values below the first kept decimal.
    struct Cut {
        int precision, decimals;
    };
    for (const Cut cut : {Cut{12, 10}, Cut{18, 18}, Cut{15, 2}, Cut{6, 6}, Cut{12, 0}}) {
        const long double scale = std::pow(10.0L, static_cast<long double>(cut.decimals));
        // Below this bound the decimals decide the cut, not the precision. For 12 and 10 it is
        // 100: two digits before the point and ten after it make up the twelve.
        const long double bound = std::pow(10.0L, static_cast<long double>(cut.precision - cut.decimals));
        // Kept across all values of one cut, so a hint left by a value of quite another size must
        // not change the result.
        decimal_rounding::DigitHint hint;
        // The last entry lies just under the bound: for 12 and 10 it is 1E12 - 1, which gives
        // 99.99999999995 and rounds up into a further digit, 100.
        for (long double n : {0.0L, 1.0L, 4.0L, 17.0L, 123.0L, 98765.0L, 2718281.0L, 99999999.0L, bound * scale - 1}) {
            long double v = (n + 0.5L) / scale;
            for (int step = -3; step <= 3; ++step) {
                long double x = v;
                // Walks to the neighbouring long doubles, up to three below or above; step 0 keeps
                // the representable value nearest to the half.
                for (int k = 0; k < std::abs(step); ++k) x = std::nextafter(x, step < 0 ? 0.0L : 1e30L);
                // Values above the bound would be cut by the precision, which the reference does
                // not model. For 6 and 6 the bound is 1, so n = 2718281, about 2.718, is left out.
                if (!(x < bound)) continue;
                SCOPED_TRACE(testing::Message() << cut.precision << "/" << cut.decimals << " " << static_cast<double>(x)
                                                << " step " << step);
                const long double expected = ExactlyRoundedAtDecimals(x, cut.decimals);
                EXPECT_EQ(RoundDecimal(x, cut.precision, cut.decimals), expected);
                EXPECT_EQ(RoundDecimal(-x, cut.precision, cut.decimals), -expected);
                EXPECT_EQ(RoundDecimalHinted(x, cut.precision, cut.decimals, hint), expected);
                EXPECT_EQ(DecimalToValue(RoundToDecimal(x, cut.precision, cut.decimals)), expected);
            }
        }
        // Far below the first kept decimal the value is 0, with no sign.
        const long double tiny = RoundDecimal(-1e-25L / scale, cut.precision, cut.decimals);
        EXPECT_EQ(tiny, 0.0L);
        // 0.0 and -0.0 compare equal, so the comparison above cannot show a leftover minus sign.
        EXPECT_FALSE(std::signbit(tiny));
    }
}

}  // namespace
}  // namespace kv
