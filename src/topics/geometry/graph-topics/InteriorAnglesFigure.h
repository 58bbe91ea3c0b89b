// The figure of "Interior angles of a triangle" on the graph window's object
// layer: the triangle with its apex dragged freely above AB, the parallel to
// AB through the apex, the sides extended past it and the three angles
// copied there.
#pragma once

namespace kv {

class Canvas;

// GraphMode is the interior angles of a triangle.
bool IsInteriorAnglesMode();

// What the figure reads of its parameter form.
struct InteriorAnglesOptions {
    bool points = true, coordinates = false;
};

// Draws the figure for half base TopicSliderValue and the apex at topic
// point 1, which is raised above AB when it lies 1 or less high; the apex's
// picker follows the raised height. The angles of the last triangle stay in
// degrees while the result texts are shown, in radians otherwise.
void PaintInteriorAnglesFigure(Canvas& layer, const InteriorAnglesOptions& options);

}  // namespace kv
