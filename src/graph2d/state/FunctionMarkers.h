// The markers and the two points of the function plotting form, which the
// function graph painter draws while that form (or "Mathematical functions
// II") exists.
#pragma once
#include <QString>
#include <cstdint>

namespace kv {

// Vertical lines at x1 and x2, a marked x range, horizontal lines at y1 and
// y2, a marked y range: each a switch and its world positions.
inline constinit std::uint8_t MarkerX1On = 0, MarkerX2On = 0, MarkerRangeXOn = 0;
inline constinit std::uint8_t MarkerY1On = 0, MarkerY2On = 0, MarkerRangeYOn = 0;
inline constinit double MarkerX1 = 0, MarkerX2 = 0, MarkerRangeXFrom = 0, MarkerRangeXTo = 0;
inline constinit double MarkerY1 = 0, MarkerY2 = 0, MarkerRangeYFrom = 0, MarkerRangeYTo = 0;

// Points P1 and P2 in world units and their inscriptions (at most 20 characters).
inline constinit double PointP1X = 0, PointP1Y = 0, PointP2X = 0, PointP2Y = 0;
inline constinit QString PointLabel1{}, PointLabel2{};
inline constexpr int kPointLabelLength = 20;

}  // namespace kv
