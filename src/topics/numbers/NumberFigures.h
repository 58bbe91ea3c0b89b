// The number figures of the graph window on the object layer: interest and
// compound interest over the visible years, and the ladder of nested decimal
// intervals of a square root or a fraction with its result line.
#pragma once
#include "topics/numbers/NumberFiguresMath.h"

namespace kv {

class Canvas;

struct InterestSettings {
    long double rate = 5;      // R in percent
    long double capital = 1;   // P
};
void PaintInterest(Canvas& c, const InterestSettings& s);
// How the result block measures on the canvas c (bold standard face).
TextMeasure InterestTextMeasure(Canvas& c);
// The view's y range for the curves over the visible years 0..ViewXMax:
// from 0 up to a round number with room above the curves for the side panel
// standing `panelBottom` pixels down from the top of the plot, and for the
// result block (when the texts are shown). Sets ViewYMin, ViewYMax,
// ViewYTop and the scales; true when the range changed.
bool FitInterestView(const InterestSettings& s, int panelBottom);

// The radicand N (square roots) or Z / D (decimal fraction), and the level k
// of the top row.
struct NestedIntervalSettings {
    bool fraction = false;
    int radicand = 2;
    int numerator = 1, denominator = 3;
    int level = 1;
};
void PaintNestedIntervals(Canvas& c, const NestedIntervalSettings& s);

}  // namespace kv
