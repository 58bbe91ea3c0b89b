// Legend blocks of the continuous distributions and of the normal
// distribution.
#pragma once
#include <vector>

#include "graph2d/legends/LegendPainter.h"

namespace kv {

// The block of the continuous distributions window: the name and parameters
// of the distribution on the page it shows, and the keyed density formula.
void AddContinuousDistributionLegend(std::vector<LegendItem>& items);
// The block of the normal distribution window: mu and sigma squared, and the
// keys of the density and distribution curves.
void AddNormalDistributionLegend(std::vector<LegendItem>& items);

}  // namespace kv
