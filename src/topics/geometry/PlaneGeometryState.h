// Angles of the plane geometry topics that the figures and their texts share.
#pragma once

namespace kv {

// The three angles of the last triangle measured by TriangleAngles, at its
// first, second and third vertex. Degrees after the measuring; a figure may
// turn them into radians afterwards.
inline constinit long double SegmentAngle = 0;
inline constinit long double RightTriangleAngle = 0;
inline constinit long double GeneralTriangleGamma = 0;

}  // namespace kv
