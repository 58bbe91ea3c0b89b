// The scene the 3D window shows and its scale, set by the commands that open
// the window.
#pragma once
#include <cstdint>

namespace kv {

using TSceneKind = std::uint8_t;
inline constinit TSceneKind SceneKind = 0;          // the scene to build; 114 the rotation paraboloid
inline constinit std::uint8_t RotationStep3D = 1;   // angle step of the rotation commands

inline constinit double AxisLabelRange = 0;         // largest coordinate the axis labels show
inline constinit double SceneScaleBase = 0;         // 2 / AxisLabelRange
inline constinit double AxisExtent = 0;
inline constinit double SceneScale = 0;

}  // namespace kv
