// The figure of the "Polygons" topic in the 2D graph window: the polygon and
// its images under the chain of maps, with auxiliary lines, reference points,
// vertex labels and map numbers, as the window's display switches ask.
#pragma once
#include <vector>

#include "topics/geometry/PolygonMapMath.h"

namespace kv {

class Canvas;

// What the figure draws, read from the window once per paint.
struct PolygonFigureValues {
    bool Shown = false;             // the window hands its polygon to the graph window
    bool SignPoints = false;        // "Sign points"
    bool Numbering = false;         // "Show numbering"
    bool Fill = false;              // "Fill maps"
    bool Contour = false;           // "Fill maps with contours"
    bool ObjectColours = false;     // "Line color object orientated"
    bool ReferencePoints = false;   // "Sign reference points"
    bool AuxLines = false;          // "Show auxiliary lines"
    std::vector<PolygonPoint> Vertices;
    std::vector<PolygonMap> Maps;
};

// Draws the figure in the world-to-pixel mapping of the graph window; the
// style record of the topic gives the pens (slot 0 the polygon, 1 the
// auxiliary lines, 2 to 5 the images), fill colours 19 to 23 the fills.
void PaintPolygonFigure(Canvas& canvas, const PolygonFigureValues& figure);

}  // namespace kv
