// The rectangles of the upper and lower sums under the graph of f: drawn by
// the function painter while the "Upper and lower sums" window is open in the
// plain graph mode, and by the figure of the sums' graph mode together with
// its text block. Both add up the heights they draw.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

#include "platform/gfx/Color.h"

namespace kv {

class Canvas;

enum class SumKind : std::uint8_t { Upper, Lower, Both };

// What the rectangles are drawn from.
struct SumRectangles {
    bool Shown = false;
    QString Term;                  // f, as the evaluator takes it
    int Count = 0;                 // n subintervals
    long double From = 0, To = 0;  // a and b; the width is |a - b| / n from a on
    SumKind Kind = SumKind::Upper;
    TColor Colour1 = 0;            // the farther rectangle, and every single sum
    TColor Colour2 = 0;            // the nearer rectangle when both sums are shown
    bool Hatched = false;          // backward-diagonal hatch instead of a solid fill
};

// The rectangles of one subinterval, as the drawing chooses them from the
// values at its left and right end: the heights, in the order drawn, and
// whether each takes the second colour.
struct SubintervalRectangles {
    int Count = 0;
    long double Height[2] = {0, 0};
    bool SecondColour[2] = {false, false};
};
SubintervalRectangles ChooseSubintervalRectangles(SumKind kind, long double left, long double right);

// Draws the rectangles with a black pen. Sets UpperSumTotal and
// LowerSumTotal to the sums of the heights of the upper and the lower sum
// (a subinterval whose left value fails is skipped), SumRectangleWidth to
// the width, and leaves GraphTopOffset as the last subinterval chose it.
void DrawSumRectangles(Canvas& canvas, const SumRectangles& sums);

// The figure of the sums' graph mode: the rectangles and, while the text
// switch is on, the legend of the sums with the window's result lines.
struct SumsFigureOptions {
    SumRectangles Rectangles;
    bool ShowText = false;
    QString Formula;            // f as typed, trimmed
    QString RangeFrom, RangeTo; // the range edits' texts, trimmed
    TColor UpperColour = 0;     // colour 2 and 3 of the sums' style record
    TColor LowerColour = 0;
    QStringList ResultLines;
};
void PaintSumsFigure(Canvas& canvas, const SumsFigureOptions& options);

}  // namespace kv
