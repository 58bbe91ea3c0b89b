// The histogram of "Statistical analysis of measured values" with a variable
// class width: the classes are counted again with the width of the
// class-width panel at every redraw and drawn like the fixed-width bars, with
// the results written at the upper left when the graph's texts are shown.
#pragma once

namespace kv {

class Canvas;

// Recounts the statistics window's classes with the panel's width, writes
// the width into the panel and draws bars and texts on `layer`. Does
// nothing unless the statistics window has handed its values to the graph
// window and the class-width panel is open.
void PaintVariableWidthHistogram(Canvas& layer);

}  // namespace kv
