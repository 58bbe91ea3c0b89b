// The figure of the topic "Circles - Tangents": two circles with centres on
// the x axis, their outer common tangents with the touch points B1 .. B4,
// the radii to them, the angle arcs at both centres, on request the
// auxiliary construction with the difference circle, and the text block.
#pragma once

namespace kv {

class Canvas;

// What the topic's parameter form sets, read where the figure is drawn.
struct TouchingCirclesOptions {
    int Radius1 = 400, Radius2 = 200;   // slider positions: r = position / 100
    bool Points = true;                 // "Points": touch points marked and labelled
    bool Coordinates = false;           // "Point coordinates": labels carry coordinates
    bool Fill = true;                   // "Fill circles"
    bool AuxiliaryTangent = false;      // "Auxiliary tangent"
};

bool IsCircleTangentsMode();

// One redraw of the topic on the object layer: hands the centres P1 and P2
// over to the circle construction (tangents from M2 to the circle around M1
// with radius |r1 - r2|), sets the pickers of both centres and draws the
// figure with the pens of style record 116.
void PaintCircleTangentsStep(Canvas& layer, const TouchingCirclesOptions& options);

// Draws the two circles around CircleLineCentre and CircleLineCentre2 and
// everything built on them; writes CircleLineRadius and CircleLineRadius2.
void PaintTouchingCircles(Canvas& layer, const TouchingCirclesOptions& options);

}  // namespace kv
