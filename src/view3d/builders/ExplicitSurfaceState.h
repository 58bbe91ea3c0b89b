// The values the explicit-surface topic stores for the 3D window, and the
// copies of its segment box that the surface builders leave for the frame.
#pragma once
#include <cstdint>

namespace kv {

inline constinit double SurfaceRange = 0;        // coordinate range; whole-range builds store the stretched range
inline constinit double SurfaceBoxXFrom = 0;     // the segment box "from x =" .. "to z =", a 0 stored as 0.000001
inline constinit double SurfaceBoxXTo = 0;
inline constinit double SurfaceBoxYFrom = 0;
inline constinit double SurfaceBoxYTo = 0;
inline constinit double SurfaceBoxZFrom = 0;
inline constinit double SurfaceBoxZTo = 0;
inline constinit std::uint8_t SurfaceGrid = 0;          // 1 coarse, 2 medium, 3 fine
inline constinit std::uint8_t SurfaceTwoSurfaces = 0;   // "Show 2 surfaces"
inline constinit double SurfaceParamStep = 0;    // step of the parameter p
inline constinit double SurfaceParamStart = 0;   // first value of p

// Copies of the segment box taken by every surface build, read by the frame builder.
inline constinit double SurfaceFrameXFrom = 0;
inline constinit double SurfaceFrameXTo = 0;
inline constinit double SurfaceFrameYFrom = 0;
inline constinit double SurfaceFrameYTo = 0;
inline constinit double SurfaceFrameZFrom = 0;
inline constinit double SurfaceFrameZTo = 0;

}  // namespace kv
