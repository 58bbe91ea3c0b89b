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

}  // namespace kv
