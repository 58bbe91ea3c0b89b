// What the stochastics topics put into the curve pass's snapshot for their
// own rules (CurveTopics::Topics, under their records).
#pragma once

namespace kv {

// "Continuous distributions": the page whose density is plotted.
struct ContinuousDistributionCurves {
    int Page = 0;   // page 1..7 of the window, 0 none
};

// "Regression": the kind of the regression curve.
struct RegressionCurves {
    int Kind = -1;   // item index of the window's kind list
};

}  // namespace kv
