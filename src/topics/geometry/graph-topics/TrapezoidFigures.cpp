/*
 * Draws the trapezoid and the parallelogram from the shared point and picker arrays. Each painter
 * first lays down the outline, then on request the inner lines, angle wedge and letters, then the
 * point labels, and finally measures the figure and lists the results. The order matters because a
 * filled outline would cover anything drawn before it. Canvas pen, brush and font carry over from
 * step to step, so helpers depend on what the caller has set. The last diagonal angle is kept per
 * figure between paints, and the wedge also writes the global SegmentAngle.
 */
#include "topics/geometry/graph-topics/TrapezoidFigures.h"

#include <QPoint>
#include <QString>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/formula/FormulaEngine.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Canvas.h"
#include "topics/geometry/PlaneGeometryState.h"
#include "topics/graph-topic-frame/FigureTexts.h"
#include "topics/geometry/graph-topics/TrapezoidFiguresMath.h"

namespace kv {

namespace {

// The diagonal angle of the last paint of each figure, kept where a flat
// figure cannot give one.
long double trapezoidBeta = 0, parallelogramBeta = 0;

QString Number(long double v) { return FixedText(v, 12, 3); }

// Takes world coordinates and draws in the pen as it stands, so the caller sets the colour first.
void Line(Canvas& c, AxisPoint p, AxisPoint q) {
    c.MoveTo(FigurePixelX(p.x), FigurePixelY(p.y));
    c.LineTo(FigurePixelX(q.x), FigurePixelY(q.y));
}

void Text(Canvas& c, int x, int y, const char* text) { c.TextOut(x, y, QLatin1String(text)); }

// The polygon through the pickers of the corners, blue when filled.
void Outline(Canvas& c, bool fill) {
    // The corners are the odd points: in an upright figure P1 is lower left, P3 upper left, P5
    // upper right and P7 lower right. When filled, the brush is left solid blue, so the painters
    // clear it before they write text.
    c.Brush.SetStyle(BrushStyle::Clear);
    SetCanvasPen(c, clBlack, 0, 1);
    if (fill) {
        c.Brush.SetColor(clBlue);
        c.Brush.SetStyle(BrushStyle::Solid);
    }
    const QPoint corners[] = {PointPickers[1], PointPickers[3], PointPickers[5], PointPickers[7]};
    c.Polygon(corners);
}

// The wedge of radius 2 world units at P1 from the x axis to the leg P1P3,
// outlined in the pen as it stands, and the alpha beside it.
void AngleWedge(Canvas& c, AxisPoint p1, AxisPoint p3, bool fill) {
    const long double alpha = LegAngle(p1, p3);
    // The shared SegmentAngle holds the lean of the leg from the vertical: 0 for an upright leg,
    // negative when P3 lies to the right of P1.
    SegmentAngle = alpha - std::numbers::pi_v<long double> / 2;
    const long double px = FigurePixelX(p1.x), py = FigurePixelY(p1.y);
    // The view scales are world units per pixel, so dividing turns the radius into pixels: at a
    // scale of 0.02, 2 / 0.02 = 100. Unequal scales make the wedge elliptical, in step with the
    // rest of the figure.
    const long double rx = 2 / ViewScaleX, ry = 2 / ViewScaleY;
    c.Brush.SetColor(fill ? clGreen : clBlue);
    c.Brush.SetStyle(BrushStyle::Solid);
    // The first four values are the bounding box, then come a point on the x axis and one on the
    // leg. Pixel rows grow downwards, hence the minus before the sine.
    c.Pie(GuardedPixel(px - rx), GuardedPixel(py - ry), GuardedPixel(px + rx), GuardedPixel(py + ry),
          GuardedPixel(px + rx), GuardedPixel(py), GuardedPixel(px + rx * std::cos(alpha)),
          GuardedPixel(py - ry * std::sin(alpha)));
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Font.Color = clBlack;
    const FigureText letter[] = {
        {FigurePixelX(p1.x, 15), FigurePixelY(p1.y, -28), QStringLiteral("a"), FigureFace::Greek}};
    DrawFigureTexts(c, letter);
    // Bold stays on and the font black for the caller, who sets the next letter's colour and ends
    // the bold type.
    SetFigureBold(c, true);
}

// The letters of the four sides, in black.
void SideLetters(Canvas& c, const AxisPoint (&p)[9]) {
    // The letters a and c follow the height of their sides, while b and d stay near the row of
    // world y = 0 and follow the points only in x.
    c.Font.Color = clBlack;
    Text(c, FigurePixelX((p[1].x + p[7].x) / 2, 10), FigurePixelY(p[1].y, 5), "a");
    Text(c, FigurePixelX((p[3].x + p[5].x) / 2, 10), FigurePixelY(p[3].y, -15), "c");
    Text(c, FigurePixelX((p[5].x + p[7].x) / 2, 15), FigurePixelY(0, -28), "b");
    Text(c, FigurePixelX((p[3].x + p[1].x) / 2, -20), FigurePixelY(0, -15), "d");
}

// "P1" .. at the pixels of `at`, with the coordinates of `values` on request.
void PointLabels(Canvas& c, const AxisPoint (&at)[9], const AxisPoint (&values)[9], bool coordinates) {
    std::vector<FigureLabel> labels;
    // PointCount may be below 8, and then the remaining points get no label. With coordinates the
    // labels of P4 and P8 stand 12 pixels higher than the others.
    for (int k = 1; k <= PointCount && k <= 8; ++k) {
        QString text = QStringLiteral("P") + IntToStr(k);
        int dy = -15;
        if (coordinates) {
            text += QStringLiteral(" (") + Number(values[k].x) + QStringLiteral(" / ") + Number(values[k].y) + u')';
            if (k == 4 || k == 8) dy = -27;
        }
        labels.push_back({at[k].x, at[k].y, 15, dy, text});
    }
    DrawFigureLabels(c, labels);
}

// Index 0 is left alone, so that p[k] is the point Pk throughout.
void Points(AxisPoint (&p)[9]) {
    for (int k = 1; k <= 8; ++k) p[k] = {PointX[k], PointY[k]};
}

}  // namespace

bool IsTrapezoidMode() { return GraphMode == kModeTrapezoid; }
bool IsParallelogramMode() { return GraphMode == kModeParallelogram; }

void PaintTrapezoidFigure(Canvas& c, const AxisQuadrilateralOptions& o) {
    AxisPoint p[9];
    Points(p);
    Outline(c, o.fill);
    if (o.text) {
        c.Brush.SetStyle(BrushStyle::Clear);
        // On the blue fill the coloured lines and letters change to black. The wedge below is
        // outlined in this pen too.
        c.Pen.Color = o.fill ? clBlack : clPurple;
        Line(c, p[2], p[6]);
        // The height drops from P3 to the level of P1, which may lie outside the lower side when
        // the leg leans outwards.
        Line(c, p[3], {p[3].x, p[1].y});
        c.Font.Color = clMaroon;
        SetFigureBold(c, true);
        AngleWedge(c, p[1], p[3], o.fill);
        c.Font.Color = o.fill ? clBlack : clPurple;
        Text(c, FigurePixelX(p[3].x, 5), FigurePixelY(0, -28), "h");
        c.Font.Color = o.fill ? clBlack : clGreen;
        Text(c, FigurePixelX((p[1].x + p[5].x) / 2, 20), FigurePixelY(0, -15), "e");
        Text(c, FigurePixelX((p[3].x + p[7].x) / 2, 5), FigurePixelY(0, -15), "f");
        SideLetters(c, p);
        c.Font.Color = o.fill ? clBlack : clMaroon;
        Text(c, FigurePixelX((p[2].x + p[6].x) / 2, -5), FigurePixelY(0, -15), "m");
        SetFigureBold(c, false);
        c.Font.Color = clBlack;
        c.Pen.Color = o.fill ? clBlack : clGreen;
        Line(c, p[1], p[5]);
        Line(c, p[3], p[7]);
        c.Pen.Color = clBlack;
    }
    // Repeated for the case without letters, where a filled outline has left the blue brush set.
    c.Brush.SetStyle(BrushStyle::Clear);
    if (o.points) PointLabels(c, p, p, o.coordinates);
    // Measured even when the result list is hidden, so that the remembered angle keeps up with the
    // figure.
    const CornerQuadrilateralMeasures m = MeasureTrapezoid(p, trapezoidBeta);
    trapezoidBeta = m.beta;
    if (GraphShowText) DrawFigureTexts(c, TrapezoidResultTexts(m));
}

void PaintParallelogramFigure(Canvas& c, const AxisQuadrilateralOptions& o) {
    // Here p holds the stored points, for the lines and letters, and q the positions read back
    // from the pickers. At a vertical scale of 0.02 and a top of 8, picker row 405 gives y = 8 -
    // (405 - 5) * 0.02 = 0.
    AxisPoint p[9], q[9];
    Points(p);
    // The measures and the listed coordinates come from the pickers.
    for (int k = 1; k <= 8; ++k)
        q[k] = {PointPickers[k].x() * ViewScaleX + ViewXMin, ViewYMax - (PointPickers[k].y() - 5) * ViewScaleY};
    Outline(c, o.fill);
    if (o.text) {
        c.Brush.SetStyle(BrushStyle::Clear);
        c.Font.Color = clMaroon;
        SetFigureBold(c, true);
        SetCanvasPen(c, clBlack, 0, 1);
        AngleWedge(c, p[1], p[3], o.fill);
        c.Pen.Color = o.fill ? clBlack : clGreen;
        Line(c, p[1], p[5]);
        Line(c, p[3], p[7]);
        Line(c, p[2], p[6]);
        c.Pen.Color = o.fill ? clBlack : clMaroon;
        Line(c, p[3], {p[3].x, p[1].y});
        c.Font.Color = o.fill ? clBlack : clMaroon;
        Text(c, FigurePixelX(p[3].x, 5), FigurePixelY(0, -28), "ha");
        c.Font.Color = o.fill ? clBlack : clGreen;
        Text(c, FigurePixelX((p[1].x + p[5].x) / 2, 20), FigurePixelY(0, -15), "e");
        Text(c, FigurePixelX((p[3].x + p[7].x) / 2, -20), FigurePixelY(0, -15), "f");
        SideLetters(c, p);
        SetFigureBold(c, false);
        c.Font.Color = clBlack;
    }
    SetCanvasPen(c, clBlack, 0, 1);
    c.Brush.SetStyle(BrushStyle::Clear);
    // The printed values are those of q in either case; only the place of the labels changes, to
    // the stored points when coordinates are shown.
    if (o.points) PointLabels(c, o.coordinates ? p : q, q, o.coordinates);
    const CornerQuadrilateralMeasures m = MeasureParallelogram(q, parallelogramBeta);
    parallelogramBeta = m.beta;
    if (GraphShowText) DrawFigureTexts(c, ParallelogramResultTexts(m));
}

}  // namespace kv
