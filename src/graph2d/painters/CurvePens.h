// The pen of a curve from the style record of the calculation topic whose
// window is open, so every topic shows its curves in the colours, styles and
// widths the user chose for it.
#pragma once
#include <cstdint>

#include "platform/gfx/Canvas.h"

namespace kv {

// Sets colour, style and width of the curve canvas's pen for curve j from
// the style record of the open topic (a later topic in the fixed order
// wins); integral graphs also set PlotStep, and an integral of a sign
// function is plotted point by point (dotMode).
void ApplyCurvePen(Canvas& canvas, int j, std::uint8_t& dotMode);

}  // namespace kv
