// Roman numerals written and read, and the rules that refuse a numeral.
#include <gtest/gtest.h>

#include "topics/trainers/RomanNumeralsMath.h"

namespace kv {
namespace {

// Checks the writer, the reader and the validity rules against tables, then runs all three
// together over 1 to 3999. The reader is tried only on numerals that the rules accept.
TEST(RomanNumbersMath, WritesWholeNumbers) {
    struct Case {
        std::int64_t n;
        const char* roman;
    };
    // Zero gives an empty string, and thousands are written as repeated M without limit, so 9999
    // starts with nine of them.
    const Case cases[] = {{0, ""},         {1, "I"},       {4, "IV"},           {9, "IX"},
                          {14, "XIV"},     {17, "XVII"},   {40, "XL"},          {90, "XC"},
                          {125, "CXXV"},   {400, "CD"},    {888, "DCCCLXXXVIII"}, {1994, "MCMXCIV"},
                          {3999, "MMMCMXCIX"}, {4000, "MMMM"}, {9999, "MMMMMMMMMCMXCIX"}};
    for (const Case& c : cases) EXPECT_EQ(ArabicToRoman(c.n), QString::fromLatin1(c.roman)) << c.n;
}

TEST(RomanNumbersMath, ReadsValidNumerals) {
    struct Case {
        const char* roman;
        std::int64_t n;
    };
    const Case cases[] = {{"XVII", 17}, {"CXXV", 125}, {"MCMXCIV", 1994}, {"MMMCMXCIX", 3999},
                          {"DCCCLXXXVIII", 888}, {"XLIX", 49}, {"CDXLIV", 444}, {"", 0},
                          // unusual forms that pass the rules, read by table order
                          {"IXX", 19}, {"IVI", 5}, {"XCX", 100}};
    for (const Case& c : cases) {
        const QString roman = QString::fromLatin1(c.roman);
        EXPECT_TRUE(IsValidRoman(roman)) << c.roman;
        EXPECT_EQ(RomanToArabic(roman), c.n) << c.roman;
    }
}

TEST(RomanNumbersMath, EveryUsualNumeralUpTo3999IsValid) {
    // The range ends at 3999 because 4000 is written MMMM, which the rules refuse.
    for (std::int64_t n = 1; n <= 3999; ++n) {
        const QString roman = ArabicToRoman(n);
        ASSERT_TRUE(IsValidRoman(roman)) << n;
        ASSERT_EQ(RomanToArabic(roman), n) << n;
    }
}

TEST(RomanNumbersMath, RefusesNumeralsThatBreakARule) {
    // Small letters are refused here too; the window accepts them only because its edit turns
    // typed letters into capitals.
    const char* refused[] = {"IIII", "VV", "IC", "XM", "LC", "IXIV", "IIX", "XXC", "CMCD", "MMMM",
                             "ABC", "xvii", "X1", "VX", "LL", "DD", "ID", "XD", "DM", "LM", "VIV", "XXXX"};
    for (const char* r : refused) EXPECT_FALSE(IsValidRoman(QString::fromLatin1(r))) << r;
    // blanks around a numeral are trimmed
    EXPECT_TRUE(IsValidRoman(QStringLiteral("  XVII ")));
}

}  // namespace
}  // namespace kv
