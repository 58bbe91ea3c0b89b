// Legend block of "Mathematical functions I", the graph window's own list of
// formula edits: one keyed line per curve handed to the graph.
#pragma once
#include <vector>

#include "graph2d/legends/LegendPainter.h"
#include "topics/calculus/FunctionsIRules.h"

namespace kv {

// Item n shows "f<n+1>(x) = " and the trimmed text of formula edit n + 1 as
// the window holds it, keyed in slot n of style record 0.
void AddFunctionsILegend(std::vector<LegendItem>& items, const FunctionTexts& formulas);

}  // namespace kv
