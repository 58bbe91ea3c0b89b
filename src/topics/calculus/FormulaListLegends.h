// Legend blocks of the calculation topics that hand the graph window a list
// of curves: one line per entry of GraphItemList, each with the colour key
// of its item and a text naming the curve.
#pragma once
#include <QString>
#include <array>
#include <vector>

#include "graph2d/legends/LegendPainter.h"

namespace kv {

// What the legend takes from the "Equations" window: its analysis range
// (trailing zeros dropped) and its two sides (trimmed).
struct EquationsWindowLegendValues {
    QString From, To, Left, Right;
};

// "Equations": the analysis range on line 0, then one line per curve keyed
// in its item's slot of record 30: the difference of the sides, the left
// side, the right side.
void AddEquationsWindowLegend(std::vector<LegendItem>& items, const EquationsWindowLegendValues& values);
// "Mathematical functions II": the trimmed formula edits f and g.
struct FunctionsIILegendValues {
    QString F, G;
};
// One line per curve, keyed in the item's slot of record 1, naming the curve
// derived from f or g, or the combination of both (an empty formula shows
// as 0 there).
void AddFunctionsIILegend(std::vector<LegendItem>& items, const FunctionsIILegendValues& values);
// What the legend takes from the "Differentiation" window: its analysis
// range (trailing zeros dropped) and its formula (trimmed).
struct DerivativesLegendValues {
    QString From, To, Formula;
};
// "Differentiation": the analysis range on line 0, then one line per curve
// keyed in its item's slot of record 5: the function, its three derivatives
// and the poles.
void AddDerivativesLegend(std::vector<LegendItem>& items, const DerivativesLegendValues& values);
// "Piecewise defined functions": line t shows "f<t+1>(x) = " and line t of
// the formula list, keyed in the item's slot of record 3.
void AddPiecewiseLegend(std::vector<LegendItem>& items);

}  // namespace kv
