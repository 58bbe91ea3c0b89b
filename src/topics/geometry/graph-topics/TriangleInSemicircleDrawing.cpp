/*
 * Converts world points to layer pixels and draws the lines, discs, letters and result rows of the
 * right triangle figures. The helpers change the canvas's brush, font colour and bold state and do
 * not put the earlier state back. The order of calls therefore matters: text drawn after a point
 * mark needs its brush set again.
 */
#include "topics/geometry/graph-topics/TriangleInSemicircleDrawing.h"

#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/gfx/Canvas.h"
#include "topics/geometry/graph-topics/RightTriangleFigure.h"
#include "topics/graph-topic-frame/FigureTexts.h"

namespace kv {

QPoint FigurePixel(WorldPoint p) {
    return {FigurePixelX(p.x), FigurePixelY(p.y)};
}

void FigureLine(Canvas& c, WorldPoint from, WorldPoint to) {
    c.MoveTo(FigurePixelX(from.x), FigurePixelY(from.y));
    c.LineTo(FigurePixelX(to.x), FigurePixelY(to.y));
}

// Brush and font colour are the caller's. Bold is switched off at the end even if it was on before
// the call.
void FigurePointText(Canvas& c, WorldPoint p, int dx, int dy, const QString& text) {
    SetFigureBold(c, true);
    c.TextOut(FigurePixelX(p.x, dx), FigurePixelY(p.y, dy), text);
    SetFigureBold(c, false);
}

// Leaves the brush solid in the mark's colour.
void FigurePointMark(Canvas& c, WorldPoint p, TColor colour) {
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(colour);
    const int x = FigurePixelX(p.x), y = FigurePixelY(p.y);
    c.Ellipse(x + 4, y + 4, x - 4, y - 4);
}

std::array<int, 4> FigureCircleBox(WorldPoint centre, long double r) {
    const int cx = FigurePixelX(centre.x), cy = FigurePixelY(centre.y);
    return {GuardedPixel(cx - r / ViewScaleX), GuardedPixel(cy - r / ViewScaleY), GuardedPixel(cx + r / ViewScaleX),
            GuardedPixel(cy + r / ViewScaleY)};
}

void FigureResultRows(Canvas& c, int x, const std::vector<ResultRow>& rows) {
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Font.Color = clBlack;
    SetFigureBold(c, true);
    for (const ResultRow& row : rows) c.TextOut(x, row.y, row.text);
    SetFigureBold(c, false);
}

void TriangleSideLetters(Canvas& c, const RightTriangleValues& v, bool withC) {
    const long double x = v.x, h = v.h, R = v.R;
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Font.Color = clMaroon;
    FigurePointText(c, {(v.B.x + v.C.x) / 2, (v.B.y + v.C.y) / 2}, 10, -8, QStringLiteral("a"));
    FigurePointText(c, {(v.A.x + v.C.x) / 2, (v.A.y + v.C.y) / 2}, -15, -8, QStringLiteral("b"));
    FigurePointText(c, {x, h / 2}, -10, -8, QStringLiteral("h"));
    // The letters q and p stand midway between the height's foot and the ends of the base: for R =
    // 5 and x = 3 they are at -1 and 4.
    FigurePointText(c, {(x - R) / 2, 0}, -5, 2, QStringLiteral("q"));
    FigurePointText(c, {(x + R) / 2, 0}, -5, 2, QStringLiteral("p"));
    // The point (R, -R) is the middle of the right side of a square hung below the base from -R to
    // R.
    if (withC) FigurePointText(c, {R, -R}, 8, -8, QStringLiteral("c"));
    c.Font.Color = clBlack;
}

void TriangleInSemicircleLabels(Canvas& c, const RightTriangleValues& v, const TheoremFigureOptions& view, int apexDy,
                                int footDy) {
    if (!view.points) return;
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Font.Color = clBlack;
    FigurePointText(c, v.A, -15, -15, QStringLiteral("A"));
    FigurePointText(c, v.B, 10, -15, QStringLiteral("B"));
    // Without coordinates the offsets are fixed, and apexDy and footDy have no effect.
    if (!view.coordinates) {
        FigurePointText(c, v.C, 10, -10, QStringLiteral("C"));
        FigurePointText(c, v.F, 10, -15, QStringLiteral("F"));
        return;
    }
    FigurePointText(c, v.C, 10, apexDy, QStringLiteral("C (") + ResultCoordinates(v.x, v.h) + u')');
    FigurePointText(c, v.F, 10, footDy, QStringLiteral("F (") + ResultCoordinates(v.x, 0) + u')');
}

}  // namespace kv
