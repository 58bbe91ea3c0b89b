// The cutting line of the section topics with its two end marks, drawn in
// not-xor mode on the plot box, so that drawing it twice removes it.
#pragma once
#include <QPoint>

namespace kv {

// Set the pen of the conic (style record 25) or pyramid topic (record 26);
// while that topic is shown, draw the end marks and the line between
// LinePickers[1] and [2].
void DrawConicSectionLine();
void DrawPyramidSectionLine();

// A square of half-size SnapRange around the pixel point.
void DrawSectionPointMark(QPoint Point);

}  // namespace kv
