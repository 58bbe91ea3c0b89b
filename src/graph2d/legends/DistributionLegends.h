// Legend blocks of the discrete distributions (binomial, Poisson,
// hypergeometric) and of the hypothesis test.
#pragma once
#include <vector>

#include "graph2d/legends/LegendPainter.h"

namespace kv {

// The blocks of the open distribution windows, in the order binomial,
// Poisson, hypergeometric: the bar key, the kind of graph and the parameters.
void AddDistributionLegends(std::vector<LegendItem>& items);
// The block of the hypothesis test window, by the page it shows.
void AddHypothesisTestLegend(std::vector<LegendItem>& items);

}  // namespace kv
