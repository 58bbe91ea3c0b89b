// The figure of the topic "Triangle graphically": the triangle of the first
// three topic points with the special lines and circles its panel switches
// on, the corner labels and a block of its values.
#pragma once

namespace kv {

class Canvas;

// What the panel switches on, read where the figure is drawn.
struct MouseTriangleOptions {
    bool Fill = false;             // "Fill"
    bool Altitudes = false;        // "Altitudes"
    bool Medians = false;          // the box captioned "Perpendiculars"
    bool Bisectors = false;        // "Angle bisectors"
    bool Incircle = false;         // "Incircle"
    bool Perpendiculars = false;   // the box captioned "Medians"
    bool Circumcircle = false;     // "Circumcircle"
    bool Excircles = false;        // "Excircles"
    bool AuxiliaryLines = false;   // "with al"
    bool Points = false;           // "Points"
    bool Coordinates = false;      // "Coordinates"
    bool Values = false;           // "Values"
};

// Draws the figure on the canvas of the object layer in the pens of style
// record 23. Returns false when the triangle is degenerate (a height of
// 0.000): then only the legend and the outline are drawn and the caller
// draws nothing more.
bool PaintMouseTriangle(Canvas& canvas, const MouseTriangleOptions& options);

}  // namespace kv
