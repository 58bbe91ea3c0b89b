// The figures of "Ellipse - Regular polygon" in the function graph: the
// ellipse about the world origin and the regular polygon with its circles,
// drawn by the topic's steps of the curve loop instead of the curves.
#pragma once

#include "topics/geometry/EllipsePolygonFigure.h"

namespace kv {

class FigureCanvas;

// What the topic puts into the curve pass's snapshot.
struct EllipsePolygonGraph {
    bool Ellipse = false;    // the ellipse is shown (EllipseGraph)
    bool Polygon = false;    // the regular polygon is shown (RegularPolygonGraph)
    EllipsePolygonFigure Figure{};
};

// The ellipse about the world origin, in pen 0 of the topic's style record,
// filled when the window asks for it. Half axes that are no numbers throw
// their conversion error.
void PaintEllipseGraph(FigureCanvas& canvas, const EllipsePolygonFigure& figure);

// The regular polygon of round(corners) corners (1 to 9999, other counts draw
// nothing) and circumradius `radius` about the world origin, filled on
// request, with the circumcircle, incircle and spokes while
// PolygonCirclesShown; the pens and fills of the topic's style record while
// its window is open.
void PaintRegularPolygonGraph(FigureCanvas& canvas, bool fill, double corners, double radius, bool windowOpen);

}  // namespace kv
