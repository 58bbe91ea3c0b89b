/*
 * Paints two triangle figures from the shared topic points, the lune's with the topic slider's
 * value as well. Both take their values from LuneSoddyMath, draw the filled shapes first and the
 * lines and texts over them. TriangleAngles has to run before the result rows are built, because
 * these read the shared angle variables.
 */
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
#include "topics/geometry/graph-topics/TriangleInSemicircleDrawing.h"

namespace kv {

namespace {

// The part of the circle about `centre` counter-clockwise on the screen from
// the direction of `from` to that of `to`, closed by its chord.
void HalfDisc(Canvas& c, WorldPoint centre, long double r, WorldPoint from, WorldPoint to) {
    const auto box = FigureCircleBox(centre, r);
    c.Chord(box[0], box[1], box[2], box[3], FigurePixelX(from.x), FigurePixelY(from.y), FigurePixelX(to.x),
            FigurePixelY(to.y));
}

}  // namespace

void PaintLuneFigure(Canvas& c, const TheoremFigureOptions& view) {
    // Only the x of topic point 1 goes in; the corner C and the sides follow from it and the
    // slider value.
    const RightTriangleValues v = RightTriangleInSemicircle(TopicSliderValue, PointX[1]);
    const LuneValues lune = LuneOfHippocrates(v);
    const WorldPoint M{0, 0};
    FigureLine(c, M, lune.N1);
    FigureLine(c, M, lune.N2);
    // The half discs over the legs, outside the triangle; the semicircle over
    // AB in white covers what of them lies inside it, so the two lunes stay.
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(clYellow);
    // The order of the two directions picks the outer half. A lies left of C, so counter-clockwise
    // from C to A runs over the top of the leg; from B to C it runs up the right side. Swapped,
    // the arc would bulge into the triangle.
    HalfDisc(c, lune.N1, lune.ra, v.C, v.A);
    HalfDisc(c, lune.N2, lune.rb, v.B, v.C);
    c.Brush.SetColor(clWhite);
    HalfDisc(c, M, v.R, v.B, v.A);
    c.Brush.SetColor(clBlue);
    // Has to follow the white semicircle, which would otherwise paint over the triangle.
    const QPoint triangle[] = {FigurePixel(v.A), FigurePixel(v.C), FigurePixel(v.B)};
    c.Polygon(triangle);
    FigureLine(c, v.F, v.C);
    FigurePointMark(c, v.C, clRed);
    FigurePointMark(c, v.A, clRed);
    FigurePointMark(c, v.B, clRed);
    c.Brush.SetStyle(BrushStyle::Clear);
    // The corners go in as A, C, B, so the second angle variable belongs to C and the third to B.
    // The row call below therefore hands over GeneralTriangleGamma as beta and RightTriangleAngle
    // as gamma; a change of order here needs the same change there.
    TriangleAngles(v.A, v.C, v.B);
    if (GraphShowText)
        FigureResultRows(c, 20, LuneResultRows(v, lune, SegmentAngle, GeneralTriangleGamma, RightTriangleAngle));
    TriangleInSemicircleLabels(c, v, view, -10, 10);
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
        const auto box = FigureCircleBox(s.P[i], s.r[i]);
        c.Ellipse(box[0], box[1], box[2], box[3]);
    }
    // The triangle is drawn as an open path that returns to its first corner, after the circles,
    // so that their fills do not hide its sides.
    c.Brush.SetStyle(BrushStyle::Clear);
    c.MoveTo(FigurePixelX(s.P[0].x), FigurePixelY(s.P[0].y));
    c.LineTo(FigurePixelX(s.P[1].x), FigurePixelY(s.P[1].y));
    c.LineTo(FigurePixelX(s.P[2].x), FigurePixelY(s.P[2].y));
    c.LineTo(FigurePixelX(s.P[0].x), FigurePixelY(s.P[0].y));
    // Corners in the order P1, P2, P3, so here the angle variables go to the rows in their plain
    // order, unlike in the lune.
    TriangleAngles(s.P[0], s.P[1], s.P[2]);
    if (GraphShowText)
        FigureResultRows(c, 20, SoddyResultRows(s, SegmentAngle, RightTriangleAngle, GeneralTriangleGamma));
    if (!view.points) return;
    c.Font.Color = clBlack;
    // Topic points count from 1. The limit keeps the loop inside the point arrays if PointCount is
    // larger, and the labels follow PointCount, not the three corners.
    const int count = std::min<int>(PointCount, kTopicPointCount);
    for (int i = 1; i <= count; ++i) {
        QString label = QStringLiteral("P") + IntToStr(i);
        if (view.coordinates) label += QStringLiteral(" (") + ResultCoordinates(PointX[i], PointY[i]) + u')';
        FigurePointText(c, {PointX[i], PointY[i]}, 15, -5, label);
    }
}

}  // namespace kv
