// The pickers of the graph window's topic points: their pixel positions for
// the current view, the hit test of a press, the grab state and the rule that
// holds a dragged point where its topic wants it.
#pragma once
#include <QPoint>
#include <cstdint>

namespace kv {

// PointPickers[1..PointCount] from PointX/PointY for the current view:
// (round(x / ViewScaleX + ViewOriginX), round(ViewOriginY - y / ViewScaleY + 5)).
void RefreshTopicPointPickers();

// The topics whose pickers the painter's hand-over brings up to date when it
// hands the picture to the topic redraw.
bool HandOverRefreshesPickers(std::uint8_t mode);

// Nothing grabbed: every grab variable -1 and GrabbedPoint 0.
void ResetPickerIndices();

// Whether a press at paint-box pixel (X, Y) lies within SnapRange of a picker
// (both distances strictly below it, counted from the plot's left edge 45
// pixels in). The first topic point hit is grabbed, else the first object
// picker; without a hit the grab state stays as it was.
bool HitTestPickers(int X, int Y);

// The picker of a dragged topic point k after the topic's rule, for the mouse
// at paint-box pixel (X, Y); `picker` comes in at the mouse position, already
// clamped to the paint box.
void ApplyTopicPointRule(int k, int X, int Y, QPoint& picker);

}  // namespace kv
