// The figure of the two triangle topics in the graph window: the triangle,
// filled and labelled on request, with its altitudes, medians, bisectors,
// perpendicular bisectors, incircle, circumcircle and excircles.
#pragma once
#include <array>
#include <cstdint>

#include "platform/gfx/Color.h"

namespace kv {

class Canvas;

// Colour, pen style number and width of one of the figure's pens.
struct TrianglePen {
    TColor Color = 0;
    std::uint8_t Style = 0;
    std::uint8_t Width = 1;
};

// What the painter takes from the open triangle windows, read once where a
// paint pass starts. A check box counts when it is checked on either window.
struct TriangleFigure {
    bool Shown = false;         // the graph shows a triangle window's figure
    bool RightOpen = false;     // "Right-angled triangle" is open
    bool GeneralOpen = false;   // "General triangle" is open
    bool GeneralThreePoints = false;   // the general triangle is given by three points
    bool Text = false, RightFill = false, GeneralFill = false, Bisectors = false, Medians = false,
         Altitudes = false, Circumcircle = false, Incircle = false, Perpendiculars = false, Excircles = false,
         Ledgers = false;
    // Vertex arrays, entries 1..3: B, C, A for the right-angled triangle and
    // the general one given by a side and angles; A, B, C for three points.
    std::array<double, 4> RightX{}, RightY{}, GeneralX{}, GeneralY{};
    // 0 outline, 1 bisectors, 2 medians, 3 incircle, 4 circumcircle,
    // 5 altitudes, 6 perpendicular bisectors, 7 excircles and ledgers.
    std::array<TrianglePen, 8> Pens{};
    TColor RightFillColour = 0, GeneralFillColour = 0;
    TColor IncentreMark = 0, CircumcentreMark = 0;
};

// The area of the last triangle drawn with excircles (its angles are
// FigureAngleAlpha .. FigureAngleGamma).
inline constinit double TriangleArea = 0;

// Draws the triangle of pickers 1..3 (A, B, C) with what the figure asks for
// on the canvas, using the view mapping of the graph window. Leaves the
// angles, the area, the half perimeter and the excircle centres (y negated)
// in their shared variables; TriangleFillPoints hold the pixels used last.
void PaintTriangleFigure(Canvas& canvas, const TriangleFigure& figure);

}  // namespace kv
