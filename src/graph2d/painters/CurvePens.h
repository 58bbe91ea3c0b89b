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
// function is plotted point by point (dotMode). The topics' own rules are
// the CurvePen members of their records.
void ApplyCurvePen(Canvas& canvas, int j, std::uint8_t& dotMode);

// For the topics' pen rules: the item number of line j of GraphItemList,
// which picks the entry of the style record; throws ConvertError for a line
// that is no integer (or is missing).
int CurveItem(int j);

// Sets the pen from entry `entry` of style record `record`; an index outside
// the styles leaves the pen as it is.
void PenFromStyle(Canvas& canvas, int record, int entry);

}  // namespace kv
