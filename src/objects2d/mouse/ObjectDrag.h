// Dragging the grabbed picker of a construction object: each move puts the
// picker under the mouse, reshapes or moves its object by the rules of its
// kind and moves the object's block or marked snap range along.
#pragma once
#include <cstdint>

namespace kv {

// The stretch about a centre used by the circle through three points.
inline constinit double DragStretchCentreX = 0, DragStretchCentreY = 0, DragStretchFactor = 0;
double DragStretchedX(double X, double Y);   // DragStretchCentreX + (X - DragStretchCentreX) * DragStretchFactor
double DragStretchedY(double X, double Y);   // DragStretchCentreY + (Y - DragStretchCentreY) * DragStretchFactor

// Half the chord of the last circle part reshaped by a drag; kept between moves.
inline constinit double DragHalfChord = 0;

// The incentre of the last triangle given to ComputeTriangleBisectors (its
// sides go to TriSideA..TriSideC of the topic points).
inline constinit long double TriangleIncentreX = 0, TriangleIncentreY = 0;
// Intersects the bisectors from P1 and P3 of the triangle P1 P2 P3; a
// vertical line gets the slope 10000000000. The side lengths are written
// first; a step that would divide by zero or overflow (coinciding or
// collinear vertices) ends the computation there, so the outputs after it
// keep their previous values.
void ComputeTriangleBisectors(long double X1, long double Y1, long double X2, long double Y2, long double X3,
                              long double Y3);

// One mouse move at paint-box pixel (X, Y) with the object layer W by H
// pixels: runs the block of the grabbed object picker and returns true, or
// returns false when no object picker is grabbed. The caller redraws the
// object layer after a true.
bool DragPicker(int X, int Y, int W, int H);

}  // namespace kv
