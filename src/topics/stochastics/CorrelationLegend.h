// Legend block of the correlation window: the inspected formulas with their
// mean errors, at fixed places of the legend area, in black.
#pragma once
#include <QString>
#include <vector>

#include "graph2d/legends/LegendPainter.h"

namespace kv {

// The window's result captions, taken as they stand.
struct CorrelationLegendValues {
    bool Second = false;   // the second formula was inspected
    QString Formula1, MeanError1, Formula2, MeanError2;
};

void AddCorrelationLegend(std::vector<LegendItem>& items, const CorrelationLegendValues& values);

}  // namespace kv
