/*
 * Checks conversions between 32-bit integers and their binary, octal, decimal and hexadecimal
 * texts. The two directions are not exact inverses: some inputs give an empty or padded text, and
 * digits too large for the base are accepted when reading. Texts with characters that are no
 * digits raise ConvertError in the conversions tested for it.
 */
#include <gtest/gtest.h>

#include "core/numeric/NumberSystems.h"
#include "platform/base/Error.h"

namespace kv {
namespace {

TEST(NumberSystems, IntegersToDigitTexts) {
    EXPECT_EQ(IntToBinaryText(5), "101");
    EXPECT_EQ(IntToBinaryText(-5), "-101");
    // Zero is the one case here written at full width, 32 digits; the others have no leading
    // zeros.
    EXPECT_EQ(IntToBinaryText(0), QString(32, u'0'));
    // The magnitude 2^31 does not fit a signed 32-bit integer, yet it must come out as a 1 and 31
    // zeros behind the sign.
    EXPECT_EQ(IntToBinaryText(INT32_MIN), "-1" + QString(31, u'0'));
    EXPECT_EQ(IntToBinaryText(INT32_MAX), QString(31, u'1'));

    // Hex shows -1 as its 32-bit pattern, whereas octal gives an empty text for both 0 and -1.
    const struct {
        const char* decimal;
        const char* hex;
        const char* octal;
    } cases[] = {{"255", "FF", "377"}, {"0", "0", ""}, {"8", "8", "10"}, {"-1", "FFFFFFFF", ""},
                 {"4096", "1000", "10000"}, {"2147483647", "7FFFFFFF", "17777777777"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.decimal);
        EXPECT_EQ(DecimalToHexText(c.decimal), c.hex);
        EXPECT_EQ(DecimalToOctalText(c.decimal), c.octal);
    }
}

TEST(NumberSystems, DigitTextsToIntegers) {
    EXPECT_EQ(HexToDecimalText("FF"), "255");
    EXPECT_EQ(HexToDecimalText("7FFFFFFF"), "2147483647");
    EXPECT_EQ(HexToDecimalText("FFFFFFFF"), "-1");         // 32-bit signed
    EXPECT_EQ(HexToDecimalText("100000001"), "1");         // a ninth digit wraps around
    EXPECT_EQ(HexToDecimalText(""), "0");

    EXPECT_EQ(BinaryTextToInt("101"), 5);
    EXPECT_EQ(BinaryTextToInt("0"), 0);
    // 1*2 + 2 = 4.
    EXPECT_EQ(BinaryTextToInt("12"), 4);                   // any decimal digit counts with its value
    EXPECT_EQ(OctalTextToInt("377"), 255);
    EXPECT_EQ(OctalTextToInt("10"), 8);
    EXPECT_EQ(OctalTextToInt("9"), 9);
}

TEST(NumberSystems, TextsThatAreNoNumbersThrow) {
    EXPECT_THROW(BinaryTextToInt("10a"), ConvertError);
    EXPECT_THROW(OctalTextToInt("1 2"), ConvertError);
    EXPECT_THROW(DecimalToHexText("x"), ConvertError);
    // An empty text is refused here, although HexToDecimalText reads it as 0.
    EXPECT_THROW(DecimalToOctalText(""), ConvertError);
}

}  // namespace
}  // namespace kv
