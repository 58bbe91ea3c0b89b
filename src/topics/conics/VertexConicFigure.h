// The figure of the topic "Conic sections" on the graph window's object
// layer: the ellipse through the two dragged vertices, its foci with the
// focal lines to both vertices, its characteristics and the labels.
#pragma once
#include "topics/conics/VertexConicMath.h"

namespace kv {

class Canvas;

struct VertexConicSwitches {
    bool PointLabels = false, Coordinates = false, FocusLabels = false, Texts = false;
};

// P1 and P2 are the vertices on the y and the x axis; the labels name every
// topic point up to `pointCount`.
void PaintVertexConic(Canvas& c, const VertexConic& conic, const VertexConicSwitches& switches, int pointCount);

}  // namespace kv
