// The terms of a sequence or a series as points of the function graph: small
// discs, filled or hollow, and for a sequence the dashed epsilon strip
// around its limit.
#pragma once
#include <QStringList>

#include "platform/gfx/Color.h"

namespace kv {

class Canvas;

struct SequencePointsFigure {
    bool Open = false;
    QStringList Indices, Values;   // number texts, entry i = point i
    bool Filled = true;            // "Brush points"
    TColor Colour = 0;             // the item's colour
    bool SkipLarge = true;         // points with |k| or |a| of 100000 or more are left out
    bool Strip = false;            // the epsilon strip is drawn
    long double BandHigh = 0, BandLow = 0;
};

// Draws the points in the view and, where asked, the strip from x = 0 to
// the right edge of the view. A text that is no number throws ConvertError
// and ends the drawing there.
void PaintSequencePoints(Canvas& canvas, const SequencePointsFigure& figure);

}  // namespace kv
