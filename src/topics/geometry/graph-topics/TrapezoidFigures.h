// The figures of the topics "Trapezoid" and "Parallelogram": the
// quadrilateral with two horizontal sides through the pickers of its corners,
// its height, diagonals, middle line, angle wedge, letters and measures.
#pragma once
#include "topics/geometry/graph-topics/AxisQuadrilateralFigures.h"

namespace kv {

bool IsTrapezoidMode();
bool IsParallelogramMode();

// Each draws on the canvas of the object layer. The parallelogram measures
// from the pickers of its points; the trapezoid from the points.
void PaintTrapezoidFigure(Canvas& canvas, const AxisQuadrilateralOptions& options);
void PaintParallelogramFigure(Canvas& canvas, const AxisQuadrilateralOptions& options);

}  // namespace kv
