#include "topics/geometry/graph-topics/ArbelosFigure.h"

#include <array>

#include "core/formula/FormulaEngine.h"
#include "graph2d/painters/Illustration.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/gfx/Canvas.h"
#include "topics/geometry/graph-topics/ArbelosMath.h"
#include "topics/geometry/graph-topics/RightTriangleFigure.h"
#include "topics/geometry/graph-topics/TriangleInSemicircleDrawing.h"
#include "topics/graph-topic-frame/FigureTexts.h"

namespace kv {

namespace {

// The upper half of the circle about a centre on the x axis, closed by its
// diameter and filled with the current brush: a chord from the right end of
// the diameter to the left end, counter-clockwise on the screen.
void Semicircle(Canvas& c, WorldPoint centre, long double r) {
    const auto box = FigureCircleBox({centre.x, 0}, r);
    c.Chord(box[0], box[1], box[2], box[3], FigurePixelX(centre.x + r), FigurePixelY(0), FigurePixelX(centre.x - r),
            FigurePixelY(0));
}

ArbelosValues ClampedArbelos() {
    const long double R = TopicSliderValue;
    const long double x = ClampApexX(PointX[1], R);
    PointX[1] = static_cast<double>(x);
    return ArbelosInSemicircle(R, x);
}

}  // namespace

void PaintArbelosFigure(Canvas& c, const TheoremFigureOptions& view) {
    const ArbelosValues v = ClampedArbelos();
    const RightTriangleValues& t = v.triangle;
    // The blue semicircle over AB with the white ones over FB and AF cut out:
    // what stays blue is the arbelos.
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(clBlue);
    Semicircle(c, {0, 0}, t.R);
    c.Brush.SetStyle(BrushStyle::Clear);
    FigureLine(c, t.A, t.B);
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(clWhite);
    Semicircle(c, v.M2, v.r2);
    Semicircle(c, v.M1, v.r1);
    // The circle over the height, of the same area, hatched over both.
    c.Brush.SetStyle(BrushStyle::BDiagonal);
    c.Brush.SetColor(clRed);
    c.Ellipse(FigurePixelX(t.x + v.r3), FigurePixelY(t.h), FigurePixelX(t.x - v.r3), FigurePixelY(0));
    FigurePointMark(c, t.C, clRed);
    FigurePointMark(c, t.A, clRed);
    FigurePointMark(c, t.B, clRed);
    c.Brush.SetStyle(BrushStyle::Clear);
    FigureLine(c, t.F, t.C);
    FigureLine(c, t.A, t.C);
    FigureLine(c, t.B, t.C);
    if (GraphShowText) FigureResultRows(c, 20, ArbelosResultRows(v));
    TriangleInSemicircleLabels(c, t, view, -10, 10);
}

void PaintArchimedesCirclesFigure(Canvas& c, const TheoremFigureOptions& view, bool centres) {
    const ArbelosValues v = ClampedArbelos();
    const RightTriangleValues& t = v.triangle;
    c.Brush.SetStyle(BrushStyle::Clear);
    Semicircle(c, {0, 0}, t.R);
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(clBlue);
    Semicircle(c, v.M2, v.r2);
    Semicircle(c, v.M1, v.r1);
    c.Brush.SetStyle(BrushStyle::Clear);
    // The twin circles on both sides of CF.
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(clLime);
    for (const WorldPoint& T : {v.T1, v.T2})
        c.Ellipse(FigurePixelX(T.x + v.rho), FigurePixelY(T.y + v.rho), FigurePixelX(T.x - v.rho),
                  FigurePixelY(T.y - v.rho));
    FigurePointMark(c, t.C, clRed);
    FigurePointMark(c, t.A, clRed);
    FigurePointMark(c, t.B, clRed);
    c.Brush.SetStyle(BrushStyle::Clear);
    FigureLine(c, t.F, t.C);
    if (centres) {
        const std::pair<WorldPoint, const char*> marks[] = {
            {v.T1, "MP3"}, {v.T2, "MP4"}, {v.M2, "MP2"}, {v.M1, "MP1"}};
        for (const auto& [point, name] : marks) {
            FigurePointMark(c, point, clYellow);
            c.Brush.SetStyle(BrushStyle::Clear);
            c.TextOut(FigurePixelX(point.x), FigurePixelY(point.y), QLatin1String(name));
        }
    }
    if (GraphShowText) FigureResultRows(c, 20, ArchimedesCirclesResultRows(v));
    TriangleInSemicircleLabels(c, t, view, -10, 10);
}

}  // namespace kv
