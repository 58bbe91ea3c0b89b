// The legend of the curves in parameter form: the parameter range, the
// defining formulas and one key per curve, placed between the two formula
// lines of a parametric curve.
#pragma once
#include <QString>
#include <vector>

#include "graph2d/legends/LegendPainter.h"

namespace kv {

// What the legend takes from the window of functions in parametric and
// polar form: its form, its boxes and its edits (range ends without trailing
// zeros, formulas trimmed).
struct ParametricLegendValues {
    bool Polar = false;
    bool Function = false, Derivative = false;   // "Plot function", "Plot 1st derivative"
    QString From, To;
    QString X, Y, R;
};

// The block of record 2, 45 pixels further left while a parameter form is open.
void AddParametricLegend(std::vector<LegendItem>& items, const ParametricLegendValues& values);

}  // namespace kv
