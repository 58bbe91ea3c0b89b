// The coordinate system of a function graph on the axis picture: plot frame,
// grid, scale marks and tick labels, in the frame layout (ten steps of the
// visible range on each axis) or the equal-unit layout (LinearScaling).
#pragma once

#include "platform/gfx/Canvas.h"

namespace kv {

// What the coordinate system reads besides the graph state.
struct CoordinateSystemContext {
    int PaintBoxWidth = 0;             // width of the graph area (the special axes run across it)
    int LargeNumbersStep = 1;          // trials per step of the law of large numbers
    bool TenthYLabels = false;         // the y labels show a tenth of the value (the measured values' classes)
    // The probability axes of a test's operating characteristic: y labels in
    // percent, x labels read back with one decimal, the negative y range
    // under the special axes.
    bool PercentAxes = false;
    bool SpecialAxesDrawn = false;     // the red axes of two topics are drawn once per paint
    // The curve painter's look: with the grid, scale marks only at the inner
    // ticks (the outer ones lie on the frame).
    bool ScaleMarksInnerWithGrid = false;
    // The rows of the picture the window shows above its horizontal scroll
    // bar (0: no limit). The equal-unit layout draws no more y steps than
    // leave its x numbers within them.
    int ShownRows = 0;
    // The columns of the picture the window shows left of its vertical
    // scroll bar (0: no limit), and the x steps the equal-unit layout drew
    // (of twenty over the range), which the axis and the plot box follow.
    int ShownColumns = 0;
    int XSteps = 20;
};

// The number of y steps of the equal-unit layout for the screen size
// (TopicLayout takes one away; the window's shown rows may take more).
int EqualUnitYSteps(int screenWidth, int screenHeight);

// The x steps of the equal-unit layout that the plot shows, stepPixels
// apart from column 45: all twenty, except in the interactive topics' layout
// where the window shows fewer columns (its plot sizes are tuned to a few
// screens): there the plot ends at the last step that stays in sight, but
// never before step 18.
int EqualUnitXSteps(long double stepPixels, int shownColumns);

// Draws the coordinate system on the canvas of the axis picture, whose pen
// and font are the grid pen and the tick font. Returns the bottom pixel B of
// the equal-unit layout: the row of the last y tick drawn (`bottom` as given
// when none is drawn). Each block swallows its own failures.
int DrawCoordinateSystem(Canvas& canvas, CoordinateSystemContext& context, int bottom);

}  // namespace kv
