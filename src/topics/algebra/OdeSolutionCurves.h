// The solution curve of "Differential equations first order": the polyline
// through the points the window computed, handed over as number texts, with
// two dashed vertical lines at the ends of the solution range when the
// window asks for them.
#pragma once
#include <QStringList>
#include <cstdint>
#include <vector>

#include "platform/gfx/Color.h"

namespace kv {

class Canvas;

struct OdeSolutionFigure {
    bool Shown = false;           // the window shows its solution in the graph
    bool MarkRange = false;       // the range ends are marked
    double RangeStart = 0, RangeEnd = 0;
    QStringList X, Y;             // the points, one number text a line each
    TColor Colour = 0;            // pen 0 of the topic's style record
    std::uint8_t Style = 0;
    std::uint8_t Width = 1;
};

// Draws the figure in the view mapping of the graph window; the marks run
// from the top offset to the bottom of a plot `plotHeight` pixels high, the
// pixel rows of the points are held between -30000 and 30000. A point text
// that is no number throws ConvertError (the points before it are drawn).
void PaintOdeSolution(Canvas& canvas, const OdeSolutionFigure& figure, int plotHeight);

// The curves of "Set of differential equations": one x list, a y list and a
// pen per drawn equation, marked once as the single solution is.
struct OdeSystemCurve {
    QStringList Y;
    TColor Colour = 0;
    std::uint8_t Style = 0;
    std::uint8_t Width = 1;
};
struct OdeSystemFigure {
    bool Shown = false;
    bool MarkRange = false;
    double RangeStart = 0, RangeEnd = 0;
    QStringList X;
    std::vector<OdeSystemCurve> Curves;   // equation 1 first
};
void PaintOdeSystem(Canvas& canvas, const OdeSystemFigure& figure, int plotHeight);

}  // namespace kv
