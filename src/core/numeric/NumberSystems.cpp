// Number-system conversions of the number-types window.
#include "core/numeric/NumberSystems.h"

#include <cmath>
#include <cstdlib>

#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"

namespace kv {

namespace {

// A digit's index is its value; both hexadecimal routines rely on this order.
constexpr char16_t kHexDigits[] = u"0123456789ABCDEF";

// Adds each digit times its power of the base, the last character having power 0. Example: "101"
// in base 2 gives 4 + 0 + 1 = 5, and "17" in base 8 gives 8 + 7 = 15.
std::int32_t PowerTextToInt(const QString& S, long double base) {
    long double sum = 0;
    const qsizetype last = S.size() - 1;
    for (qsizetype i = 0; i <= last; ++i) {
        const std::int32_t digit = StrToInt(QString(S[i]));
        sum += digit * std::pow(base, static_cast<long double>(last - i));
    }
    return static_cast<std::int32_t>(Round(sum));
}

}  // namespace

QString HexToDecimalText(const QString& Hex) {
    std::uint32_t value = 0;   // unsigned, so the wrap-around is defined
    for (QChar c : Hex) {
        const char16_t u = c.toUpper().unicode();
        std::uint32_t digit = 0;
        for (std::uint32_t d = 0; d < 16; ++d) {
            if (kHexDigits[d] == u) digit = d;
        }
        value = value * 16 + digit;
    }
    // Reading the 32 bits as signed makes "FFFFFFFF" come out as -1, while "FF" is 15 * 16 + 15 =
    // 255.
    return IntToStr(static_cast<std::int32_t>(value));
}

// Writes sign and magnitude, not two's complement: -5 becomes "-101".
QString IntToBinaryText(std::int32_t N) {
    // The absolute value as a 32-bit pattern: the smallest integer keeps its top bit.
    const std::uint32_t magnitude = N < 0 ? 0u - static_cast<std::uint32_t>(N) : static_cast<std::uint32_t>(N);
    QString bits;
    for (int b = 31; b >= 0; --b) bits += (magnitude >> b) & 1u ? u'1' : u'0';
    const qsizetype first = bits.indexOf(u'1');
    if (first > 0) bits.remove(0, first);
    return N < 0 ? QStringLiteral("-") + bits : bits;
}

std::int32_t BinaryTextToInt(const QString& S) {
    return PowerTextToInt(S, 2);
}

std::int32_t OctalTextToInt(const QString& S) {
    return PowerTextToInt(S, 8);
}

QString DecimalToOctalText(const QString& S) {
    std::int32_t n = StrToInt(S);
    QString digits;
    while (n > 0) {
        // Remainders come lowest digit first, hence the prepending: 10 leaves 2, then 1, giving
        // "12".
        digits.prepend(QChar(u'0' + n % 8));
        n /= 8;
    }
    return digits;
}

QString DecimalToHexText(const QString& S) {
    // A negative number is written as its 32-bit pattern, -1 as "FFFFFFFF", which HexToDecimalText
    // turns back into -1.
    std::uint32_t n = static_cast<std::uint32_t>(StrToInt(S));
    QString digits;
    // The body runs once even for 0, so that 0 gives "0" and not an empty text.
    do {
        digits.prepend(QChar(kHexDigits[n % 16]));
        n /= 16;
    } while (n > 0);
    return digits;
}

}  // namespace kv
