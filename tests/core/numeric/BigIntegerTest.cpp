// Big integers: decimal texts both ways, products and integer quotients
// beyond 64 bits, and the texts and divisors they refuse.
#include <gtest/gtest.h>

#include "core/numeric/BigInteger.h"
#include "platform/base/Error.h"

namespace kv {
namespace {

// Converts through QString, the type FromDecimal is given here, so the cases can stay plain
// literals. A refused text throws out of this call.
BigInteger Big(const char* text) { return BigInteger::FromDecimal(QString::fromLatin1(text)); }

TEST(BigInteger, ReadsAndWritesDecimalTexts) {
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"0", "0"},
        {"7", "7"},
        {"007", "7"},
        {"-42", "-42"},
        {"18446744073709551616", "18446744073709551616"},   // 2^64
        {"-100891344545564193334812497256", "-100891344545564193334812497256"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The written form is listed apart from the input because reading normalizes: "007" comes
        // back as "7".
        EXPECT_EQ(Big(c.text).ToDecimal(), QString::fromLatin1(c.written));
    }
    // A default-constructed value is zero; the division by zero below relies on it.
    EXPECT_EQ(BigInteger().ToDecimal(), QStringLiteral("0"));
    EXPECT_EQ(BigInteger(-12).ToDecimal(), QStringLiteral("-12"));
}

TEST(BigInteger, RefusesTextsThatAreNoIntegers) {
    // Blanks are not trimmed, a leading plus is refused although a leading minus is read, and a
    // minus needs at least one digit after it.
    for (const char* text : {"", "-", "12a", " 1", "1 ", "+5", "1.5", "1E3"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Big(text), ConvertError);
    }
}

TEST(BigInteger, MultipliesAndDividesBeyond64Bits) {
    // 20! * 25!, and back.
    const BigInteger f20 = Big("2432902008176640000");
    const BigInteger f25 = Big("15511210043330985984000000");
    const BigInteger product = f20 * f25;
    EXPECT_EQ(product.ToDecimal(), QStringLiteral("37737254063669622951147441236213760000000000"));
    // Compares two BigInteger values, while the next line goes through decimal text. Both
    // divisions are exact because the product contains either factor.
    EXPECT_EQ(product / f25, f20);
    EXPECT_EQ((product / f20).ToDecimal(), QStringLiteral("15511210043330985984000000"));
    // The quotient drops the remainder, toward zero.
    EXPECT_EQ((Big("7") / Big("2")).ToDecimal(), QStringLiteral("3"));
    // -7 / 2 is -3.5: truncation gives -3, where rounding down would give -4.
    EXPECT_EQ((Big("-7") / Big("2")).ToDecimal(), QStringLiteral("-3"));
    EXPECT_EQ((Big("2") / Big("7")).ToDecimal(), QStringLiteral("0"));
}

TEST(BigInteger, DivisionByZeroThrows) { EXPECT_THROW(Big("5") / BigInteger(), ZeroDivideError); }

}  // namespace
}  // namespace kv
