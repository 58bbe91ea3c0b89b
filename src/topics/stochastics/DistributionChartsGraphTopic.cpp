// What the 2D graph window asks of the charts of the binomial, Poisson and
// hypergeometric distributions: their figure, drawn over the construction
// objects, and their side panels.
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/stochastics/DistributionChartFigure.h"

namespace kv {

namespace {

IllustrationEnd DistributionChartBlock(Canvas& layer) {
    PaintDistributionChart(layer, CurrentDistributionChart(), GraphShowText != 0);
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kDistributionChartForms[] = {
    OwnParameterForm<BinomialChartPanel, gBinomialChartPanel>(500, "Form289", kModeBinomialDistribution),
    OwnParameterForm<PoissonChartPanel, gPoissonChartPanel>(510, "Form290", kModePoissonDistribution),
    OwnParameterForm<HypergeometricChartPanel, gHypergeometricChartPanel>(520, "Form291", kModeHypergeometricDistribution),
};

}  // namespace

extern const GraphTopicRecord kDistributionChartsTopic{
    .Name = "Binomial, Poisson and hypergeometric distribution charts by GraphMode",
    .Illustration = {.Place = 97, .Runs = IsDistributionChartMode, .Paint = DistributionChartBlock},
    .ParameterForms = kDistributionChartForms,
};
const GraphTopicRegistration kDistributionChartsTopicRegistration{kDistributionChartsTopic};

}  // namespace kv
