// The figures of the forms of a straight line on the graph window's object
// layer: the line with its construction marks, its result texts and the
// point labels.
#pragma once
#include "topics/geometry/graph-topics/LineFormsMath.h"

namespace kv {

class Canvas;

// What the figure reads of its parameter form and of the graph window.
struct LineFormOptions {
    bool points = true;        // Chb_Punkte
    bool coordinates = false;  // Chb_Koord
    bool texts = true;         // GraphShowText
};

// Draws the figure; false when the points coincide and the redraw ends
// after the texts.
bool PaintLineForm(Canvas& layer, const LineFormFigure& figure, const LineFormOptions& options);

}  // namespace kv
