// What the three sphere windows ("Sphere - Plane", "Sphere - Straight line",
// "Sphere - Sphere") hand to the 3D window from their inputs: the sphere as
// centre and radius, the four points as typed, and the scene's extent.
#pragma once
#include <array>

#include <QString>

namespace kv {

class MaskEdit;
struct SphereInputGroup;

// A number as typed, blanks removed; throws ConvertError.
long double ReadStrippedNumber(const QString& text);

// The centre x, y, z and the radius (the root of r squared): from the hidden
// full-precision edits with the four-point form, else from the normal-form
// edits. Throws ConvertError.
std::array<long double, 4> ReadSceneSphere(const SphereInputGroup& group);

// The four points A to D into SphereFourPoints as typed; an edit without a
// number counts as 0 (nothing fails on a point the scene does not draw).
void HandOverSpherePoints(const std::array<MaskEdit*, 12>& pointEdits);

// SceneExtent from the largest coordinate (its whole part plus one), the
// scale that fits it into the view, and the axis extent.
void SetSceneExtentFrom(long double extent);

// The axis labels span the axes; the 3D window opens modal.
void ShowSpaceScene();

}  // namespace kv
