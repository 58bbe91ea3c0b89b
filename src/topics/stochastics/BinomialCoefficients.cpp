// Factorials as decimal digits and the binomial coefficients over them.
#include "topics/stochastics/BinomialCoefficients.h"

#include <algorithm>

#include "platform/base/NumberText.h"

namespace kv {

namespace {

// Decimal digits, units first.
using Digits = std::vector<std::uint8_t>;

// digits * f, digit by digit with the carry.
void MultiplyDigits(Digits& digits, std::uint32_t f) {
    std::uint64_t carry = 0;
    for (std::uint8_t& d : digits) {
        // Widened to 64 bits because a digit times a large f can exceed 32 bits.
        const std::uint64_t product = static_cast<std::uint64_t>(d) * f + carry;
        d = static_cast<std::uint8_t>(product % 10);
        carry = product / 10;
    }
    // The carry left over may have several digits. For 24 * 5 the digits 4, 2 become 0, 2 with
    // carry 1, which is appended: 0, 2, 1 stands for 120.
    for (; carry > 0; carry /= 10) digits.push_back(static_cast<std::uint8_t>(carry % 10));
}

QString DigitText(const Digits& digits) {
    QString text;
    text.reserve(static_cast<qsizetype>(digits.size()));
    std::for_each(digits.rbegin(), digits.rend(), [&text](std::uint8_t d) { text += QChar(u'0' + d); });
    return text;
}

}  // namespace

QString FactorialDigits(std::int32_t m) {
    Digits digits{1};
    // For m of 1 or less the loop does not run and the result is "1", which covers 0!.
    for (std::int32_t f = 2; f <= m; ++f) MultiplyDigits(digits, static_cast<std::uint32_t>(f));
    return DigitText(digits);
}

QStringList FactorialDigitsUpTo(std::int32_t m) {
    QStringList texts{QStringLiteral("1")};
    Digits digits{1};
    // Entry m of the list is m!, with 0! placed beforehand, so the loop starts at 1. Each step
    // goes on from the previous product: m = 3 gives 1, 1, 2, 6.
    for (std::int32_t f = 1; f <= m; ++f) {
        MultiplyDigits(digits, static_cast<std::uint32_t>(f));
        texts << DigitText(digits);
    }
    return texts;
}

QString BinomialCoefficientDigits(std::int32_t n, std::int32_t k) {
    const BigInteger numerator = BigInteger::FromDecimal(FactorialDigits(n));
    const BigInteger denominator =
        BigInteger::FromDecimal(FactorialDigits(k)) * BigInteger::FromDecimal(FactorialDigits(n - k));
    // The division leaves no remainder for 0 <= k <= n, which the caller must keep to: n = 5, k =
    // 2 gives 120 / (2 * 6) = 10.
    return (numerator / denominator).ToDecimal();
}

BinomialCoefficientTable::BinomialCoefficientTable(std::int32_t n) : n_(n) {
    // The list stays empty here, and Row would then throw from at().
    if (n <= 1) return;
    for (const QString& text : FactorialDigitsUpTo(n)) factorials_.push_back(BigInteger::FromDecimal(text));
}

QString BinomialCoefficientTable::Row(std::int32_t c) const {
    const auto at = [this](std::int32_t m) -> const BigInteger& { return factorials_.at(static_cast<std::size_t>(m)); };
    const BigInteger C = at(n_) / (at(c) * at(n_ - c));
    // The row is named by n - c, so a rising c counts k down; the coefficient is the same for
    // both. For n = 5, c = 2 gives "k = 3" and 10. BinomialCoefficientLines splits the row at the
    // tab.
    return QStringLiteral("k = ") + IntToStr(n_ - c) + u'\t' + C.ToDecimal();
}

}  // namespace kv
