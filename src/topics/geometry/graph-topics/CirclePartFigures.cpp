/*
 * Paints the circle with its horizontal chord from shared state: the drags leave the radius and
 * chord height in globals, MeasureCirclePart turns them into measures, and the painter draws
 * everything from that one set. The order is outline, filled part, letters with the angle wedge,
 * result lines, point labels, so later items lie on top. Painting also writes SegmentAngle,
 * GeneralTriangleGamma and RightTriangleAngle, so a repaint changes state outside the canvas.
 */
#include "topics/geometry/graph-topics/CirclePartFigures.h"

#include <QString>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/formula/FormulaEngine.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/gfx/Canvas.h"
#include "topics/geometry/PlaneGeometryState.h"
#include "topics/geometry/graph-topics/CirclePartsMath.h"
#include "topics/graph-topic-frame/FigureTexts.h"

namespace kv {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

QString Number(long double v) { return FixedText(v, 12, 3); }

QString WithCoordinates(const char* name, long double x, long double y) {
    return QLatin1String(name) + QStringLiteral(" (") + Number(x) + QStringLiteral(" / ") + Number(y) + u')';
}

// A red point mark of radius 4 pixels in the pen as it stands.
void RedMark(Canvas& c, long double x, long double y) {
    const int px = FigurePixelX(x), py = FigurePixelY(y);
    c.Brush.SetColor(clRed);
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Ellipse(px + 4, py + 4, px - 4, py - 4);
    // The brush is left clear, not put back to its earlier state, so a caller that wants a fill
    // afterwards must set colour and style again.
    c.Brush.SetStyle(BrushStyle::Clear);
}

void Line(Canvas& c, long double x1, long double y1, long double x2, long double y2) {
    c.MoveTo(FigurePixelX(x1), FigurePixelY(y1));
    c.LineTo(FigurePixelX(x2), FigurePixelY(y2));
}

}  // namespace

bool IsCirclePartMode() { return GraphMode == kModeCircleSegment || GraphMode == kModeCircleSector; }

// Half the size plus the shift: a size of 8 and a shift of 1 give a radius of 5.
long double CirclePartRadius() { return FigureSizeA / 2 + FigureShiftB; }
long double CirclePartChordHeight() { return WorkVectorY; }

void PaintCirclePartFigure(Canvas& c, const AxisQuadrilateralOptions& o) {
    const bool sector = GraphMode == kModeCircleSector;
    const CirclePartMeasures m = MeasureCirclePart(CirclePartRadius(), CirclePartChordHeight());
    const long double r = m.r, yc = m.yc, w = m.w;
    // The points are counted from 1. The sector uses only p1, the segment both.
    const AxisPoint p1{PointX[1], PointY[1]}, p2{PointX[2], PointY[2]};

    c.Brush.SetStyle(BrushStyle::Clear);
    SetCanvasPen(c, clBlack, 0, 1);
    const int left = FigurePixelX(-r), top = FigurePixelY(r), right = FigurePixelX(r), bottom = FigurePixelY(-r);
    c.Ellipse(right, bottom, left, top);
    // Without fill the brush stays clear, and the shape below is drawn as an outline only.
    if (o.fill) {
        c.Brush.SetColor(clBlue);
        c.Brush.SetStyle(BrushStyle::Solid);
    }
    // From B counter-clockwise to A: the part above the chord.
    const int bx = FigurePixelX(w), ax = FigurePixelX(-w), cy = FigurePixelY(yc);
    // Pie closes the arc with the two radii, Chord with the straight line AB. The lines each shape
    // lacks are added in the text block: radii for the segment, the chord for the sector.
    if (sector) c.Pie(right, bottom, left, top, bx, cy, ax, cy);
    else c.Chord(right, bottom, left, top, bx, cy, ax, cy);
    c.Brush.SetStyle(BrushStyle::Clear);

    if (o.text) {
        // The measures hold alpha in degrees, while the wedge below needs radians for cos and sin.
        const long double alpha = m.alpha * kPi / 180;
        SegmentAngle = alpha;
        SetFigureBold(c, true);
        RedMark(c, w, yc);
        if (o.coordinates) c.TextOut(bx + 10, cy + 15, WithCoordinates("B", w, yc));
        else c.TextOut(bx + 10, cy, QStringLiteral("B"));
        RedMark(c, -w, yc);
        if (o.coordinates) c.TextOut(ax - 15, cy + 15, WithCoordinates("A", -w, yc));
        else c.TextOut(ax - 15, cy, QStringLiteral("A"));
        RedMark(c, 0, 0);
        c.TextOut(FigurePixelX(0) + 5, FigurePixelY(0), QStringLiteral("M"));
        // The h stands midway between chord and top: with r = 5 and yc = 3 at height 4. The r
        // likewise stands at the middle of the radius MA.
        c.TextOut(FigurePixelX(0) + 5, FigurePixelY((r + yc) / 2), QStringLiteral("h"));
        c.TextOut(FigurePixelX(0) - 20, cy + 5, QStringLiteral("c"));
        c.TextOut(FigurePixelX(-w / 2) - 20, FigurePixelY(yc / 2), QStringLiteral("r"));
        c.TextOut(FigurePixelX(p1.x) - 20, FigurePixelY(p1.y) - 15, QStringLiteral("a"));
        if (!sector) {
            c.Pen.Color = clBlack;
            Line(c, 0, 0, -w, yc);
            Line(c, 0, 0, w, yc);
        }
        // The wedge of the central angle, symmetric to the positive y axis.
        const long double from = (kPi - alpha) / 2, to = from + alpha;
        // With alpha at 90 degrees, from is pi/4 and to is 3 pi/4, so the wedge opens evenly about
        // pi/2.
        GeneralTriangleGamma = from;
        RightTriangleAngle = to;
        const long double mx = FigurePixelX(0), my = FigurePixelY(0);
        // The wedge has a radius of 2 axis units, 100 pixels at a scale of 0.02 units per pixel.
        // Separate radii for x and y let it follow axes of different scale; the sines are
        // subtracted because pixel rows count downwards.
        const long double rx = 2 / ViewScaleX, ry = 2 / ViewScaleY;
        c.Brush.SetColor(clGreen);
        c.Brush.SetStyle(BrushStyle::Solid);
        c.Pie(GuardedPixel(mx - rx), GuardedPixel(my - ry), GuardedPixel(mx + rx), GuardedPixel(my + ry),
              GuardedPixel(mx + rx * std::cos(from)), GuardedPixel(my - ry * std::sin(from)),
              GuardedPixel(mx + rx * std::cos(to)), GuardedPixel(my - ry * std::sin(to)));
        c.Brush.SetStyle(BrushStyle::Clear);
        if (sector) {
            c.Pen.Color = clBlack;
            Line(c, -w, yc, w, yc);
        }
        c.Font.Color = clBlack;
        // The Greek face sets this letter, the central angle, apart from the plain a of the arc
        // next to P1.
        const FigureText letter[] = {
            {FigurePixelX(0, 10), FigurePixelY(0, -25), QStringLiteral("a"), FigureFace::Greek}};
        DrawFigureTexts(c, letter);
    }

    // The result lines depend on the global switch, not on the options, so they can appear without
    // the letters. SegmentAngle then ends in degrees, replacing the radians stored above.
    if (GraphShowText) {
        DrawFigureTexts(c, sector ? CircleSectorResultTexts(m, p1) : CircleSegmentResultTexts(m, p1, p2));
        SegmentAngle = m.alpha;
    }

    if (o.points) {
        std::vector<FigureLabel> labels;
        if (sector) {
            labels.push_back({p1.x, p1.y, -3, -22, o.coordinates ? WithCoordinates("P", p1.x, p1.y) : QStringLiteral("P")});
        } else {
            labels.push_back({p1.x, p1.y, -3, -22, o.coordinates ? WithCoordinates("P1", p1.x, p1.y) : QStringLiteral("P1")});
            labels.push_back({p2.x, p2.y, -3, 8, o.coordinates ? WithCoordinates("P2", p2.x, p2.y) : QStringLiteral("P2")});
        }
        DrawFigureLabels(c, labels);
    }
}

}  // namespace kv
