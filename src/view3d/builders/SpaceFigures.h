// The space figures: a straight line segment AB, a triangle ABC, a pyramid
// with base ABC and apex D, a cube and a right parallelepiped with edges
// parallel to the axes. The face painter takes the corners from the fixed
// element positions of these arrays.
#pragma once
#include <array>

#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/Segment3D.h"
#include "view3d/state/SceneKinds.h"

namespace kv {

// What the figure window hands over, in topic coordinates: the points A, B,
// C, D; for the cube A's x is the edge and B the centre; for the
// parallelepiped A holds the edges along x, y, z and B is the centre.
struct SpaceFigureInput {
    TSceneKind Kind = kSceneTriangle;
    std::array<double, 3> A{}, B{}, C{}, D{};
};

// The line (2 elements), the triangle (4) and the boxes (18).
struct SpaceFigureArrays {
    SegmentArray Line, Triangle, Box;
};
inline SpaceFigureArrays SpaceFigureSegments{};
inline SegmentArray PyramidSegments{};   // AB, BC, CA, DA, DB, DC and the spare (7 elements)

// The array of SpaceFigureSegments that holds the figure of `kind`.
SegmentArray& SpaceFigureArrayOf(TSceneKind kind);

// Kinds 300 (A to B), 3 (AB, BC, CA), 301 and 302 (the box: its centre as a
// point, the face at + engine z, the face at -, the four edges between,
// the four space diagonals). Sets AxisExtent, SceneExtent and SceneScale
// from AxisLabelRangeCopy first (scale 2 for an extent of 0).
void BuildSpaceFigure(const ScenePicture& PaintBox, const SpaceFigureInput& Figure);
// Kind 4 into PyramidSegments, with the same scale step.
void BuildPyramid(const ScenePicture& PaintBox, const SpaceFigureInput& Figure);

}  // namespace kv
