// Legend blocks of the continuous distributions and of the normal
// distribution.
#pragma once
#include <QString>
#include <vector>

#include "graph2d/legends/LegendPainter.h"

namespace kv {

// What the block takes from the continuous distributions window: the page it
// shows and its parameter edits as typed, read where the legend is collected
// (the stochastics topics' records).
struct ContinuousLegendValues {
    bool Open = false;
    int Page = 0;   // 1..7 for the pages TabSheet1..TabSheet7, 0 for none
    QString MaxwellSigma{}, ExponentialLambda{}, WeibullA{}, WeibullB{}, GaussianVariance{}, ChiSquareFreedom{},
        StudentFreedom{};
};

// What the block takes from the normal distribution window: mu and sigma
// squared as typed.
struct NormalLegendValues {
    bool Open = false;
    QString Mean{}, Variance{};
};

// The block of the continuous distributions window: the name and parameters
// of the distribution on the page it shows, and the keyed density formula.
void AddContinuousDistributionLegend(std::vector<LegendItem>& items, const ContinuousLegendValues& values);
// The block of the normal distribution window: mu and sigma squared, and the
// keys of the density and distribution curves.
void AddNormalDistributionLegend(std::vector<LegendItem>& items, const NormalLegendValues& values);

}  // namespace kv
