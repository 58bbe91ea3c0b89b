// The figure of the topic "Circle coordinates": the circle around the
// dragged centre M, the radius vector to its point P, the coordinate
// triangle with its angle arc, the legs' names, the point labels and the
// text block with the coordinate formulas.
#pragma once

namespace kv {

class Canvas;

struct CircleCoordinatesOptions {
    int Radius = 60;           // slider position: r = position / 10
    int Degrees = 45;          // slider position: phi in degrees
    bool Texts = true;         // "Text": the legs' names and the point labels
    bool Coordinates = false;  // "Coordinates": the labels carry coordinates
};

bool IsCircleCoordinatesMode();

// Draws the figure around topic point 1 on the object layer.
void PaintCircleCoordinates(Canvas& layer, const CircleCoordinatesOptions& options);

}  // namespace kv
