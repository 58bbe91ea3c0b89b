#include "topics/geometry/graph-topics/AnglesParallelsFigure.h"

#include <cmath>

#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/gfx/Canvas.h"
#include "topics/geometry/PlaneGeometryState.h"
#include "topics/graph-topic-frame/FigureTexts.h"
#include "topics/geometry/graph-topics/TriangleInSemicircleDrawing.h"

namespace kv {

namespace {

constexpr long double kPi = 3.141592653589793L;

TColor ColourOf(WedgeColour colour) {
    switch (colour) {
        case WedgeColour::Red: return clRed;
        case WedgeColour::Blue: return clBlue;
        case WedgeColour::Yellow: return clYellow;
        case WedgeColour::Fuchsia: return clFuchsia;
    }
    return clBlack;
}

// A pie of the wedge radius about the centre's pixel, counter-clockwise on
// the screen from the direction `from` to the direction `to` (radians).
void Wedge(Canvas& c, WorldPoint centre, long double from, long double to, TColor colour) {
    const int cx = FigurePixelX(centre.x), cy = FigurePixelY(centre.y);
    const long double rx = kWedgeRadius / ViewScaleX, ry = kWedgeRadius / ViewScaleY;
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(colour);
    c.Pie(GuardedPixel(cx - rx), GuardedPixel(cy - ry), GuardedPixel(cx + rx), GuardedPixel(cy + ry),
          GuardedPixel(cx + rx * std::cos(from)), GuardedPixel(cy - ry * std::sin(from)),
          GuardedPixel(cx + rx * std::cos(to)), GuardedPixel(cy - ry * std::sin(to)));
}

void Parallel(Canvas& c, long double y) {
    FigureLine(c, {ViewXMin, y}, {ViewXMax, y});
}

}  // namespace

void PaintAnglesParallelsFigure(Canvas& layer, const ParallelFigureOptions& options, long double ys) {
    // The apex stays on its parallel, and so does its picker, which a drag
    // left where the mouse let go.
    if (PointY[1] != ys) PointY[1] = static_cast<double>(ys);
    PointPickers[1].setY(FigurePixelY(ys));
    const ParallelTriangle t = ParallelTriangleAt(PointX[1], ys);
    layer.Brush.SetStyle(BrushStyle::Clear);
    layer.Pen.Color = clBlack;
    layer.Pen.Width = 1;
    // The angles in degrees: at A, at C and at B, in this order. A
    // measuring that fails keeps those measured before.
    TriangleAngles(t.A, t.C, t.B);
    SegmentAngle = SegmentAngle * kPi / 180;
    RightTriangleAngle = RightTriangleAngle * kPi / 180;
    GeneralTriangleGamma = GeneralTriangleGamma * kPi / 180;
    const long double alpha = SegmentAngle * 180 / kPi, beta = GeneralTriangleGamma * 180 / kPi;
    for (const AngleWedge& w : ParallelAngleWedges(t, options.shown, alpha, beta))
        Wedge(layer, w.centre, w.from * kPi / 180, w.to * kPi / 180, ColourOf(w.colour));

    FigureLine(layer, t.A, t.C);
    FigureLine(layer, t.C, t.B);
    Parallel(layer, ys);
    Parallel(layer, 4);
    Parallel(layer, 0);
    FigurePointMark(layer, t.A, clRed);
    FigurePointMark(layer, t.B, clRed);
    layer.Brush.SetStyle(BrushStyle::Clear);
    for (const WorldSegment& s : ParallelSideExtensions(t)) FigureLine(layer, s.from, s.to);

    if (GraphShowText) {
        SegmentAngle = SegmentAngle * 180 / kPi;
        RightTriangleAngle = RightTriangleAngle * 180 / kPi;
        GeneralTriangleGamma = GeneralTriangleGamma * 180 / kPi;
        // The legend squares first, in the gap the angle rows leave after
        // "Angle"; the texts keep the font colour the layer has.
        const auto legend = ParallelAngleLegend(options.shown, SegmentAngle, GeneralTriangleGamma);
        for (int k = 0; k < 2; ++k) {
            layer.Brush.SetStyle(BrushStyle::Solid);
            layer.Brush.SetColor(ColourOf(legend[static_cast<std::size_t>(k)].colour));
            layer.Rectangle(60, 201 + 20 * k, 70, 211 + 20 * k);
        }
        std::vector<FigureText> texts;
        for (ResultRow& row : ParallelAnglesResultRows(t, options.shown, SegmentAngle, GeneralTriangleGamma,
                                                       RightTriangleAngle))
            texts.push_back({20, row.y, std::move(row.text)});
        DrawFigureTexts(layer, texts);
    }
    if (options.points) {
        const FigureLabel labels[] = {{t.A.x, t.A.y, -15, -15, QStringLiteral("A")},
                                      {t.B.x, t.B.y, 10, -15, QStringLiteral("B")},
                                      {t.C.x, t.C.y, 20, 5, ParallelApexLabel(t, options.coordinates)}};
        DrawFigureLabels(layer, labels);
    }
}

}  // namespace kv
