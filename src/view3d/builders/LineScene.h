// The straight line of the line and plane scenes and the point marks of the
// plane in three-point form, with what the topics hand over for them.
#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/Segment3D.h"

namespace kv {

// The two defining points P1, P2 of the (first) line of the scene: x1, y1, z1, x2, y2, z2.
inline constinit std::array<double, 6> SceneLine{};
// 1 while the two planes of the scene kinds 29 to 34 meet in a line, which is drawn.
inline constinit std::uint8_t PlanesIntersect = 0;
// 1 when the window is to mark the intersection point of a line topic.
inline constinit std::uint8_t LinePlaneIntersects = 0;
// The three points of a plane in three-point form: x1, y1, z1, x2, .., z3.
inline constinit std::array<double, 9> PlaneThreePoints{};

inline SegmentArray StraightLineSegments{};                            // element 0 the clipped line
inline constinit std::array<TSegment3D, 4> PlanePointSegments{};       // three points and the spare

// The visible piece of a line in topic coordinates: where it enters the view
// cube (x, y, z) and where it leaves it.
using SceneLinePiece = std::array<double, 6>;

// The line of the scene into StraightLineSegments (two elements); without a
// line the array holds nothing to draw.
void BuildStraightLine(const ScenePicture& PaintBox, const std::optional<SceneLinePiece>& Line);
// PlaneThreePoints as three zero-length segments.
void BuildPlanePoints(const ScenePicture& PaintBox);

}  // namespace kv
