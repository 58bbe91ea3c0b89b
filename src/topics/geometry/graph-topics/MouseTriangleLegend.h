// Legend block of the triangle dragged with the mouse: its title key and the
// keys of the lines its side panel switches on, in the narrow columns of the
// figure's own layer.
#pragma once
#include <array>
#include <vector>

#include "graph2d/legends/LegendPainter.h"

namespace kv {

// What the block takes from the triangle's side panel while it is open: its
// boxes in the order AddMouseTriangleLegend takes them.
struct MouseTriangleLegendValues {
    std::array<bool, 7> Lines{};
};

// The keys of the triangle dragged with the mouse (the side panel's boxes in
// the order Lines gives: Angle bisectors, Perpendiculars, Circumcircle,
// Altitudes, Medians, Incircle, Excircles).
void AddMouseTriangleLegend(std::vector<LegendItem>& items, const std::array<bool, 7>& Lines);

}  // namespace kv
