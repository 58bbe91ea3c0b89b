/*
 * Converts scroll bar positions into distribution parameters, computes the tables of P and F, and
 * formats the texts shown beside the bars and in the title. Everything depends on the settings
 * passed in and on constants, so the functions keep no state between calls.
 */
#include "topics/stochastics/DistributionChartMath.h"

#include "platform/base/NumberText.h"
#include "topics/stochastics/DiscreteDistributions.h"

namespace kv {

namespace {

// Position 20 gives 0.20; the floating divisor prevents an integer division, which would give 0
// for each position below 100.
long double Hundredths(std::int32_t position) { return position / 100.0L; }

}  // namespace

DistributionChartValues ChartValues(const DistributionChartSettings& s) {
    DistributionTable table;
    switch (s.Kind) {
    case DistributionChartKind::Binomial: {
        const long double p = Hundredths(s.ProbabilityPosition);
        table = BinomialTable(s.Trials, p, ComplementOfDecimal(p, 2), s.Trials);
        break;
    }
    case DistributionChartKind::Poisson:
        table = PoissonTable(Hundredths(s.MeanPosition), kPoissonChartLastBar, true);
        break;
    case DistributionChartKind::Hypergeometric:
        // The sample size also sets the marked items: n = 20 means 19 marked among 200.
        table = HypergeometricTable(kHypergeometricChartTotal, s.SampleSize - 1, s.SampleSize);
        break;
    }
    DistributionChartValues v;
    v.P = std::move(table.P);
    v.F = std::move(table.F);
    // The texts are built from v, because the vectors of table have been moved from by now.
    v.PTexts = ValueTexts(v.P);
    v.FTexts = ValueTexts(v.F);
    return v;
}

QString ChartProbabilityText(const DistributionChartSettings& s) {
    return FloatToStrF(Hundredths(s.ProbabilityPosition), ffFixed, 12, 2);
}

QString ChartMeanText(const DistributionChartSettings& s) {
    return FloatToStrF(Hundredths(s.MeanPosition), ffFixed, 12, 2);
}

QString ChartCountText(std::int32_t n) { return FloatToStrF(n, ffFixed, 12, 0); }

QStringList ChartTitleLines(const DistributionChartSettings& s, bool density) {
    // The suffix depends on the density argument alone; no values are looked at.
    const QString view = density ? QStringLiteral(" - Density") : QStringLiteral(" - Distribution");
    switch (s.Kind) {
    case DistributionChartKind::Binomial:
        return {QStringLiteral("Binomial distribution") + view,
                QStringLiteral("Probability p = ") + ChartProbabilityText(s),
                QStringLiteral("Parameter n = ") + ChartCountText(s.Trials)};
    case DistributionChartKind::Poisson:
        return {QStringLiteral("Poisson distribution") + view, QStringLiteral("Parameter my = ") + ChartMeanText(s)};
    case DistributionChartKind::Hypergeometric:
        return {QStringLiteral("Hypergeometric distribution") + view,
                QStringLiteral("Parameter n = ") + ChartCountText(s.SampleSize),
                QStringLiteral("Total number N = ") + ChartCountText(kHypergeometricChartTotal)};
    }
    // Reached if Kind holds none of the three values; the title block is then empty.
    return {};
}

}  // namespace kv
