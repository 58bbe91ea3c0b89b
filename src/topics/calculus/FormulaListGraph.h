// The graph window of a calculus window that hands over its curves as lists.
#pragma once

namespace kv {

// Shows the graph window modally with the formulas of GraphFormulaList and
// the items of GraphItemList and angles in radians; afterwards both lists
// are released and no list is handed over any more.
void ShowFormulaListGraph();

}  // namespace kv
