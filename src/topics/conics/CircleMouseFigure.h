// The mouse figure of the topic "Circle-Straight line-Point": circle C1 with
// a point P and its tangents, a second circle with the chordale, or a
// straight line, drawn from the dragged topic points with the equations,
// touch and intersection points written beside it.
#pragma once
#include <cstdint>

namespace kv {

class Canvas;

// The five figures of "Circle-Straight line-Point", in the order of its radio buttons.
enum class CircleFigure : std::uint8_t { CirclePoint, CircleCircle, CircleTwoPointLine, CircleInterceptLine, All };

// What the topic's side panel sets, read where the figure is drawn.
struct CircleLinePointOptions {
    double Radius1 = 4;   // r1 of C1
    double Second = 2;    // r2 of C2, or the slope of the line in intercept form
    CircleFigure Figure = CircleFigure::CirclePoint;
    bool Chordale = true;          // "Chordale"
    bool Points = true;            // "Points": the topic points are labelled
    bool Coordinates = true;       // "Coordinates": those labels carry coordinates
    bool MarkCoordinates = true;   // "Point coordinates": so do the marks' names
    bool Fill = true;              // "Fill circle(s)"
};

bool IsCircleLinePointMode();

// Draws the figure on the canvas of the object layer: hands the points and
// radii of the chosen figure over to the construction, runs it, sets the
// pickers of P1..P5, draws the circles, lines and marks, and writes the text
// block (while GraphShowText is set) and the labels of the topic points.
void PaintCircleMouseFigure(Canvas& canvas, const CircleLinePointOptions& options);

// Draws C1, C2, P with its tangents, g and the cut points of the last
// construction, with the pens of style record 27. markCoordinates: the marks'
// names carry coordinates; fill: the circles are filled.
void PaintCircleIntersections(Canvas& canvas, bool markCoordinates, bool fill);

}  // namespace kv
