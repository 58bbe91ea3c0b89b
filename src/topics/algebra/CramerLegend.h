// Legend block of "Cramer's Rule": the keys of the straight lines that exist,
// one per entry of GraphItemList.
#pragma once
#include <vector>

#include "graph2d/legends/LegendPainter.h"

namespace kv {

// Keys of record 31 with the straight lines that exist.
void AddCramerLegend(std::vector<LegendItem>& items);
// True when "Cramer's Rule" found neither line: the graph window's caption
// then reads "KALVORIA - Graph".
bool CramerLegendWithoutLines();

}  // namespace kv
