// What the parametric curves window hands to the curve builder, and what the
// builder leaves for the 3D window and the scene description.
#pragma once
#include <QString>
#include <array>
#include <cstdint>

#include "view3d/engine/Segment3D.h"

namespace kv {

inline constinit std::uint8_t Resolution3D = 2;      // 1 coarse, 2 medium, 3 fine, 4 very fine
inline constinit double ParamCurveFactor = 0;        // the coordinate range R; the builder stores the zoomed range
inline constinit QString ParamCurveFromText{};       // the bounds of k as typed, blanks removed, at most 12 characters
inline constinit QString ParamCurveToText{};

// The three formulas of the last build, with p and pi put in when the curve
// has the parameter p (each then in brackets).
inline constinit QString CurveFormulaX{};
inline constinit QString CurveFormulaY{};
inline constinit QString CurveFormulaZ{};

// 1 while the curve families window is open: the 3D window's kind 102 then
// shows its family and takes the family's captions.
inline constinit std::uint8_t CurveFamilyOpen = 0;

// One array per resolution; a build fills only the array of Resolution3D.
inline std::array<SegmentArray, 4> ParamCurveSegments{};

// The array of the current resolution (empty for a resolution outside 1..4).
SegmentSpan ParamCurveArrayOfResolution();
// Empties the four arrays (the 3D window closes).
void EmptyParamCurveArrays();

}  // namespace kv
