/*
 * Draws the regular polygon about topic point 1 with its circle, labels the points and lists the
 * measures. The work runs in three stages: the shape, then the optional labels, then the text
 * lines that PolygonFigureMath computes and formats. Options come in as a struct, while the
 * centre, the view scaling and the text switch are read from shared graph state, so these must be
 * current before painting.
 */
#include "topics/geometry/graph-topics/PolygonFigure.h"

#include <QString>

#include "core/formula/FormulaEngine.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/gfx/Canvas.h"
#include "topics/geometry/graph-topics/PolygonFigureMath.h"
#include "topics/geometry/graph-topics/RegularPolygonDrawing.h"

namespace kv {

namespace {

// The offset is in pixels and is added after scaling, so a label keeps its distance from the point
// at every zoom.
int PixelX(long double x, long double dx = 0) { return GuardedPixel(x / ViewScaleX + ViewOriginX + dx); }
// Pixel rows grow downwards, hence the subtraction; a negative dy moves the text up.
int PixelY(long double y, long double dy = 0) { return GuardedPixel(ViewOriginY - y / ViewScaleY + GraphTopOffset + dy); }

QString Number(long double v) { return FixedText(v, 12, 3); }

// Leaves the brush clear and the bold flag off, whatever the two were before the call.
void Bold(Canvas& c, int x, int y, const QString& text) {
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Font.Style = static_cast<FontStyles>(c.Font.Style | fsBold);
    c.TextOut(x, y, text);
    c.Font.Style = static_cast<FontStyles>(c.Font.Style & ~fsBold);
}

}  // namespace

bool IsPolygonMode() { return GraphMode == kModePolygons; }

void PaintPolygonFigure(Canvas& canvas, const PolygonFigureOptions& o) {
    canvas.Brush.SetStyle(BrushStyle::Clear);
    SetCanvasPen(canvas, clBlack, 0, 1);
    const long double cx = PointX[1], cy = PointY[1];
    // The circle of the given radius is the incircle of the external polygon
    // and the circumcircle of the internal one.
    DrawRegularPolygon(canvas, o.fill, o.insideCircle && o.circle, static_cast<double>(cx), static_cast<double>(-cy),
                       !o.insideCircle && o.circle, o.insideCircle, o.edges, o.radius);

    // The topic arrays count from 1. The switch sits in the loop condition, so with it off the
    // body never runs.
    for (int i = 1; o.centre && i <= PointCount && i <= kTopicPointCount; ++i) {
        const int x = PixelX(PointX[i], 15), y = PixelY(PointY[i], -5);
        if (o.coordinates)
            Bold(canvas, x, y, QStringLiteral("C (") + Number(PointX[i]) + QStringLiteral(" / ") + Number(PointY[i]) + u')');
        else
            Bold(canvas, x, y, QStringLiteral("C"));
    }
    if (!GraphShowText) return;
    const RegularPolygonMeasures measures = MeasureRegularPolygon(o.edges, o.radius, o.insideCircle);
    for (const ResultLine& line : RegularPolygonResultLines(measures, cx, cy)) Bold(canvas, 20, line.y, line.text);
}

}  // namespace kv
