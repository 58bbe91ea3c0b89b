/*
 * Draws the unit circle and then goes once through the n roots, painting for each its red dot, its
 * arrow, an optional polygon edge, its label and its row of text. Roots, labels and rows come from
 * three separate lists of s.n entries in the same order, so one index picks what belongs together.
 * Labels depend on the settings, the rows on the shared switch GraphShowText.
 */
#include "topics/numbers/RootsOfUnityFigure.h"

#include <cmath>

#include "graph2d/draw/Arrows.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/gfx/Canvas.h"
#include "topics/graph-topic-frame/FigureTexts.h"
#include "topics/numbers/RootsOfUnityMath.h"

namespace kv {

namespace {

void Line(Canvas& c, UnitRoot from, UnitRoot to) {
    c.MoveTo(FigurePixelX(from.x), FigurePixelY(from.y));
    c.LineTo(FigurePixelX(to.x), FigurePixelY(to.y));
}

}  // namespace

void PaintRootsOfUnity(Canvas& c, const RootsOfUnitySettings& s) {
    c.Brush.SetStyle(BrushStyle::Clear);
    const long double cx = FigurePixelX(0), cy = FigurePixelY(0);
    // Dividing 1 by the view scale turns the unit radius into pixels: a scale of 0.01 gives 100
    // pixels.
    c.Ellipse(GuardedPixel(std::round(cx + 1 / ViewScaleX)), GuardedPixel(std::round(cy + 1 / ViewScaleY)),
              GuardedPixel(std::round(cx - 1 / ViewScaleX)), GuardedPixel(std::round(cy - 1 / ViewScaleY)));

    const std::vector<UnitRoot> roots = RootsOfUnity(s.n);
    const std::vector<FigureLabel> labels = RootsOfUnityLabels(s.n);
    const std::vector<FigureText> rows = RootsOfUnityRows(s.n);
    c.Font.Color = clBlack;
    for (int i = 0; i < s.n; ++i) {
        const UnitRoot& z = roots[static_cast<std::size_t>(i)];
        c.Brush.SetStyle(BrushStyle::Solid);
        c.Brush.SetColor(clRed);
        const int x = FigurePixelX(z.x), y = FigurePixelY(z.y);
        c.Ellipse(x + 4, y + 4, x - 4, y - 4);
        c.Brush.SetStyle(BrushStyle::Clear);
        Pfeil(0, 0, c, 0, static_cast<double>(z.x), 0, static_cast<double>(z.y), 5, 15, clBlue, clBlack, 1, 1, 1, 0);
        c.Pen.Color = clBlack;
        c.Brush.SetStyle(BrushStyle::Clear);
        if (s.polygon) {
            if (i > 0) Line(c, roots[static_cast<std::size_t>(i - 1)], z);
            // The last root is joined to z0 = (1, 0), which closes the polygon.
            if (i == s.n - 1) Line(c, {1, 0}, z);
        }
        if (s.labels) DrawFigureLabels(c, std::span(&labels[static_cast<std::size_t>(i)], 1));
        if (GraphShowText) DrawFigureTexts(c, std::span(&rows[static_cast<std::size_t>(i)], 1));
    }
}

}  // namespace kv
