/*
 * Computes the normal density, the shares of a population around two limits and the rows of the
 * table, and writes the rows as text lines. The table integrates anew for each row, and its caller
 * can stop it between two points, while the shares come straight from the complementary error
 * function. A row carries its numbers and a range mark; the distribution line prints a fixed 0 or
 * 1 or the integrated value according to that mark.
 */
#include "topics/stochastics/NormalDistributionMath.h"

#include <cmath>
#include <numbers>

#include "platform/base/CheckedMath.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"

namespace kv {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
// Beyond 5 standard deviations a share of about 0.0000003 is left, which does not show in the five
// decimals of the window.
constexpr long double kShareLimit = 5;

}  // namespace

long double NormalDistributionDensity(long double mean, long double variance, long double x) {
    try {
        const long double d = x - mean;
        // A step that fails ends in the handler below, so a single point yields 0 instead of
        // ending the whole table run.
        return CheckFinite(CheckedDiv(std::exp(-CheckedDiv(d * d, 2 * variance)), CheckedSqrt(2 * kPi * variance)));
    } catch (const MathError&) {
        return 0;
    }
}

long double NormalIntegrationOffset(long double d) {
    if (d >= 20) return -d;
    if (d >= 8) return -20;
    if (d >= 5) return -15;
    if (d >= 1) return -10;
    if (d >= 0.1L) return -3;
    if (d >= 0.01L) return -2;
    return -1;
}

long double NormalShare(long double z) {
    // A rectangle sum of the density would be off in the fifth decimal that
    // the window shows; erfc is exact to the precision of long double.
    return 0.5L * std::erfc(-z / std::numbers::sqrt2_v<long double>);
}

long double NormalProbability(long double z) {
    if (z >= kShareLimit) return 1;
    if (z <= -kShareLimit) return 0;
    if (z >= 0) return NormalShare(z);
    return 1 - NormalShare(std::fabs(z));
}

NormalShares ComputeNormalShares(long double mean, long double sigma, long double low, long double high) {
    // With mean 2, sigma 1.5811 and the limits 1.8 and 2.3, z is about 0.190 and -0.126. This
    // gives 0.575 and 0.450, hence the shares 0.450 below, 0.425 above and 0.126 between.
    const long double pHigh = NormalProbability(CheckFinite(CheckedDiv(high - mean, sigma)));
    const long double pLow = NormalProbability(CheckFinite(CheckedDiv(low - mean, sigma)));
    return {pLow, 1 - pHigh, pHigh - pLow};
}

std::optional<std::vector<NormalTableRow>> ComputeNormalTable(
    long double mean, long double variance, long double from, long double to, long double step,
    const std::function<bool()>& beforePoint, const std::function<void(const NormalTableRow&)>& onRow) {
    const long double offset = NormalIntegrationOffset(variance);
    const long double lower = mean + offset;
    const long double upper = mean + std::fabs(offset);
    // From -2 to 2 by 0.1 the count is 40, which makes 41 rows; rounding absorbs the inexact
    // binary 0.1. A step that does not divide the interval can pass its end: 0 to 1 by 0.6 gives 2
    // and a last row at 1.2.
    const std::int64_t count = Round(CheckFinite(CheckedDiv(std::fabs(to - from), step)));
    std::vector<NormalTableRow> rows;
    long double x = from;
    for (std::int64_t i = 0; i <= count; ++i) {
        NormalTableRow row;
        row.X = x;
        row.Density = NormalDistributionDensity(mean, variance, x);
        // Outside the bounds no integral is formed and Distribution stays 0, even above them.
        // Readers have to look at Where first.
        if (x < lower) {
            row.Where = NormalTableRow::Range::Below;
        } else if (x > upper) {
            row.Where = NormalTableRow::Range::Above;
        } else {
            // Ends, odd and even interior points summed apart, positive values only.
            const long double h = std::fabs(x - lower) / kNormalSimpsonSteps;
            long double ends = 0, odd = 0, even = 0;
            for (int j = 0; j <= kNormalSimpsonSteps; ++j) {
                // Ending here drops the collected rows, but those already given to onRow stay with
                // the caller, who has to remove them. With 41 rows inside the bounds the question
                // is asked 41 * 201 = 8241 times.
                if (beforePoint && beforePoint()) return std::nullopt;
                const long double f = NormalDistributionDensity(mean, variance, lower + j * h);
                // Written as a negation so that a value that is not a number is skipped too.
                if (!(f > 0)) continue;
                if (j == 0 || j == kNormalSimpsonSteps) ends += f;
                else if (j % 2 == 1) odd += f;
                else even += f;
            }
            row.Distribution = std::fabs((4 * odd + ends + 2 * even) * h / 3);
        }
        rows.push_back(row);
        if (onRow) onRow(row);
        x += step;
    }
    return rows;
}

namespace {

QString RowHead(const NormalTableRow& row) {
    return QStringLiteral("  ") + FloatToStrF(row.X, ffFixed, 12, 3) + u'\t';
}

}  // namespace

QString NormalDensityLine(const NormalTableRow& row) {
    return RowHead(row) + FloatToStrF(row.Density, ffFixed, 15, 5);
}

QString NormalDistributionLine(const NormalTableRow& row) {
    switch (row.Where) {
    case NormalTableRow::Range::Below: return RowHead(row) + QStringLiteral("0,00000");
    case NormalTableRow::Range::Above: return RowHead(row) + QStringLiteral("1,00000");
    case NormalTableRow::Range::Inside: break;
    }
    return RowHead(row) + FloatToStrF(row.Distribution, ffFixed, 15, 5);
}

}  // namespace kv
