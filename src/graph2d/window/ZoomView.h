// Range arithmetic of the graph window's zoom and scroll commands. The
// commands themselves (enabling controls, repainting) sit in the window.
#pragma once

namespace kv {

// True when either scale is below 0.0005 world units per pixel: the zoom
// commands then reset the view instead.
bool ScaleTooSmallForZoom();

struct ZoomInOutcome {
    bool changed = false;          // a bound differs from the one before: repaint
    bool zoomOutEnabled = true;
};
// Halves every bound (towards the world origin), clamps them to +-1000000,
// recomputes the scales and ViewYTop. An axis whose clamped range would be
// empty keeps its bounds.
ZoomInOutcome ZoomInView();

struct ZoomOutOutcome {
    bool zoomInDisabled = false;   // a range fell below its minimum width
};
// Doubles every bound (away from the world origin), recomputes the scales and
// ViewYTop. An axis narrower than 0.008 (x) or 0.007 (y) after doubling keeps
// its bounds and disables zoom in; so does an axis whose bounds would leave
// +-1e300.
ZoomOutOutcome ZoomOutView();

// True in the topics whose view does not scroll.
bool ScrollingBlocked();

// Moves the view by one eighth of the axis' range: horizontal +1 to the right,
// vertical -1 upwards. The scales stay. Returns false for position 0.
bool ScrollViewHorizontal(int position);
bool ScrollViewVertical(int position);

}  // namespace kv
