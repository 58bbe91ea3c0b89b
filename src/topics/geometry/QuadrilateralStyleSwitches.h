// What the quadrilaterals window tells the graph styles and the scaling
// settings dialogs besides being open (StyleTopics, under the window's
// record): its figure buttons that are checked.
#pragma once

namespace kv {

struct QuadrilateralStyleSwitches {
    bool RectangleChosen = false, ParallelogramChosen = false, TrapezoidChosen = false, DeltoidChosen = false;
    friend bool operator==(const QuadrilateralStyleSwitches&, const QuadrilateralStyleSwitches&) = default;
};

}  // namespace kv
