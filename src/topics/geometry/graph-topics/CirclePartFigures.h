// The figures of the topics "Circle segment" and "Circle sector": the circle
// about the origin with its horizontal chord AB, the segment above the chord
// or the sector M-B-A filled, the wedge of the central angle, the letters and
// the measures.
#pragma once
#include "topics/geometry/graph-topics/AxisQuadrilateralFigures.h"

namespace kv {

bool IsCirclePartMode();

// The radius and the chord's height as the drags leave them.
long double CirclePartRadius();
long double CirclePartChordHeight();

// Draws the figure of the current mode (segment or sector) on the canvas of
// the object layer.
void PaintCirclePartFigure(Canvas& canvas, const AxisQuadrilateralOptions& options);

}  // namespace kv
