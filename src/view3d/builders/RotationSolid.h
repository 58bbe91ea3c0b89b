// The wire mesh of a solid of rotation (the 3D integrals scene): rings of 24
// points at successive positions along the graph, each ring drawn as 24
// chords and joined to the previous ring by 24 meridians. A chord or
// meridian that leaves the view or meets an undefined value is written as a
// zero segment, so the layout of the array never shifts.
#pragma once
#include <QString>
#include <array>
#include <cstdint>

#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/Segment3D.h"

namespace kv {

// One array per grid fineness (coarse, medium, fine, very fine), for the
// solid of the chosen function and for the second function's solid.
inline std::array<SegmentArray, 4> RotationSolidSegments{};
inline std::array<SegmentArray, 4> SecondRotationSolidSegments{};

inline constinit double SceneScaleX = 2.0;    // factor across the rotation axis
inline constinit double SceneScaleY = 2.0;    // factor along the axis, or of the height
inline constinit double IntegralFrom3D = 0;   // the range divided by the horizontal stretch
inline constinit double IntegralBounds3D = 0; // first ring position
inline constinit double IntegralExtent3D = 0; // last ring position

// What the builders are given: the integrals window's formulas, range and
// display interval as its Graph command read them, and the 3D window's
// state at build time.
struct RotationSolidInput {
    std::uint8_t Kind = 1;             // 1 explicit, 2 parametric, 3 polar
    QString Formula1, Formula2;        // in X
    bool AboutY = false;               // "Rotation ar. y-axis"
    std::uint8_t Function = 1;         // 1 f1, 2 f2, 3 both
    std::uint8_t Fineness = 2;         // 1..4: coarse .. very fine
    double Range = 0;                  // the absolute coordinate range R
    bool Interval = false;             // explicit form: only the display interval
    double XFrom = 0, XTo = 0;         // the display interval about the x-axis
    double YFrom = 0, YTo = 0;         // about the y-axis
    double UnitFactor = 1.0;
    double RangeFactor = 1.0;          // range bar position / 100
    double ScaleX = 1.0, ScaleY = 1.0; // stretch divisors
    bool Simulation = false;
    bool CoordAxes = false;
    std::uint8_t FrameStyle = 0;
};

// The number of elements of the array of a fineness (1..4).
int RotationSolidArrayLength(std::uint8_t fineness);

// Builds the solid of the chosen function (second: always f2, explicit form
// only) into the array of the input's fineness; sets the scale factors and
// interval values. Returns the picture caption (empty for the second solid).
QString BuildRotationSolid(const ScenePicture& PaintBox, const RotationSolidInput& input, bool second = false);

}  // namespace kv
