// The figure of "Angles in a circle": the circle about the origin M with the
// points A, B, C, D, the chords and radii over AD, the tangent at A, the
// coloured sectors of the periphery angles at B and C, the centre angle at M
// and the chord-tangent angle at A, and the texts of their values.
#pragma once
#include "topics/geometry/graph-topics/AnglesInCircleMath.h"

namespace kv {

class Canvas;

bool IsAnglesInCircleMode();

// Draws the figure of the settings on the canvas of the object layer.
void PaintAnglesInCircle(Canvas& canvas, const CircleAngleSettings& settings);

}  // namespace kv
