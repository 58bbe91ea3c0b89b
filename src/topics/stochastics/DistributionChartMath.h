// The values and texts of the interactive charts of the binomial, Poisson and
// hypergeometric distributions: what the scroll bars stand for, P(X = k) and
// the running sums F(k) for every bar, and the lines of the title block.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace kv {

enum class DistributionChartKind : std::uint8_t { Binomial, Poisson, Hypergeometric };

// The population of the hypergeometric chart; its marked items are n - 1.
inline constexpr std::int32_t kHypergeometricChartTotal = 200;
// The Poisson chart always has the bars 0 .. 100.
inline constexpr std::int32_t kPoissonChartLastBar = 100;
// The largest n the binomial chart's trial bar reaches.
inline constexpr std::int32_t kBinomialChartMaxTrials = 50;

// The positions of the scroll bars: binomial probability and trials,
// Poisson mean, hypergeometric sample size (the ones not used are ignored).
struct DistributionChartSettings {
    DistributionChartKind Kind = DistributionChartKind::Binomial;
    std::int32_t ProbabilityPosition = 20;   // binomial p = position / 100
    std::int32_t Trials = 5;                 // binomial n
    std::int32_t MeanPosition = 20;          // Poisson mu = position / 100
    std::int32_t SampleSize = 20;            // hypergeometric n
};

// P(X = k) and F(k) for k = 0 .. the last bar, with their number texts (15
// significant digits), the form in which the chart keeps and reads them.
struct DistributionChartValues {
    std::vector<long double> P, F;
    QStringList PTexts, FTexts;
};

DistributionChartValues ChartValues(const DistributionChartSettings& s);

// The value texts of the scroll bars: p and mu with two decimals, n as an
// integer.
QString ChartProbabilityText(const DistributionChartSettings& s);   // binomial p
QString ChartMeanText(const DistributionChartSettings& s);          // Poisson mu
QString ChartCountText(std::int32_t n);                             // n, N

// The title block's lines, top down (rows 20, 40 and, but for Poisson, 60);
// `density` is the state of the "Density" radio button.
QStringList ChartTitleLines(const DistributionChartSettings& s, bool density);

}  // namespace kv
