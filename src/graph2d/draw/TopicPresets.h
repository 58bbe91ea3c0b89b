// Start positions of the draggable points of the interactive topics, set once
// when the graph window opens.
#pragma once
#include <QPoint>

namespace kv {

// The pixel of a world point as the presets place it: the fixed 5 stands in
// for the painters' GraphTopOffset.
QPoint PresetPixel(double x, double y);

// The section topics' cutting line from (0.5, 0) to (-3.5, 1): pickers 1 and
// 2, LinePickers[1..2] and LinePickerCount := 2.
void PresetSectionLinePickers();

// The topic points P1..Pn of the current GraphMode, PointCount and the grab
// positions of the points in use. Returns true when points are in use (the
// window then offers its "hide all pickers" command).
bool PresetTopicPoints();

// The triangle of the triangle topics from the three pickers: vertices A, B,
// C, the sides, the angles at B and C in degrees (kept when they cannot be
// computed), the corners in pixels, and LinePickerCount := 3.
void PresetTriangleFromPickers();

}  // namespace kv
