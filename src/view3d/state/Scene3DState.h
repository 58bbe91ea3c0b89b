// The scene the 3D window shows and its scale, set by the commands that open
// the window, and the pass flags the window sets around the renderer calls.
#pragma once
#include <cstdint>

#include "view3d/state/SceneKinds.h"

namespace kv {

inline constinit TSceneKind SceneKind = 0;          // the scene to build: one of the kinds of SceneKinds.h
inline constinit std::uint8_t RotationStep3D = 1;   // angle step of the rotation commands, 1..10

inline constinit double AxisLabelRange = 0;         // largest coordinate the axis labels show
inline constinit double SceneScaleBase = 0;         // 2 / SceneExtent (2 for an extent of 0)
inline constinit double AxisExtent = 0;             // half length of the drawn axes in topic units
inline constinit double SceneScale = 0;             // factor of the topic coordinates; SceneScaleBase, / sqrt 2 in a simulation
inline constinit double SceneExtent = 0;            // largest absolute coordinate of the current scene
inline constinit double AxisLabelRange2 = 0;        // second axis range of the 3D integrals scene
inline constinit double AxisLabelRangeCopy = 0;     // the extent the figure topics stored, changed by the zoom

// Mode and pass flags of the 3D window, read by builders and renderers.
inline constinit std::uint8_t Graph3DSimulationRunning = 0;   // 1 while the simulation runs
inline constinit std::uint8_t Graph3DFramePass = 0;   // set only while the scale frame is handed to a renderer
inline constinit std::uint8_t Graph3DFillPass = 0;    // set while the scene arrays are drawn, clear for the frame
inline constinit std::uint8_t Graph3DFillSuppressed = 0;   // set around redrawing the axes after a filled scene

}  // namespace kv
