// The figure of the topic "Ellipse": the ellipse about the origin with its
// vertices on the half axes, its foci, its axes and its measures.
#pragma once

namespace kv {

class Canvas;

// What the topic's parameter form sets, read on every redraw.
struct EllipseFigureOptions {
    bool fill = false;          // "Fill"
    bool focuses = true;        // "Focuses"
    bool axes = true;           // "Axes"
    bool points = false;        // "Points"
    bool coordinates = false;   // "Coordinates"
};

bool IsEllipseMode();

// The half axes the mouse code leaves in the figure sizes and shifts.
long double MouseEllipseHalfAxisA();
long double MouseEllipseHalfAxisB();

// Ties the topic points to the half axes, then draws the ellipse on the
// canvas of the object layer and leaves its linear eccentricity in the
// first of the shared ellipse values.
void PaintEllipseFigure(Canvas& canvas, const EllipseFigureOptions& options);

}  // namespace kv
