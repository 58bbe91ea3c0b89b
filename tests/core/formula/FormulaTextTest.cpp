/*
 * Checks the text side of the formula code: putting values into formulas as text, and turning
 * results back into short display texts. The substitution functions differ in what they replace
 * (one operand or each occurrence) and in how a tiny or zero value goes in. Number output depends
 * on a global decimal separator, so tests that care about it hold a ScopedDecimalSeparator while
 * they run. The remaining tests cover the clean-up of zero terms and an arc cosine that tolerates
 * arguments outside its domain.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/formula/FormulaText.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Each call replaces the first X that stands as an operand, so repeated calls work through the
// formula from left to right. The X inside "EXP" is part of a name and stays. A value with a
// negative exponent goes in as "(0)".
TEST(Substitution, OneOperandAtATime) {
    EXPECT_EQ(SubstituteVariable(S("X"), S("SIN(X)+X"), S("2")), S("SIN((2))+X"));
    EXPECT_EQ(SubstituteVariable(S("X"), S("SIN((2))+X"), S("2")), S("SIN((2))+(2)"));
    EXPECT_EQ(SubstituteVariable(S("X"), S("EXP"), S("2")), S("EXP"));
    EXPECT_EQ(SubstituteVariable(S("X"), S("X+1"), S("1E-7")), S("(0)+1"));
    EXPECT_EQ(SubstituteVariable(S("X"), S("X"), S("-3")), S("(-3)"));
    EXPECT_EQ(SubstituteVariable(QString(), S("X"), S("1")), S("X"));
    {
        // The inner block ends the comma setting before the point setting below begins, so the two
        // scopes do not overlap.
        test::ScopedDecimalSeparator sep(u',');
        EXPECT_EQ(SubstituteVariableNonZero(S("X"), S("1/X"), S("0")), S("1/(0,00001)"));
    }
    test::ScopedDecimalSeparator sep(u'.');
    EXPECT_EQ(SubstituteVariableNonZero(S("X"), S("1/X"), S("0")), S("1/(0.00001)"));
    EXPECT_EQ(SubstituteVariableNonZero(S("X"), S("LN(X)"), S("2.5")), S("LN((2.5))"));
}

// Here neighbouring letters do not matter: both X in "XAX" are replaced. A value such as 1E-9 goes
// in as a bare 0, without the brackets SubstituteVariable puts round it.
TEST(Substitution, EveryOccurrence) {
    EXPECT_EQ(SubstituteVariableAll(S("X"), S("XAX"), S("-1")), S("(-1)A(-1)"));
    EXPECT_EQ(SubstituteVariableAll(S("X"), S("X^2"), S("1E-9")), S("0^2"));
    EXPECT_EQ(SubstituteVariable2All(S("PI"), S("PI+2*PI"), S("3.14")), S("(3.14)+2*(3.14)"));
    EXPECT_EQ(SubstituteVariable2All(S("PI"), S("PIPI"), S("1")), S("(1)(1)"));
    // A value holding the letter itself is not searched again.
    EXPECT_EQ(SubstituteVariableAll(S("?"), S("?+?"), S("?")), S("(?)+(?)"));
    // Matches do not overlap: the first two letters of "PPP" are used up and the single P left
    // over is no match.
    EXPECT_EQ(SubstituteVariable2All(S("PP"), S("PPP"), S("PP")), S("(PP)P"));
}

class ResultTexts : public testing::TestWithParam<char16_t> {
protected:
    // As a member it holds the separator for the whole life of each test object.
    test::ScopedDecimalSeparator sep_{QChar(GetParam())};
    // Expected texts are written with a point and converted here, so one table serves both
    // separators.
    QString L(const char* s) const {
        QString r = QString::fromUtf8(s);
        r.replace(u'.', QChar(GetParam()));
        return r;
    }
};

// GoogleTest accepts only letters, digits and underscores in parameter names, so the separators
// need words.
INSTANTIATE_TEST_SUITE_P(Separators, ResultTexts, testing::Values(u'.', u','),
                         [](const auto& info) { return info.param == u'.' ? "Point" : "Comma"; });

TEST_P(ResultTexts, FormatNumber5) {
    struct Case { long double x; const char* text; };
    // Values very close to a whole number lose their decimals: 2.99995 and -2.00001 do, while
    // 2.0001 is far enough away and keeps all five, trailing zeros included.
    const Case cases[] = {
        {2.99995L, "3"}, {2.0001L, "2.00010"}, {-2.00001L, "-2"}, {1.0L / 3, "0.33333"}, {2.5L, "2.50000"},
        {0, "0"}, {1.00001e19L, "1.00001E19"}, {12.5000001L, "12.50000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatNumber5(c.x), L(c.text));
    }
}

TEST_P(ResultTexts, FormatResultNumber) {
    struct Case { bool showZero; long double x; const char* text; };
    // Unlike FormatNumber5, this cuts trailing zeros, so 1.1000001 becomes "1.1". With showZero
    // false, 0 gives an empty text while 2 is unaffected. A tiny negative value must come out as
    // "0" without a minus sign.
    const Case cases[] = {
        {true, 0.5L, "0.5"}, {true, 1.0L / 3, "0.33333"}, {true, 2.0L / 3, "0.66667"}, {true, 1.1000001L, "1.1"},
        {true, 3.0000001L, "3"}, {true, 12345, "12345"}, {true, 0, "0"}, {false, 0, ""}, {false, 2, "2"},
        {true, -2.99999999L, "-3"}, {true, 0.1234L, "0.1234"}, {true, 1.5e20L, "1.5E20"},
        {true, 1.00000123e25L, "1.00000123E25"}, {true, -0.000001L, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatResultNumber(c.showZero, c.x), L(c.text));
    }
}

TEST(ResultTexts, ZeroTermsAndZeroOperands) {
    for (const char* t : {"0*X", "+0*X", "-0*X", "0*X+", "+0*X+", "-0*X+", "+0", "-0", "+0*X^2", "-0*X^15", "0*X^7"}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(DropZeroTerm(S(t)), QString());
    }
    // Near misses stay as they are: exponents 1 and 16, an unsigned "0", and a power followed by a
    // plus sign.
    for (const char* t : {"+0*X^16", "0", "+0*X^1", "+2*X^2", "+0*X^2+", "+0.0"}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(DropZeroTerm(S(t)), S(t));
    }
    // The final 0 has to be a whole operand, so the last digit of "10" or "1.0" does not count.
    EXPECT_TRUE(EndsWithZeroOperand(S("12+0")));
    EXPECT_TRUE(EndsWithZeroOperand(S("0")));
    EXPECT_TRUE(EndsWithZeroOperand(S("(0")));
    EXPECT_FALSE(EndsWithZeroOperand(S("10")));
    EXPECT_FALSE(EndsWithZeroOperand(QString()));
    EXPECT_FALSE(EndsWithZeroOperand(S("1.0")));
}

TEST(ResultTexts, ClampedArcCos) {
    // Near 1, arccos(1 - d) is about sqrt(2d), so 1.414E-7 means the argument was held about 1E-14
    // below 1.
    EXPECT_NEAR(static_cast<double>(ClampedArcCos(1.0000000001L)), 1.414e-7, 0.001e-7);
    // 8.1E-6 degrees when shown with four digits, not 8.103E-6.
    EXPECT_NEAR(static_cast<double>(ClampedArcCos(1.0L)), 1.41365e-7, 0.00005e-7);
    // The lower side is held further from its limit: 4.47E-7 squared and halved is about 1E-13.
    EXPECT_NEAR(static_cast<double>(ClampedArcCos(-5)), std::numbers::pi - 4.47e-7, 0.01e-7);
    EXPECT_NEAR(static_cast<double>(ClampedArcCos(0.5L)), std::numbers::pi / 3, 1e-15);
    EXPECT_GT(ClampedArcCos(0.99999989L), 0.0L);
}

}  // namespace
}  // namespace kv
