// The figure of the two affine-map windows in the graph window: the figure
// and its image under one map, or the start figure and its images after each
// step of a composition, filled or as outlines, with the lines from every
// image point to the point it came from and the point labels.
#pragma once
#include <QString>

#include "topics/geometry/AffineMapState.h"

namespace kv {

class Canvas;

// What the figure reads of the windows, taken once per paint.
struct AffineFigureSettings {
    bool SingleMap = true;     // the map of the "Affine maps" window, else the composition's steps
    int Points = 4;            // n, 1..12
    int Steps = 0;             // m, 0..10 (composition)
    bool Fill = false;         // a fill box of the window that decides ("Fill" or "Fill with contours")
    bool Contours = false;     // "Fill with contours" ("Fill with ledgers")
    bool Labels = true;        // "Show point inscription"
    bool AuxiliaryLines = true;   // "Show auxiliary lines"
};

// Paints the figure with the pens of style record 21 and the fill colours
// 6, 7 (single map) or 8, 9.. (composition), from the figure arrays of
// AffineMapState.h, in world coordinates of the view.
void PaintAffineMapPoints(Canvas& canvas, const AffineFigureSettings& settings);

// "A".."L", "A´".."L´" and "A1".."L10".
QString ImagePointLetter(int i);
QString IndexedPointName(int i, int k);

}  // namespace kv
