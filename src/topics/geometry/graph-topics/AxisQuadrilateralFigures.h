// The figures of the topics "Deltoid" and "Rectangle": the quadrilateral
// whose vertices (deltoid) or side positions (rectangle) lie on the half
// axes, with its diagonals, letters, angle wedges and measures.
#pragma once

namespace kv {

class Canvas;

// What the topics' parameter forms set, read on every redraw.
struct AxisQuadrilateralOptions {
    bool fill = false;          // "Fill"
    bool text = true;           // "Text": diagonals and letters
    bool points = false;        // "Points"
    bool coordinates = false;   // "Coordinates"
};

bool IsDeltoidMode();
bool IsRectangleMode();

// Each ties the topic points to the half axes first, then draws on the
// canvas of the object layer. The deltoid leaves its half angles at A and
// at C (radians) in the shared angle variables.
void PaintDeltoidFigure(Canvas& canvas, const AxisQuadrilateralOptions& options);
void PaintRectangleFigure(Canvas& canvas, const AxisQuadrilateralOptions& options);

}  // namespace kv
