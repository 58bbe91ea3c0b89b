// What the quadrilaterals window tells the graph styles and the scaling
// settings dialogs besides being open (StyleTopics, under the window's
// record): its figure buttons that are checked, its fill switch and whether
// the diagonals are drawn.
#pragma once

namespace kv {

struct QuadrilateralStyleSwitches {
    bool RectangleChosen = false, ParallelogramChosen = false, TrapezoidChosen = false, DeltoidChosen = false;
    bool Filled = false;      // "Fill quadrilateral"
    bool Diagonals = false;   // "Diagonals" or "Mark all"
    friend bool operator==(const QuadrilateralStyleSwitches&, const QuadrilateralStyleSwitches&) = default;
};

}  // namespace kv
