// The two coordinate axes with their arrow heads and captions, drawn by the
// main painter inside its drawing run.
#pragma once
#include <cstdint>

#include "platform/gfx/Canvas.h"

namespace kv {

// Draws both axes on canvas (the painter's; the plot starts 45 pixels in).
// windowFontStyle is the style of the graph window's font; measure is the
// canvas the captions are measured on. Sets AxisShift to 4 while a parameter
// form is open (everything then sits 4 pixels higher), TickCounter to -1 and
// MidAxisY to the row of the horizontal axis of a symmetric range, and nudges
// ViewOriginY by the screen's correction.
void DrawAxisArrows(Canvas& canvas, FontStyles windowFontStyle, Canvas& measure, int LinearPlotBottom,
                    std::uint8_t ExtraShift, std::uint8_t& AxisShift, int& TickCounter, long double& MidAxisY);

}  // namespace kv
