// The two coordinate axes with their arrow heads and captions, drawn by the
// main painter inside its drawing run.
#pragma once
#include <cstdint>

#include "platform/gfx/Canvas.h"

namespace kv {

// The right end of the equal-unit plot's lines (frame, grid, x axis) for
// that many x steps of twenty: the plot's width, or short of it by the steps
// left out and extraShift pixels.
long double EqualUnitPlotEnd(int xSteps, std::uint8_t extraShift);

// Draws both axes on canvas (the painter's; the plot starts 45 pixels in).
// windowFontStyle is the style of the graph window's font; measure is the
// canvas the captions are measured on. Sets AxisShift to 4 while a parameter
// form is open (everything then sits 4 pixels higher), TickCounter to -1 and
// MidAxisY to the row of the horizontal axis of a symmetric range, and nudges
// ViewOriginY by the screen's correction. With equal units the x axis ends
// with the xSteps x steps (of twenty) the coordinate system drew.
void DrawAxisArrows(Canvas& canvas, FontStyles windowFontStyle, Canvas& measure, int LinearPlotBottom,
                    std::uint8_t ExtraShift, std::uint8_t& AxisShift, int& TickCounter, long double& MidAxisY,
                    int xSteps = 20);

}  // namespace kv
