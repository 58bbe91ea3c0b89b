// The triangle of "Angles and triangles in a circle" in the function graph:
// from the base angles of the window's triangle page, every side produced and
// the parallel to the base through the apex, drawn instead of the curves.
#pragma once
#include <QString>

namespace kv {

class FigureCanvas;

// What the topic puts into the curve pass's snapshot.
struct AngleSumTriangleGraph {
    bool Shown = false;   // the window's graph shows the triangle (AnglesInCircleGraph)
    QString Alpha;        // the texts of the edits of alpha and beta
    QString Beta;
};

// Draws the triangle in pen 0 of the topic's style record and keeps beta in
// FigureAngleBeta. A text that is no number throws its conversion error, an
// angle without a triangle (alpha = 0) its arithmetic fault; nothing is
// drawn then.
void PaintAngleSumTriangle(FigureCanvas& canvas, const AngleSumTriangleGraph& graph);

}  // namespace kv
