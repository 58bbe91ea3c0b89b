// Fractions, decimal numbers and continued fractions against the worked
// examples and values computed with exact fractions (Python's Fraction).
#include <gtest/gtest.h>

#include "support/TestHooks.h"
#include "topics/numbers/ContinuedFraction.h"

namespace kv {
namespace {

// Checks the arithmetic behind fractions, decimal numbers and continued fractions, and the layout
// of a mixed fraction. Typed texts are parsed with the current decimal separator, which the
// parsing tests set for their own scope, and each result carries either its numbers or a reason
// for refusal. Fractions are compared both as first formed and after reduction, with the integer
// part kept apart. The last test feeds a hand-filled fraction to the picture function and checks
// the coordinates, so it depends on no parsing.
TEST(ContinuedFraction, PeriodToFraction) {
    test::ScopedDecimalSeparator separator(u',');
    // The numerator is all decimals minus the leading ones: for 0,15 with period 557 it is 15557 -
    // 15 = 15542. The denominator has a 9 for each digit of the period and a 0 for each leading
    // decimal, 99900. The integer part stays outside, so 12,3 with period 45 gives (345 - 3)/990 =
    // 342/990 = 19/55.
    const struct {
        const char *leading, *period, *integer;
        std::int64_t n, d, rn, rd;
    } cases[] = {
        {"0,15", "557", "0", 15542, 99900, 7771, 49950},
        {"0,1", "6", "0", 15, 90, 1, 6},
        {"12,3", "45", "12", 342, 990, 19, 55},
        {"1,0", "9", "1", 9, 90, 1, 10},
        {"0,1234", "5678", "0", 12344444, 99990000, 3086111, 24997500},
        {" 0,15 ", "557 ", "0", 15542, 99900, 7771, 49950},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.leading);
        const DecimalFraction f = PeriodToFraction(QString::fromLatin1(c.leading), QString::fromLatin1(c.period));
        // The numbers are compared only for an accepted input; a refusal here ends the test.
        ASSERT_EQ(f.Refusal, FractionRefusal::None);
        EXPECT_EQ(f.IntegerPart, QString::fromLatin1(c.integer));
        EXPECT_EQ(f.Numerator, c.n);
        EXPECT_EQ(f.Denominator, c.d);
        EXPECT_EQ(f.ReducedNumerator, c.rn);
        EXPECT_EQ(f.ReducedDenominator, c.rd);
    }
    // The limit counts leading decimals and period together. 4 + 4 digits are accepted above,
    // while 4 + 5 are too long and get a refusal of their own.
    const struct {
        const char *leading, *period;
        FractionRefusal why;
    } refused[] = {
        {",15", "5", FractionRefusal::Incorrect},      // the separator must not lead
        {"015", "5", FractionRefusal::Incorrect},      // no separator
        {"0.15", "5", FractionRefusal::Incorrect},     // the other separator
        {"0,1x", "5", FractionRefusal::Incorrect},
        {"0,15", "", FractionRefusal::Incorrect},
        {"0,15", "ab", FractionRefusal::Incorrect},
        {"0,15", "-5", FractionRefusal::Incorrect},    // a signed period forms no number
        {"0,15", "5 5", FractionRefusal::Incorrect},
        {"1E4000", "5", FractionRefusal::Incorrect},
        {"0,1234", "56789", FractionRefusal::TooLong},  // 9 digits
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(std::string(c.leading) + " " + c.period);
        EXPECT_EQ(PeriodToFraction(QString::fromLatin1(c.leading), QString::fromLatin1(c.period)).Refusal, c.why);
    }
}

TEST(ContinuedFraction, DecimalToFraction) {
    test::ScopedDecimalSeparator separator(u'.');
    // The denominator is 10 to the number of decimals. With 18 decimals it still fits a signed
    // 64-bit integer, with 19 it would not. The sign stays with the integer part, so -1.5 gives
    // "-1" and a positive 5/10, and a zero fraction reduces to 0/1.
    const struct {
        const char *number, *integer;
        std::int64_t n, d, rn, rd;
        FractionRefusal why;
    } cases[] = {
        {"2.2415", "2", 2415, 10000, 483, 2000, FractionRefusal::None},
        {"3.0", "3", 0, 10, 0, 1, FractionRefusal::None},
        {"0.125", "0", 125, 1000, 1, 8, FractionRefusal::None},
        {"-1.5", "-1", 5, 10, 1, 2, FractionRefusal::None},
        {".5", "0", 5, 10, 1, 2, FractionRefusal::None},
        {"0.123456789012345678", "0", 123456789012345678, 1000000000000000000, 61728394506172839,
         500000000000000000, FractionRefusal::None},
        {"0.1234567890123456789", "", 0, 1, 0, 1, FractionRefusal::Incorrect},   // 19 decimals
        {"3", "", 0, 1, 0, 1, FractionRefusal::Incorrect},
        {"3.", "", 0, 1, 0, 1, FractionRefusal::Incorrect},
        {"1.5E3", "", 0, 1, 0, 1, FractionRefusal::Incorrect},
        {"2,5", "", 0, 1, 0, 1, FractionRefusal::Incorrect},
        {"", "", 0, 1, 0, 1, FractionRefusal::Incorrect},
        {"abc", "", 0, 1, 0, 1, FractionRefusal::Incorrect},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const DecimalFraction f = DecimalToFraction(QString::fromLatin1(c.number));
        EXPECT_EQ(f.Refusal, c.why);
        // For refused inputs the number columns of the table are just fillers and are not
        // compared.
        if (c.why != FractionRefusal::None) continue;
        EXPECT_EQ(f.IntegerPart, QString::fromLatin1(c.integer));
        EXPECT_EQ(f.Numerator, c.n);
        EXPECT_EQ(f.Denominator, c.d);
        EXPECT_EQ(f.ReducedNumerator, c.rn);
        EXPECT_EQ(f.ReducedDenominator, c.rd);
    }
}

TEST(ContinuedFraction, TermsOfNumbers) {
    // 557/177 is 3 remainder 26, 177/26 is 6 remainder 21, then 1 remainder 5, 4 remainder 1 and
    // finally 5. Negative numbers are cut towards zero, not rounded down: -2.5 gives -2, and the
    // rest -0.5 has the reciprocal -2. Zero has no terms at all.
    const struct {
        long double x;
        const char* terms;
    } cases[] = {
        {557.0L / 177.0L, "3;6;1;4;5"}, {2.2415L, "2;4;7;9;1;2;2"}, {355.0L / 113.0L, "3;7;16"},
        {0.75L, "0;1;3"},               {5, "5"},                   {1, "1"},
        {0, ""},                        {-2.5L, "-2;-2"},           {-7.0L / 3.0L, "-2;-3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.terms);
        // The flag starts with the opposite of the expected value, so the function has to set it
        // itself. The loop for huge numbers does the same with false.
        bool refused = true;
        EXPECT_EQ(JoinTerms(ContinuedFractionTerms(c.x, refused)), QString::fromLatin1(c.terms));
        EXPECT_FALSE(refused);
    }
    // 1e18 is refused although a 64-bit integer could hold it, so the limit lies below that type's
    // range.
    for (long double huge : {1e18L, -1e30L, 1e4000L}) {
        bool refused = false;
        EXPECT_TRUE(ContinuedFractionTerms(huge, refused).empty());
        EXPECT_TRUE(refused);
    }
}

TEST(ContinuedFraction, ValuesOfContinuedFractions) {
    test::ScopedDecimalSeparator separator(u',');
    // The value is built from the last term backwards: 4 + 1/5 = 21/5, 3 + 5/21 = 68/21, 2 + 21/68
    // = 157/68, 1 + 68/157 = 225/157. Blanks and a trailing semicolon are accepted. Signs are not
    // normalised: 2;-3 gives -5 over -3.
    const struct {
        const char* text;
        std::int64_t n, d;
        const char* decimal;
    } cases[] = {
        {"1;2;3;4;5", 225, 157, "1,43312102"},
        {"1;2", 3, 2, "1,50000000"},
        {"3;7;16", 355, 113, "3,14159292"},
        {"1;1;1;1;1;1;1;1;1;1", 89, 55, "1,61818182"},
        {" 0 ; 1 ; 3 ;", 3, 4, "0,75000000"},
        {"2;-3", -5, -3, "1,66666667"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ContinuedFractionValue v = EvaluateContinuedFraction(QString::fromLatin1(c.text));
        ASSERT_EQ(v.Refusal, FractionRefusal::None);
        EXPECT_EQ(v.Numerator, c.n);
        EXPECT_EQ(v.Denominator, c.d);
        EXPECT_EQ(v.DecimalText, QString::fromLatin1(c.decimal));
    }
    // A blank text counts as empty, which is a state of its own and not a refused input.
    EXPECT_TRUE(EvaluateContinuedFraction(QStringLiteral("  ")).Empty);
    // One term alone is refused, and so is 5;0, which would divide by zero. In the last text each
    // term is the largest 32-bit integer, and multiplying four of them exceeds 64 bits.
    for (const char* text : {"5", "1;x", "5;0", "1;2,5", "1;1E4000", "1;99999999999", "$1;2",
                             "2147483647;2147483647;2147483647;2147483647"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(EvaluateContinuedFraction(QString::fromLatin1(text)).Refusal, FractionRefusal::Incorrect);
    }
}

TEST(ContinuedFraction, PicturePlacesTheMixedNumberAndItsReduction) {
    // Ten units per character make the coordinates below easy to add up by hand.
    const auto width = [](const QString& s) { return static_cast<int>(s.size()) * 10; };
    DecimalFraction f;
    f.IntegerPart = QStringLiteral("2");
    f.Numerator = 2415;
    f.Denominator = 10000;
    f.ReducedNumerator = 483;
    f.ReducedDenominator = 2000;
    // T "2.2415" is 60 wide: "=" at 75, the integer part at 90, the fraction
    // shifted by 18 to 108 with a bar of 50 + 5; then "=" at 75+50+18+30
    // and the reduced fraction at 75+50+18+50 = 193 (+18 for its integer part)
    const FractionPicture p = MixedFractionPicture(QStringLiteral("2.2415"), f, width);
    const std::vector<std::tuple<int, int, QString>> texts = {
        {0, 12, "2.2415"}, {75, 12, "="}, {90, 12, "2"},    {108, 2, "2415"}, {108, 22, "10000"},
        {173, 12, "="},    {193, 12, "2"}, {211, 2, "483"}, {211, 22, "2000"},
    };
    // The sizes must agree before the loop indexes both lists. The order of the texts is part of
    // the comparison.
    ASSERT_EQ(p.Texts.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(p.Texts[i].X, std::get<0>(texts[i])) << i;
        EXPECT_EQ(p.Texts[i].Y, std::get<1>(texts[i])) << i;
        EXPECT_EQ(p.Texts[i].Text, std::get<2>(texts[i])) << i;
    }
    ASSERT_EQ(p.Bars.size(), 2u);
    EXPECT_EQ(p.Bars[0].X1, 108);
    // A bar is as wide as the wider of its two numbers plus 5: "10000" gives 108 + 55 = 163, and
    // "2000" gives 211 + 45 = 256.
    EXPECT_EQ(p.Bars[0].X2, 163);
    EXPECT_EQ(p.Bars[1].X1, 211);
    EXPECT_EQ(p.Bars[1].X2, 256);
    // a fraction that does not reduce and an integer part 0 show one fraction
    f = {};
    f.IntegerPart = QStringLiteral("0");
    // Equal full and reduced values suppress the second "=" and its fraction.
    f.Numerator = f.ReducedNumerator = 1;
    f.Denominator = f.ReducedDenominator = 3;
    const FractionPicture q = MixedFractionPicture(QStringLiteral("0.3"), f, width);
    ASSERT_EQ(q.Texts.size(), 4u);
    // "0.3" is 30 wide and the content after "=" begins 30 further on. With the integer part left
    // out, the numerator takes that place without the shift of 18.
    EXPECT_EQ(q.Texts[2].X, 60);
    EXPECT_EQ(q.Texts[2].Text, QStringLiteral("1"));
}

}  // namespace
}  // namespace kv
