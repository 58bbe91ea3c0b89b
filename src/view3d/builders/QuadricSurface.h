// The second-order surfaces X^2/a1 + Y^2/b1 + Z^2/c1 = d1 and
// X^2/a2 + Y^2/b2 + Z/c2 = d2 as a wire grid over the square -R <= X, Y <= R:
// the height Z comes straight from the coefficients, on one sheet or on two
// (+Z and -Z), each grid edge cut where it leaves the cube at Z = +-R. A
// surface point (X, Y, Z) becomes the engine point (X, Z, Y) x SceneScale.
#pragma once
#include <QString>
#include <array>
#include <cstdint>

#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/Segment3D.h"

namespace kv {

inline SegmentArray QuadricSegments{};       // normal grid: 21 intervals per axis
inline SegmentArray QuadricFineSegments{};   // fine grid: 41 intervals per axis
inline constinit double QuadricRange = 0;     // R of the last build: zoom x coordinate range

// The coefficient slots as the window stores them for the builders.
enum QuadricSlot : std::size_t { kB1, kA1, kC1, kD1, kB2, kA2, kC2, kD2 };

// What the builders are given: the window's coefficients and family (see
// QuadricClassification.h), its coordinate range and the zoom of the 3D
// window's first bar at build time.
struct QuadricSurfaceInput {
    std::array<double, 8> Coefficients{};   // b1, a1, c1, d1, b2, a2, c2, d2
    std::uint8_t Variant = 0;               // 1 .. 6; 0 none
    double Range = 0;                       // "Coordinate range:"
    int ZoomPosition = 100;                 // position / 100
    bool Fine = false;                      // "Resolution fine"
};

struct QuadricSurfaceOutcome {
    QString Caption;    // the picture window's caption
    int Segments = 0;   // segments written (the array holds one more)
};

// The height of the surface over (X, Y) on sheet `sheet` (+1 or -1), and
// whether the point has one: 0 and false where the equation has no real Z
// or a coefficient it divides by is zero.
bool QuadricHeight(const QuadricSurfaceInput& input, int sheet, double x, double y, double& z);

// Builds the surface into QuadricFineSegments when Input.Fine is set, else
// into QuadricSegments; sets SceneExtent, AxisExtent, AxisLabelRange,
// SceneScaleBase and SceneScale for the range.
QuadricSurfaceOutcome BuildQuadricSurface(const ScenePicture& PaintBox, const QuadricSurfaceInput& Input);

// The array of the last build's grid.
SegmentSpan QuadricArray(bool fine);

}  // namespace kv
