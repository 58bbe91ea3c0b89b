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
inline constinit std::array<TSegment3D, 3> LinePointSegments{};        // P1, P2 of SceneLine and the spare
// The length of the longest vector of the vector display; arrowheads are sized from it.
inline constinit double SceneMaxLength = 0;

// The vectors that a line scene shows with its line: none, the point-direction
// form (origin to r1, r1 to r1 + a/2) or the two-point form (origin to P1, P1
// to P2, origin to P2). Set by the line scene's build, read by its renderer.
enum class LineVectorDisplay : std::uint8_t { None, PointDirection, TwoPoints };
inline constinit LineVectorDisplay LineVectorsShown = LineVectorDisplay::None;

// The visible piece of a line in topic coordinates: where it enters the view
// cube (x, y, z) and where it leaves it.
using SceneLinePiece = std::array<double, 6>;

// The line of the scene into StraightLineSegments (two elements); without a
// line the array holds nothing to draw. With a vector display the array has
// 20 elements: after the line the drop lines of P1 and of P2 (two points) or
// of the midpoint M of P1P2 (point-direction) to the x-y plane and the axes
// (elements 1-6), then the arrows, each a shaft and its head (elements 7-10,
// 11-14, 15-18); SceneLine gives P1 and P2.
void BuildStraightLine(const ScenePicture& PaintBox, const std::optional<SceneLinePiece>& Line,
                       LineVectorDisplay Vectors = LineVectorDisplay::None);
// SceneLine's P1 and P2 as two zero-length segments.
void BuildLinePoints(const ScenePicture& PaintBox);
// Appends the head of the vector from (X1, Y1, Z1) to (X2, Y2, Z2), given as
// unscaled engine points: three segments, the wings to the tip and the wing
// to wing, at the height of the head's base, which lies at Fraction of the
// vector; the wings open 15 degrees to each side. Scale is the shaft's factor.
void AppendArrowHead(SegmentSpan Segments, double X1, double Y1, double Z1, double X2, double Y2, double Z2,
                     double Scale, double Fraction);
// PlaneThreePoints as three zero-length segments.
void BuildPlanePoints(const ScenePicture& PaintBox);

}  // namespace kv
