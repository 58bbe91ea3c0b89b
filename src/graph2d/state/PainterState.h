// Switches and flags the function graph painter writes for the rest of the
// graph window: how the coordinate system of the current graph looks, and
// whether the curve being drawn has an open gap.
#pragma once
#include <cstdint>

#include "platform/gfx/Color.h"

namespace kv {

inline constinit std::uint8_t GraphShowGrid = 0;       // grid lines through the ticks
inline constinit std::uint8_t GraphShowScale = 0;      // scale marks on the axes
inline constinit TColor GraphStyleAxisColor = 0;       // axis colour of the current graph, before it becomes GraphAxisColor
inline constinit double PlotStep = 1;                  // x step of the plotting loop in pixels

// Set when the evaluation of a plotting step failed, cleared by the next step
// that succeeds; it outlives curves and paints.
inline constinit std::uint8_t CurveGapPending = 0;

// The rectangles of the upper and lower sums: the sums of the function values
// that gave the heights of the upper and of the lower rectangles of the last
// drawing, and the width of those rectangles in world units.
inline constinit long double UpperSumTotal = 0;
inline constinit long double LowerSumTotal = 0;
inline constinit long double SumRectangleWidth = 0;

}  // namespace kv
