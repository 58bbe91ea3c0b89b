// The scale of the panel painter of the graph window: how many rows of y
// ticks a screen gets and how a tick value is written.
#pragma once
#include <QString>

namespace kv {

// The last index of the y tick rows (they run 0 .. the result): 12, or the
// count a listed screen size asks for (width x height, exact matches only;
// any height at a width of 1024).
int PanelTickRowCount(int screenWidth, int screenHeight);

// The last index of the y tick rows that are drawn: the rows run rowStep
// pixels apart from row 5 down, and the scale ends at the last of them
// (at most `listed`) that still lies on a picture layerHeight pixels high,
// so that its bottom border and the x values below it stay in sight.
int PanelTickRowsInside(int listed, long double rowStep, int layerHeight);

// A tick value right-aligned in a field of 10 characters: 3 decimals up to
// 100 in magnitude, 2 up to 10000, 1 up to 100000, none beyond.
QString PanelTickText(long double value);

}  // namespace kv
