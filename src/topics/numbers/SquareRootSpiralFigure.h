// The figure of "Irrational numbers": the square root spiral on the object
// layer, its last hypotenuse turned down onto the x axis.
#pragma once

namespace kv {

class Canvas;

struct SquareRootSpiralSettings {
    int n = 0;                  // triangles after the first (scroll bar position)
    bool coordinates = false;   // "Coordinates" checked
};

void PaintSquareRootSpiral(Canvas& c, const SquareRootSpiralSettings& s);

}  // namespace kv
