// What the stochastics topics put into the curve pass's snapshot for their
// own rules (CurveTopics::Topics, under their records).
#pragma once

#include "topics/stochastics/StochasticsPoints.h"

namespace kv {

// "Continuous distributions": the page whose density is plotted.
struct ContinuousDistributionCurves {
    int Page = 0;   // page 1..7 of the window, 0 none
};

// "Regression": the kind of the regression curve and the measured pairs
// drawn under it.
struct RegressionCurves {
    int Kind = -1;   // item index of the window's kind list
    RegressionPointsFigure Points{};
};

}  // namespace kv
