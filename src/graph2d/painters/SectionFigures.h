// The figures of the two section topics: a square pyramid and a right
// circular cone, each cut by the plane whose trace runs through the two line
// pickers. Both are drawn on the graph window's curve canvas in the curve
// loop of the main painter, which then finishes the paint.
#pragma once

namespace kv {

class TForm2;

// The pyramid in front and top view, the section points on its edges, the
// section in the top view, the folding arcs and the true shape of the section.
void DrawPyramidSection(TForm2& form);

// The cone in side view and plan, the section points, the plan view and the
// true shape of the section curve (ellipse, ellipse segment or hyperbola).
void DrawConicSection(TForm2& form);

}  // namespace kv
