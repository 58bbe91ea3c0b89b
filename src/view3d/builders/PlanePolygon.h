// The polygon in which a plane meets the view cube, from the corners the
// plane topics computed, for the first plane (with the auxiliary
// perpendicular of a point distance) and for the second plane of two.
#pragma once
#include <array>
#include <cstdint>

#include "view3d/engine/EngineSetup.h"

namespace kv {

// Corners of the first and second plane in topic coordinates, in polygon
// order; a slot whose three values are all 0 is empty.
inline constinit std::array<double, 4> ClippedPlaneX{};
inline constinit std::array<double, 4> ClippedPlaneY{};
inline constinit std::array<double, 4> ClippedPlaneZ{};
inline constinit std::array<double, 4> ClippedSecondPlaneX{};
inline constinit std::array<double, 4> ClippedSecondPlaneY{};
inline constinit std::array<double, 4> ClippedSecondPlaneZ{};

inline constinit std::uint8_t ArrowFirstPlane = 0;    // 1: the last first-plane polygon was a triangle
inline constinit std::uint8_t ArrowSecondPlane = 0;   // the same for the second plane
inline constinit std::uint8_t ArrowPlaneSelect = 0;   // 1 after the first plane's build, 2 after the second's

inline constinit std::array<double, 4> PlaneCoordForm{};   // d, a, b, c of a*x + b*y + c*z = d
inline constinit std::array<double, 3> GivenPoint3D{};     // the point of a point-plane distance

// Which plane form's vectors "All vectors" shows: the point-direction form
// (origin to A, A to B, A to E, E spanning the plane with A and B), the
// three-point form (origin to A, A to B, A to C) or the normal form (origin
// to the midpoint M of the plane's section).
enum class PlaneVectorsOf : std::uint8_t { None, PointDirection, ThreePoints, Normal };

// What the open plane topics ask to be shown with the first plane.
struct PlanePolygonOptions {
    bool NormalVector = false;        // the normal-vector arrow (4 segments)
    int VectorSegments = 0;           // "All vectors": 12 (point-direction, three-point form) or 4 (normal form)
    bool AuxiliaryLine = false;       // the point-distance dialog with "Auxiliary line"
    double PointX = 0, PointY = 0, PointZ = 0;   // its point P
    // The normal vector n in topic coordinates; all 0 leaves the arrow without extent.
    std::array<double, 3> Normal{};
    // The arrow stands on the plane's point A instead of the midpoint M of
    // corners 0 and 2 of its section.
    bool NormalAtPointA = false;
    PlaneVectorsOf Vectors = PlaneVectorsOf::None;
    // The plane's three points A, B, C as the details sheet shows them.
    std::array<double, 3> A{}, B{}, C{};
};

// PlanePolygonSegments: the polygon (elements 0..3), the normal arrow
// (shaft, two barbs, closing line) when NormalVector, the arrows of "All
// vectors" (each a shaft and the three head segments of AppendArrowHead),
// then the perpendicular. The normal arrow's largest component is half of
// AxisLabelRange; the heads of "All vectors" are a tenth of the longest of
// its arrows (SceneMaxLength).
void BuildPlanePolygon(const ScenePicture& PaintBox, const PlanePolygonOptions& Options);
// Elements 0..3 of PlaneVectorSegments: the second plane's polygon.
void BuildSecondPlanePolygon(const ScenePicture& PaintBox);

}  // namespace kv
