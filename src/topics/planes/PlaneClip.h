// The cut of an infinite plane with the view cube of the 3D window: up to four
// corners in drawing order, for the first plane of a scene and for the
// second plane of the two-plane scenes.
#pragma once
#include <array>

namespace kv {

// The corners of a cut; a slot holding exactly (0, 0, 0) is empty.
struct PlaneCorners {
    std::array<double, 4> X{}, Y{}, Z{};
};

// The plane n . (X - P) = 0 cut with the cube |x|, |y|, |z| <= A: the twelve
// edges in their fixed order, at most four corners kept, ordered by nearness
// and exchanged when their angles do not sum to 360 degrees.
PlaneCorners CutPlaneWithCube(const std::array<double, 3>& n, const std::array<double, 3>& P, double A);

// Set by the sphere-plane window while it is open: the plane cut then keeps
// the scale of the scene as it is.
using KeepsScaleQuery = bool (*)();
inline constinit KeepsScaleQuery SpherePlaneKeepsScale = nullptr;

// Each pair is (normal component, point component) of one axis, x, y, z.
// Unless the sphere-plane window keeps the scale, first AxisExtent :=
// |SceneExtent|, SceneScaleBase = SceneScale := 2 / SceneExtent (2 for 0);
// the corners go to ClippedPlaneX/Y/Z.
void ClipPlaneToViewCube(const std::array<double, 2>& X, const std::array<double, 2>& Y,
                         const std::array<double, 2>& Z);
// The same for the second plane of two, into ClippedSecondPlaneX/Y/Z; it
// always sets the scale first.
void ClipSecondPlaneToViewCube(const std::array<double, 2>& X, const std::array<double, 2>& Y,
                               const std::array<double, 2>& Z);

}  // namespace kv
