// "Circle - Straight line - Point" prints one sheet: the first circle in its
// forms, the point P with its tangents, the straight line with its
// intersection points and the second circle with the points both circles share.
#pragma once

namespace kv {

class ReportSurface;

// Captions, styles and enabled state of the sheet labels, from the texts the
// window shows while the sheet band prints.
void CircleLineSheet(ReportSurface& page);

}  // namespace kv
