#include "topics/numbers/NumberAnalysis.h"

#include <cmath>
#include <numeric>

#include "platform/base/NumberText.h"
#include "topics/numbers/PrimeNumbers.h"

namespace kv {

QStringList DivisorTexts(std::int32_t a) {
    QStringList divisors;
    for (std::int32_t d = 1; d <= a; ++d)
        if (a % d == 0) divisors << IntToStr(d);
    return divisors;
}

NumberPairAnalysis AnalyseNumberPair(std::int32_t a, std::int32_t b) {
    NumberPairAnalysis out;
    out.Divisors1 = DivisorTexts(a);
    out.Divisors2 = DivisorTexts(b);
    out.Sum = static_cast<std::int64_t>(a) + b;
    out.Product = static_cast<std::int64_t>(a) * b;
    out.Gcd = std::gcd(a, b);
    out.Lcm = out.Gcd == 0 ? 0 : out.Product / out.Gcd;
    out.QuotientText = FloatToStrF(static_cast<long double>(a) / static_cast<long double>(b), ffFixed, 10, 8);
    return out;
}

QString FactorisationText(std::int32_t n) {
    if (n == 1) return QStringLiteral("1");
    QStringList factors;
    while (n > 2 && n % 2 == 0) {
        factors << QStringLiteral("2");
        n /= 2;
    }
    for (;;) {
        if (n == 2) {
            factors << QStringLiteral("2");
            break;
        }
        const std::int32_t found = SmallestOddDivisorToRoot(n);
        if (found == 0) {
            factors << IntToStr(n);
            break;
        }
        factors << IntToStr(found);
        n /= found;
    }
    return factors.size() == 1 ? QStringLiteral("Prime number") : factors.join(u'*');
}

}  // namespace kv
