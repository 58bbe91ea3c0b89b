// Decimal texts and the two operations of the big integers.
#include "core/numeric/BigInteger.h"

#include "platform/base/Error.h"

namespace kv {

BigInteger BigInteger::FromDecimal(const QString& text) {
    const qsizetype start = text.startsWith(u'-') ? 1 : 0;
    // An empty text and a lone "-" both have nothing after start and are refused here.
    bool digits = text.size() > start;
    for (qsizetype i = start; i < text.size() && digits; ++i) digits = text[i] >= u'0' && text[i] <= u'9';
    if (!digits) throw ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    // The explicit base 10 keeps leading zeros harmless: "010" is ten, not an octal eight.
    return BigInteger(mpz_class(text.toStdString(), 10));
}

QString BigInteger::ToDecimal() const { return QString::fromStdString(value_.get_str(10)); }

// GMP's product is an unevaluated expression; mpz_class turns it into a value for the private
// constructor.
BigInteger BigInteger::operator*(const BigInteger& other) const { return BigInteger(mpz_class(value_ * other.value_)); }

BigInteger BigInteger::operator/(const BigInteger& other) const {
    // Tested first because GMP does not report a zero divisor as a C++ exception.
    if (sgn(other.value_) == 0) throw ZeroDivideError(QStringLiteral("Division by zero"));
    // mpz_class division truncates toward zero.
    return BigInteger(mpz_class(value_ / other.value_));
}

}  // namespace kv
