// Legend block of the regression topic: the kind's name, the count of values,
// the fitted function with its colour key and the correlation coefficient.
#pragma once
#include <QString>
#include <vector>

#include "graph2d/legends/LegendPainter.h"

namespace kv {

// What the block takes from the regression window, read where the legend is
// collected (the regression topic's record).
struct RegressionLegendValues {
    bool Open = false;     // the regression window exists
    int Kind = -1;         // item index of the kind list; outside 0..5: none chosen
    QString Count;         // caption of the count of x-values
    QString Correlation;   // caption of the correlation coefficient
    double A = 0, B = 0;   // the coefficients handed to the graph
    int Slot = 0;          // the curve slot of the regression function (entry 0 of the item list)
};

// The function text of the legend: numbers in fixed notation with 5
// decimals, a zero added term left out.
QString RegressionLegendFunction(int kind, double a, double b);

// Lines 0 to 3 of the block, all in the colour of the function's pen.
void AddRegressionLegend(std::vector<LegendItem>& items, const RegressionLegendValues& window);

}  // namespace kv
