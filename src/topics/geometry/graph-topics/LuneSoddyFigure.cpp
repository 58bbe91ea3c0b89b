#include "topics/geometry/graph-topics/LuneSoddyFigure.h"

#include <QPoint>
#include <algorithm>
#include <array>

#include "core/formula/FormulaEngine.h"
#include "graph2d/painters/Illustration.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Canvas.h"
#include "topics/geometry/PlaneGeometryState.h"
#include "topics/graph-topic-frame/FigureTexts.h"
#include "topics/geometry/graph-topics/LuneSoddyMath.h"

namespace kv {

namespace {

int PixelX(long double x, long double dx = 0) { return FigurePixelX(x, dx); }
int PixelY(long double y, long double dy = 0) { return FigurePixelY(y, dy); }
QPoint Pixel(WorldPoint p) { return {PixelX(p.x), PixelY(p.y)}; }

QString CoordinateText(long double x, long double y) {
    return FixedText(x, 12, 3) + QStringLiteral(" / ") + FixedText(y, 12, 3);
}

void Line(Canvas& c, WorldPoint from, WorldPoint to) {
    c.MoveTo(PixelX(from.x), PixelY(from.y));
    c.LineTo(PixelX(to.x), PixelY(to.y));
}

// Bold text at a world point with pixel offsets.
void PointText(Canvas& c, WorldPoint p, int dx, int dy, const QString& text) {
    SetFigureBold(c, true);
    c.TextOut(PixelX(p.x, dx), PixelY(p.y, dy), text);
    SetFigureBold(c, false);
}

void PointMark(Canvas& c, WorldPoint p, TColor colour) {
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(colour);
    const int x = PixelX(p.x), y = PixelY(p.y);
    c.Ellipse(x + 4, y + 4, x - 4, y - 4);
}

// The bounding box of a circle of world radius r about a world point: the
// radii in pixels added to the rounded centre pixel, then rounded.
std::array<int, 4> CircleBox(WorldPoint centre, long double r) {
    const int cx = PixelX(centre.x), cy = PixelY(centre.y);
    return {GuardedPixel(cx - r / ViewScaleX), GuardedPixel(cy - r / ViewScaleY), GuardedPixel(cx + r / ViewScaleX),
            GuardedPixel(cy + r / ViewScaleY)};
}

// The part of the circle about `centre` counter-clockwise on the screen from
// the direction of `from` to that of `to`, closed by its chord.
void HalfDisc(Canvas& c, WorldPoint centre, long double r, WorldPoint from, WorldPoint to) {
    const auto box = CircleBox(centre, r);
    c.Chord(box[0], box[1], box[2], box[3], PixelX(from.x), PixelY(from.y), PixelX(to.x), PixelY(to.y));
}

void ResultRows(Canvas& c, const std::vector<ResultRow>& rows) {
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Font.Color = clBlack;
    SetFigureBold(c, true);
    for (const ResultRow& row : rows) c.TextOut(20, row.y, row.text);
    SetFigureBold(c, false);
}

}  // namespace

void PaintLuneFigure(Canvas& c, const TheoremFigureOptions& view) {
    const RightTriangleValues v = RightTriangleInSemicircle(TopicSliderValue, PointX[1]);
    const LuneValues lune = LuneOfHippocrates(v);
    const WorldPoint M{0, 0};
    Line(c, M, lune.N1);
    Line(c, M, lune.N2);
    // The half discs over the legs, outside the triangle; the semicircle over
    // AB in white covers what of them lies inside it, so the two lunes stay.
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(clYellow);
    HalfDisc(c, lune.N1, lune.ra, v.C, v.A);
    HalfDisc(c, lune.N2, lune.rb, v.B, v.C);
    c.Brush.SetColor(clWhite);
    HalfDisc(c, M, v.R, v.B, v.A);
    c.Brush.SetColor(clBlue);
    const QPoint triangle[] = {Pixel(v.A), Pixel(v.C), Pixel(v.B)};
    c.Polygon(triangle);
    Line(c, v.F, v.C);
    PointMark(c, v.C, clRed);
    PointMark(c, v.A, clRed);
    PointMark(c, v.B, clRed);
    c.Brush.SetStyle(BrushStyle::Clear);
    TriangleAngles(v.A, v.C, v.B);
    if (GraphShowText) ResultRows(c, LuneResultRows(v, lune, SegmentAngle, GeneralTriangleGamma, RightTriangleAngle));
    if (!view.points) return;
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Font.Color = clBlack;
    PointText(c, v.A, -15, -15, QStringLiteral("A"));
    PointText(c, v.B, 10, -15, QStringLiteral("B"));
    if (!view.coordinates) {
        PointText(c, v.C, 10, -10, QStringLiteral("C"));
        PointText(c, v.F, 10, -15, QStringLiteral("F"));
        return;
    }
    PointText(c, v.C, 10, -10, QStringLiteral("C (") + CoordinateText(v.x, v.h) + u')');
    PointText(c, v.F, 10, 10, QStringLiteral("F (") + CoordinateText(v.x, 0) + u')');
}

void PaintSoddyCirclesFigure(Canvas& c, const SoddyFigureOptions& view) {
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    const SoddyValues s = SoddyCircles({PointX[1], PointY[1]}, {PointX[2], PointY[2]}, {PointX[3], PointY[3]});
    c.Brush.SetStyle(view.fill ? BrushStyle::Solid : BrushStyle::Clear);
    const TColor fills[] = {clRed, clYellow, clBlue};
    for (int i = 0; i < 3; ++i) {
        if (view.fill) c.Brush.SetColor(fills[i]);
        const auto box = CircleBox(s.P[i], s.r[i]);
        c.Ellipse(box[0], box[1], box[2], box[3]);
    }
    c.Brush.SetStyle(BrushStyle::Clear);
    c.MoveTo(PixelX(s.P[0].x), PixelY(s.P[0].y));
    c.LineTo(PixelX(s.P[1].x), PixelY(s.P[1].y));
    c.LineTo(PixelX(s.P[2].x), PixelY(s.P[2].y));
    c.LineTo(PixelX(s.P[0].x), PixelY(s.P[0].y));
    TriangleAngles(s.P[0], s.P[1], s.P[2]);
    if (GraphShowText) ResultRows(c, SoddyResultRows(s, SegmentAngle, RightTriangleAngle, GeneralTriangleGamma));
    if (!view.points) return;
    c.Font.Color = clBlack;
    const int count = std::min<int>(PointCount, kTopicPointCount);
    for (int i = 1; i <= count; ++i) {
        QString label = QStringLiteral("P") + IntToStr(i);
        if (view.coordinates) label += QStringLiteral(" (") + CoordinateText(PointX[i], PointY[i]) + u')';
        PointText(c, {PointX[i], PointY[i]}, 15, -5, label);
    }
}

}  // namespace kv
