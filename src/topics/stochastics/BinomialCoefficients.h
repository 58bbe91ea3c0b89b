// Exact binomial coefficients C(n, k) = n! / (k! (n-k)!) with all their
// digits: the factorials are built as decimal digit texts, the quotient is
// taken with big integers.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/numeric/BigInteger.h"

namespace kv {

// m! as a decimal text; "1" for m <= 1.
QString FactorialDigits(std::int32_t m);
// 0!, 1!, ..., m! as decimal texts (m + 1 entries; just "1" for m <= 0),
// each built from the one before it.
QStringList FactorialDigitsUpTo(std::int32_t m);

// C(n, k) as a decimal text, for 0 <= k <= n.
QString BinomialCoefficientDigits(std::int32_t n, std::int32_t k);

// The table of one n: row c (c = 1 .. n - 1) is "k = " + (n - c), a tab and
// C(n, n - c), so the rows run from k = n - 1 down to k = 1; n <= 1 has no
// rows. The factorials are made once, when the table is made.
class BinomialCoefficientTable {
public:
    explicit BinomialCoefficientTable(std::int32_t n);
    std::int32_t RowCount() const { return n_ > 1 ? n_ - 1 : 0; }
    QString Row(std::int32_t c) const;

private:
    std::int32_t n_;
    std::vector<BigInteger> factorials_;
};

}  // namespace kv
