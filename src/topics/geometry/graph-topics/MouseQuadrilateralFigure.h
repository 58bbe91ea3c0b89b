// The figure of the topic "Quadrilateral graphically": the quadrilateral of
// the first four topic points, its diagonals, the corner labels and a block
// of its values.
#pragma once

namespace kv {

class Canvas;

// What the panel switches on, read where the figure is drawn.
struct MouseQuadrilateralOptions {
    bool Diagonals = false;     // "Diagonals"
    bool Coordinates = false;   // "Coordinates"
    bool Points = false;        // "Points"
    bool Fill = false;          // "Fill"
    bool Values = false;        // "Values"
};

// Draws the figure on the canvas of the object layer in the pens of style
// record 24, after the legend while the text block is shown, and leaves its
// angles, diagonal and pickers in the shared topic state.
void PaintMouseQuadrilateral(Canvas& canvas, const MouseQuadrilateralOptions& options);

}  // namespace kv
