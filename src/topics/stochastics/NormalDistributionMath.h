// The computations of the normal distribution window: the table of the
// density and of the distribution function (Simpson's rule from a lower
// bound chosen by the variance) and the shares of a population below, above
// and between two limits (a fine rectangle sum). Widget-free: the window
// reads its edits, calls these and writes the texts.
#pragma once
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace kv {

// The density of N(mean, variance) at x; 0 when it cannot be formed.
long double NormalDistributionDensity(long double mean, long double variance, long double x);

// The start of the table's integration below the mean: -variance from 20 on,
// -20, -15, -10, -3, -2 for the classes below, -1 under 0.01. The integration
// runs from mean + offset; values beyond mean - offset count as 1.
long double NormalIntegrationOffset(long double variance);

// The standard normal distribution function for z >= 0, from the
// complementary error function: 1/2 erfc(-z / sqrt 2), 0.5 at z = 0.
long double NormalShare(long double z);

// P(z) of the individual value analysis: 1 from z = 5 on, 0 up to -5, the
// distribution function between (mirrored for negative z).
long double NormalProbability(long double z);

// The shares of N(mean, sigma^2) below the low limit, above the high limit
// and between both. Throws MathError for a sigma of 0.
struct NormalShares {
    long double Below = 0, Above = 0, Between = 0;
};
NormalShares ComputeNormalShares(long double mean, long double sigma, long double low, long double high);

// One row of the table: x, the density and the distribution function.
struct NormalTableRow {
    long double X = 0;
    long double Density = 0;
    enum class Range { Below, Inside, Above } Where = Range::Inside;   // x against the integration bounds
    long double Distribution = 0;                                       // only Inside
};

// The subintervals of Simpson's rule per row.
inline constexpr int kNormalSimpsonSteps = 200;

// The K + 1 rows from `from` by `step` (K = |to - from| / step rounded) of
// N(mean, variance), each also handed to `onRow` once computed. `beforePoint`
// is asked before every point of Simpson's rule; when it returns true the run
// ends and gives nothing.
std::optional<std::vector<NormalTableRow>> ComputeNormalTable(
    long double mean, long double variance, long double from, long double to, long double step,
    const std::function<bool()>& beforePoint, const std::function<void(const NormalTableRow&)>& onRow = {});

// The list lines of a row: "  " + x (3 decimals) + tab + f(x) or F(x) (5
// decimals); a row below the integration reads "0,00000", above "1,00000",
// whatever the separator.
QString NormalDensityLine(const NormalTableRow& row);
QString NormalDistributionLine(const NormalTableRow& row);

}  // namespace kv
