// Integers of any size, for the topics that show exact results with as many
// digits as they have: made from and written as decimal texts, multiplied
// and divided with an integer quotient.
#pragma once
#include <QString>
#include <gmpxx.h>
#include <utility>

namespace kv {

class BigInteger {
public:
    BigInteger() = default;   // 0
    explicit BigInteger(long value) : value_(value) {}

    // The integer of a decimal text: an optional "-" and digits, nothing
    // else (no blanks). A text that is no integer throws ConvertError.
    static BigInteger FromDecimal(const QString& text);

    // The decimal digits, with "-" before a negative value.
    QString ToDecimal() const;

    BigInteger operator*(const BigInteger& other) const;
    // The integer quotient, rounded toward zero; ZeroDivideError for 0.
    BigInteger operator/(const BigInteger& other) const;

    bool operator==(const BigInteger& other) const { return cmp(value_, other.value_) == 0; }

private:
    explicit BigInteger(mpz_class value) : value_(std::move(value)) {}
    mpz_class value_;
};

}  // namespace kv
