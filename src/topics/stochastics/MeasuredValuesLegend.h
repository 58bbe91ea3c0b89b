// The legend block of "Statistical analysis of measured values": the class
// width, the key of the normal curve, the count of values and, on request,
// the results of the calculation.
#pragma once
#include <QString>
#include <array>
#include <vector>

#include "graph2d/legends/LegendPainter.h"

namespace kv {

// What the block takes from the statistics window, read where the legend is
// collected (the statistics topic's record).
struct MeasuredValuesLegendValues {
    bool Open = false;            // the window exists
    bool VariableWidth = false;   // "Class width variable": the block is not written
    QString ClassWidth;           // the class width edit's text
    bool NormalCurve = false;     // "Show normal distribution"
    int NormalSlot = 0;           // the item number of entry 0 of GraphItemList
    QString Count;                // the count label's caption
    bool Results = false;         // "Show results"
    // The result labels: minimum, maximum, mean, median, variance, standard
    // deviation, geometric, harmonic and quadratic mean, the coefficient and
    // the mean error.
    std::array<QString, 11> Results11{};
    TColor BarColour = 0;
};

void AddMeasuredValuesLegend(std::vector<LegendItem>& items, const MeasuredValuesLegendValues& values);

}  // namespace kv
