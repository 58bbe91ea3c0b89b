// Legend block of the quadrilateral dragged with the mouse: its title key and,
// with the diagonals drawn, their key, in the narrow columns of the figure's
// own layer.
#pragma once
#include <vector>

#include "graph2d/legends/LegendPainter.h"

namespace kv {

// What the block takes from the quadrilateral's side panel while it is open.
struct MouseQuadrilateralLegendValues {
    bool Diagonals = false;   // "Diagonals"
};

void AddMouseQuadrilateralLegend(std::vector<LegendItem>& items, bool diagonals);

}  // namespace kv
