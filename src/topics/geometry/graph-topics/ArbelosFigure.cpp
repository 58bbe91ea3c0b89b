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

namespace kv {

namespace {

// World to layer pixel, with pixel offsets added before the rounding.
int PixelX(long double x, long double dx = 0) {
    return GuardedPixel(x / ViewScaleX + ViewOriginX + dx);
}
int PixelY(long double y, long double dy = 0) {
    return GuardedPixel(ViewOriginY - y / ViewScaleY + GraphTopOffset + dy);
}

QString CoordinateText(long double x, long double y) {
    return FixedText(x, 12, 3) + QStringLiteral(" / ") + FixedText(y, 12, 3);
}

void Line(Canvas& c, WorldPoint from, WorldPoint to) {
    c.MoveTo(PixelX(from.x), PixelY(from.y));
    c.LineTo(PixelX(to.x), PixelY(to.y));
}

void SetBold(Canvas& c, bool bold) {
    c.Font.Style = static_cast<FontStyles>(bold ? (c.Font.Style | fsBold) : (c.Font.Style & ~fsBold));
}

void PointText(Canvas& c, WorldPoint p, int dx, int dy, const QString& text) {
    SetBold(c, true);
    c.TextOut(PixelX(p.x, dx), PixelY(p.y, dy), text);
    SetBold(c, false);
}

void PointMark(Canvas& c, WorldPoint p, TColor colour) {
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(colour);
    const int x = PixelX(p.x), y = PixelY(p.y);
    c.Ellipse(x + 4, y + 4, x - 4, y - 4);
}

// The upper half of the circle about a centre on the x axis, closed by its
// diameter and filled with the current brush: a chord from the right end of
// the diameter to the left end, counter-clockwise on the screen.
void Semicircle(Canvas& c, WorldPoint centre, long double r) {
    const int cx = PixelX(centre.x), cy = PixelY(0);
    const std::array<int, 4> box{GuardedPixel(cx - r / ViewScaleX), GuardedPixel(cy - r / ViewScaleY),
                                 GuardedPixel(cx + r / ViewScaleX), GuardedPixel(cy + r / ViewScaleY)};
    c.Chord(box[0], box[1], box[2], box[3], PixelX(centre.x + r), PixelY(0), PixelX(centre.x - r), PixelY(0));
}

void ResultRows(Canvas& c, const std::vector<ResultRow>& rows) {
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Font.Color = clBlack;
    SetBold(c, true);
    for (const ResultRow& row : rows) c.TextOut(20, row.y, row.text);
    SetBold(c, false);
}

// The letters A, B, C, F, with the coordinates of C and F when asked for.
void PointLabels(Canvas& c, const RightTriangleValues& t, const TheoremFigureOptions& view) {
    if (!view.points) return;
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Font.Color = clBlack;
    PointText(c, t.A, -15, -15, QStringLiteral("A"));
    PointText(c, t.B, 10, -15, QStringLiteral("B"));
    if (!view.coordinates) {
        PointText(c, t.C, 10, -10, QStringLiteral("C"));
        PointText(c, t.F, 10, -15, QStringLiteral("F"));
        return;
    }
    PointText(c, t.C, 10, -10, QStringLiteral("C (") + CoordinateText(t.x, t.h) + u')');
    PointText(c, t.F, 10, 10, QStringLiteral("F (") + CoordinateText(t.x, 0) + u')');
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
    Line(c, t.A, t.B);
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(clWhite);
    Semicircle(c, v.M2, v.r2);
    Semicircle(c, v.M1, v.r1);
    // The circle over the height, of the same area, hatched over both.
    c.Brush.SetStyle(BrushStyle::BDiagonal);
    c.Brush.SetColor(clRed);
    c.Ellipse(PixelX(t.x + v.r3), PixelY(t.h), PixelX(t.x - v.r3), PixelY(0));
    PointMark(c, t.C, clRed);
    PointMark(c, t.A, clRed);
    PointMark(c, t.B, clRed);
    c.Brush.SetStyle(BrushStyle::Clear);
    Line(c, t.F, t.C);
    Line(c, t.A, t.C);
    Line(c, t.B, t.C);
    if (GraphShowText) ResultRows(c, ArbelosResultRows(v));
    PointLabels(c, t, view);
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
        c.Ellipse(PixelX(T.x + v.rho), PixelY(T.y + v.rho), PixelX(T.x - v.rho), PixelY(T.y - v.rho));
    PointMark(c, t.C, clRed);
    PointMark(c, t.A, clRed);
    PointMark(c, t.B, clRed);
    c.Brush.SetStyle(BrushStyle::Clear);
    Line(c, t.F, t.C);
    if (centres) {
        const std::pair<WorldPoint, const char*> marks[] = {
            {v.T1, "MP3"}, {v.T2, "MP4"}, {v.M2, "MP2"}, {v.M1, "MP1"}};
        for (const auto& [point, name] : marks) {
            PointMark(c, point, clYellow);
            c.Brush.SetStyle(BrushStyle::Clear);
            c.TextOut(PixelX(point.x), PixelY(point.y), QLatin1String(name));
        }
    }
    if (GraphShowText) ResultRows(c, ArchimedesCirclesResultRows(v));
    PointLabels(c, t, view);
}

}  // namespace kv
