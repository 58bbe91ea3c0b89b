// Number analysis: the divisors of two whole numbers with their sum,
// product, quotient, greatest common divisor and least common multiple, and
// the prime factors of one number.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

namespace kv {

// The divisors of a (a >= 1) in ascending order, as decimal texts.
QStringList DivisorTexts(std::int32_t a);

struct NumberPairAnalysis {
    QStringList Divisors1, Divisors2;
    std::int64_t Sum = 0, Product = 0, Gcd = 0, Lcm = 0;
    QString QuotientText;   // a / b, fixed with 8 decimals
};

// The analysis of 1 <= a <= b.
NumberPairAnalysis AnalyseNumberPair(std::int32_t a, std::int32_t b);

// The prime factors of n (n >= 2) joined by "*" in ascending order (8 gives
// 2*2*2), or "Prime number" for a prime; "1" for 1.
QString FactorisationText(std::int32_t n);

}  // namespace kv
