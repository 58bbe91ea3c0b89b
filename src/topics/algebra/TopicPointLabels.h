// The labels of the topic points the straight line and parabola figures
// draw at their points.
#pragma once

namespace kv {

class Canvas;

// "P1", "P2", ... in bold at the topic points in use, each followed by
// " (x / y)" when coordinates.
void DrawTopicPointLabels(Canvas& c, bool coordinates);

}  // namespace kv
