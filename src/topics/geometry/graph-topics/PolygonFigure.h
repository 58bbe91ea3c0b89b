// The figure of the topic "Polygon": the regular polygon about the first
// topic point, with the circle of the given radius, its centre label and
// the list of its measures.
#pragma once

namespace kv {

class Canvas;

// What the topic's panel sets, read where the figure is drawn.
struct PolygonFigureOptions {
    int edges = 5;                // "Count of edges:"
    double radius = 5.0;          // "Radius:"
    bool insideCircle = false;    // "Internal polygon" (else "External polygon")
    bool circle = true;           // "Inscr.-/ Circumscr."
    bool fill = false;            // "Fill"
    bool centre = false;          // "Center point"
    bool coordinates = false;     // "Coordinates"
};

bool IsPolygonMode();

// Draws the figure on the canvas of the object layer.
void PaintPolygonFigure(Canvas& canvas, const PolygonFigureOptions& options);

}  // namespace kv
