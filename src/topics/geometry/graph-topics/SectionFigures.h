// The figures of the two section topics: a square pyramid and a right
// circular cone, each cut by the plane whose trace runs through the two line
// pickers. Both are drawn on the figure canvas of the main painter's curve
// loop, which then finishes the paint; the kind of the section and its
// angles go to the section panel of the graph window, whose fill switch the
// figures follow.
#pragma once

namespace kv {

class FigureCanvas;
class GraphWindow;

// The pyramid in front and top view, the section points on its edges, the
// section in the top view, the folding arcs and the true shape of the section.
void DrawPyramidSection(FigureCanvas& canvas, GraphWindow& window);

// The cone in side view and plan, the section points, the plan view and the
// true shape of the section curve (ellipse, ellipse segment or hyperbola).
void DrawConicSection(FigureCanvas& canvas, GraphWindow& window);

}  // namespace kv
