// The legend of the curves in parameter form: the parameter range, the
// defining formulas and one key per curve, placed between the two formula
// lines of a parametric curve.
#pragma once
#include <QString>
#include <cstdint>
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

// What the legend takes from the curve families' window: its form, "Multi-
// coloured", the ranges of p and of k (or w) without trailing zeros, the
// step width and the formulas trimmed.
struct CurveFamilyLegendValues {
    enum class Form : std::uint8_t { Explicit, Parametric, Polar } Shape = Form::Explicit;
    bool MultiColoured = false;
    QString From, To, Step, KFrom, KTo;
    QString Formula, X, Y, R;
};

// The block of the curve families: the p range and step on line 0, the k or
// w range, the formulas, and one key in the family's pen of record 4 when all
// curves share it. The texts stand at x 55 with "Multi-coloured", else at 105.
void AddCurveFamilyLegend(std::vector<LegendItem>& items, const CurveFamilyLegendValues& values);

}  // namespace kv
