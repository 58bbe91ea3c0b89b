// Angles of the plane geometry topics that the figures and their texts share.
#pragma once

namespace kv {

// The three angles of the last triangle measured by TriangleAngles, at its
// first, second and third vertex. Degrees after the measuring; a figure may
// turn them into radians afterwards.
inline constinit long double SegmentAngle = 0;
inline constinit long double RightTriangleAngle = 0;
inline constinit long double GeneralTriangleGamma = 0;

// The half perimeter of the last right-angled triangle solved (also kept as
// TriangleHalfPerimeter, read by other painters), and the centres of its
// excircles opposite A, B and C: x and the negated y.
inline constinit double TriangleSemiPerimeter = 0;
inline constinit double ExcircleCentreAX = 0, ExcircleCentreAY = 0;
inline constinit double ExcircleCentreBX = 0, ExcircleCentreBY = 0;
inline constinit double ExcircleCentreCX = 0, ExcircleCentreCY = 0;

}  // namespace kv
