// The sphere scenes: the wire mesh of a sphere (latitude circles and 18
// meridian great circles, 24 chords each) and the four points of a sphere
// given in four-point form.
#pragma once
#include <array>

#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/Segment3D.h"

namespace kv {

// A sphere as the sphere topics hand it over: the centre's x negated, y, z,
// and the radius.
struct SphereRecord {
    double NegX = 0, Y = 0, Z = 0, Radius = 0;
};
// A point of a sphere in four-point form as typed; the fourth value is not read.
struct SpherePoint {
    double X = 0, Y = 0, Z = 0, Unused = 0;
};

inline constinit SphereRecord SphereSphereFirst{};    // sphere 1 of "Sphere - Sphere"
inline constinit SphereRecord SphereSphereSecond{};   // sphere 2 of "Sphere - Sphere"
inline constinit std::array<SpherePoint, 4> SphereFourPoints{};   // A, B, C, D

// Fills Mesh (set to its fixed length of 950, the tail zero) with the mesh
// of Sphere in engine axes times SceneScale, then scales it by WorldFactor.
// Latitude circle c lies at elements 24c .. 24c+23, the meridians follow.
// Sets RadianMode to 1. Returns the number of mesh segments (912 or 936;
// 432 for radius 0).
int BuildSphereMeshInto(const ScenePicture& PaintBox, SegmentArray& Mesh, const SphereRecord& Sphere);
// The first sphere's mesh in SphereMeshSegments; the second one's in SecondSphereMeshSegments.
int BuildSphereMesh(const ScenePicture& PaintBox, const SphereRecord& Sphere);
int BuildSecondSphereMesh(const ScenePicture& PaintBox);
// SpherePointSegments (5 elements): when Append, the four points of
// SphereFourPoints as degenerate segments, A to D; otherwise the array keeps
// its contents and is only scaled again.
void BuildSpherePoints(const ScenePicture& PaintBox, bool Append);

}  // namespace kv
