// The discrete distributions and the rows of their results window.
#include "topics/stochastics/DiscreteDistributions.h"

#include <cmath>

#include "core/formula/FormulaEvaluator.h"
#include "core/numeric/GeometryRoutines.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"

namespace kv {

namespace {

// The general power function: 1 for a zero exponent (also of a zero base), 0
// for a zero base with a positive exponent.
long double Power(long double base, long double exponent) {
    // The zero exponent is tested first, so 0^0 is 1. The tables rely on it: with p = 0 and q = 1,
    // the binomial P(0) is 1 * 1 * 0^0 = 1 and not a fault.
    if (exponent == 0) return 1;
    if (base == 0 && exponent > 0) return 0;
    return CheckFinite(std::pow(base, exponent));
}

// Runs value(k) for k = 0 .. last into the table, with an extended (or
// double) running sum; an arithmetic fault ends the loop and leaves the
// values before it.
template <class Sum, class Value>
void FillTable(DistributionTable& table, std::int32_t last, Value value) {
    Sum sum = 0;
    for (std::int32_t k = 0; k <= last; ++k) {
        long double p = 0;
        try {
            p = CheckFinite(value(k));
            // The new sum is tried before anything is stored, so a fault leaves P and F equally
            // long and without a bad last entry.
            CheckFinite(sum + static_cast<Sum>(p));
        } catch (const MathError&) {
            table.Complete = false;
            return;
        }
        // Only the sum is held in the type Sum; P keeps the unrounded value.
        sum += static_cast<Sum>(p);
        table.P.push_back(p);
        table.F.push_back(static_cast<long double>(sum));
    }
}

QString Fixed(long double v) {
    return FloatToStrF(v, ffFixed, 12, 8);
}

}  // namespace

// For p = 0.35 with 2 decimals, unit is 100, digits is 35 and the result is (100 - 35) / 100 =
// 0.65. Rounding to whole units drops the binary error of p before the subtraction, which is then
// one of whole numbers.
long double ComplementOfDecimal(long double p, int decimals) {
    long double unit = 1;
    for (int k = 0; k < decimals; ++k) unit *= 10;
    const long double digits = static_cast<long double>(Round(p * unit));
    return (unit - digits) / unit;
}

DistributionTable BinomialTable(std::int32_t n, long double p, long double q, std::int32_t last) {
    DistributionTable table;
    FillTable<long double>(table, last, [&](std::int32_t k) {
        // j counts the failures, and n - j below is k again. For n = 2, p = 0.3 and k = 1 this
        // gives 0.7 * 2 * 0.3 = 0.42. A last above n would make j negative.
        const std::int32_t j = n - k;
        return Power(q, j) * CheckFinite(BinomialCoefficient(n, j)) * Power(p, n - j);
    });
    return table;
}

DistributionTable PoissonTable(long double mu, std::int32_t last, bool doubleSum) {
    DistributionTable table;
    const long double e = std::exp(1.0L);
    // For mu = 0 the rules of Power give P(0) = 1 and 0 for every later k.
    const auto value = [&](std::int32_t k) {
        return CheckedDiv(Power(mu, k), Factorial(false, k)) * Power(e, -mu);
    };
    if (doubleSum) FillTable<double>(table, last, value);
    else FillTable<long double>(table, last, value);
    return table;
}

DistributionTable HypergeometricTable(std::int32_t N, std::int32_t d, std::int32_t n) {
    DistributionTable table;
    // For N = 5, d = 2 and n = 2 the values are 3/10, 6/10 and 1/10, which add up to 1.
    FillTable<long double>(table, n, [&](std::int32_t k) {
        return CheckedDiv(CheckFinite(BinomialCoefficient(d, k)) * CheckFinite(BinomialCoefficient(N - d, n - k)),
                          CheckFinite(BinomialCoefficient(N, n)));
    });
    return table;
}

QStringList ValueTexts(const std::vector<long double>& values) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(values.size()));
    for (long double v : values) texts << FloatToStr(v);
    return texts;
}

// Differences and complements of F supply all rows. For F = 0.3, 0.9, 1 the rows of k = 1 are:
// exactly 0.9 - 0.3 = 0.6, at most 0.9, at least 1 - 0.3 = 0.7, more than 0.1, less than 0.3.
DistributionResultRows ResultRows(const std::vector<long double>& F) {
    DistributionResultRows rows;
    for (std::size_t i = 0; i < F.size(); ++i) {
        const QString k = IntToStr(static_cast<std::int64_t>(i));
        // k = 0 has no F(k - 1), so its rows are written apart and LessThan gets none.
        if (i == 0) {
            rows.Exactly << QStringLiteral("G(0) =  ") + QString(11, u' ') + Fixed(F[0]);
            rows.AtMost << QStringLiteral("G(0) =  ") + Fixed(F[0]);
            rows.AtLeast << QStringLiteral("G(0) =  1,00000");
            rows.MoreThan << QStringLiteral("1 - G(0) =  ") + Fixed(1 - F[0]);
            continue;
        }
        const QString before = IntToStr(static_cast<std::int64_t>(i - 1));
        rows.Exactly << QStringLiteral("G(") + k + QStringLiteral(") -  G(") + before + QStringLiteral(") =  ") +
                            Fixed(F[i] - F[i - 1]);
        rows.AtMost << QStringLiteral("G(") + k + QStringLiteral(") =  ") + Fixed(F[i]);
        rows.AtLeast << QStringLiteral("1 -  G(") + before + QStringLiteral(") =  ") + Fixed(1 - F[i - 1]);
        rows.MoreThan << QStringLiteral("1 - G(") + k + QStringLiteral(") =  ") + Fixed(1 - F[i]);
        rows.LessThan << QStringLiteral("G(") + before + QStringLiteral(") =  ") + Fixed(F[i - 1]);
    }
    // Makes up for the row missing at k = 0, so the five lists are equally long whenever F has
    // values.
    rows.LessThan << QString();
    return rows;
}

DistributionInput CheckBinomialInput(std::int32_t n, std::int32_t x) {
    // x = n is valid: all trials may succeed.
    return x > n ? DistributionInput::XAboveN : DistributionInput::Valid;
}

DistributionInput CheckHypergeometricInput(std::int32_t N, std::int32_t d, std::int32_t n) {
    // Equality is refused too: both d and n have to be smaller than N.
    return d < N && n < N ? DistributionInput::Valid : DistributionInput::NotBelowTotal;
}

bool PoissonGraphTooBig(long double mu, std::int32_t x) {
    // 150 with 50 passes, 150 with 150 doesn't; the limits themselves, such as 200 with 100, still
    // pass.
    return mu > 200 || x > 200 || (mu > 100 && x > 100);
}

}  // namespace kv
