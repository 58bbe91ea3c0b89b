// The figure of the interactive integration: the function, or two
// functions, plotted column by column over the plot width, and the area
// between the function and the x axis (or between the two functions) over
// the interval whose ends the user drags, painted with vertical pixel lines.
#pragma once
#include <QString>

#include "platform/gfx/Color.h"

namespace kv {

class Canvas;

struct IntegralFigureInput {
    bool twoFunctions = false;     // f1 and f2 of the formula list, else the one function
    QString first, second;         // the formulas of passes 1 and 2
    int singlePen = 1;             // the pen entry of the single function
    long double from = 0, to = 0;  // P1.x and P2.x
    bool markRange = true;         // "Mark range"
    bool onlyRange = false;        // "Only integration section"
    int step = 1;                  // the column step in pixels
    TColor area = 0;               // the area colour
    bool keepsValues = false;      // two functions while the harmonic analysis is open: each keeps the value of the previous column
    bool points = false, coordinates = false;   // "Mark points", "Coordinates"
    QString upper, lower;          // the integral window's two function edits, trimmed
    int paintTop = 0, paintHeight = 0;          // the object layer's paint box
};

void PaintIntegralFigure(Canvas& c, const IntegralFigureInput& in);

}  // namespace kv
