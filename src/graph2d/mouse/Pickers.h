// The pickers of the graph window's topic points: their pixel positions for
// the current view, the hit test of a press and the grab state (the rules
// that hold a dragged point where its topic wants it: TopicMouseRules.h).
#pragma once
#include <QPoint>
#include <cstdint>

namespace kv {

// PointPickers[1..PointCount] from PointX/PointY for the current view:
// (round(x / ViewScaleX + ViewOriginX), round(ViewOriginY - y / ViewScaleY + 5)).
void RefreshTopicPointPickers();

// Nothing grabbed: every grab variable -1 and GrabbedPoint 0.
void ResetPickerIndices();

// Whether a press at paint-box pixel (X, Y) lies within SnapRange of a picker
// (both distances strictly below it, counted from the plot's left edge 45
// pixels in). The first topic point hit is grabbed, else the first object
// picker; without a hit the grab state stays as it was.
bool HitTestPickers(int X, int Y);

}  // namespace kv
