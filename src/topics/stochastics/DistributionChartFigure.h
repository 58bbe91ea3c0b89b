// The chart of the binomial, Poisson or hypergeometric distribution on the
// object layer: the bars of P(X = k) or of the running sums, the polyline
// through their tops, the values over them and the numbers under them, and
// the title block.
#pragma once
#include "topics/stochastics/DistributionChartPanels.h"

namespace kv {

class Canvas;

// `titles` is the window's text switch.
void PaintDistributionChart(Canvas& layer, const DistributionChartInput& chart, bool titles);

}  // namespace kv
