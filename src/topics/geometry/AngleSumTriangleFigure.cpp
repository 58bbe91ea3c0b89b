/*
 * Reads two angle texts, computes the triangle from them and draws its segments; the steps that
 * throw on bad angles come before the first pen or canvas call.
 */
#include "topics/geometry/AngleSumTriangleFigure.h"

#include "core/forms/NumberFieldText.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "topics/geometry/CircleAnglesMath.h"

namespace kv {

namespace {

constexpr std::size_t kStyleRecord = 20;

}  // namespace

void PaintAngleSumTriangle(FigureCanvas& canvas, const AngleSumTriangleGraph& graph) {
    const long double alpha = StrToFloat(StripBlanks(graph.Alpha));
    const long double beta = StrToFloat(StripBlanks(graph.Beta));
    // Stored before the triangle is computed, so beta is kept even when alpha = 0 makes the next
    // line throw.
    FigureAngleBeta = static_cast<double>(beta);
    const AngleSumTriangle triangle = AngleSumTriangleOf(alpha, beta);
    const TopicGraphStyle& style = GraphStyles[kStyleRecord];
    SetCanvasPen(canvas.Curves(), style.Colors[0], style.Styles[0], style.Bold[0] ? 2 : 1);
    // World to unrounded pixels; the canvas rounds and guards them.
    const auto px = [](long double x) { return x / ViewScaleX + ViewOriginX; };
    // Pixel rows grow downwards, hence the subtraction: with ViewScaleY = 0.02, y = 1 lies 50
    // pixels above y = 0.
    const auto py = [](long double y) { return ViewOriginY - y / ViewScaleY + GraphTopOffset; };
    for (const AngleSumSegment& s : triangle.Segments) {
        canvas.MoveTo(px(s.from.x), py(s.from.y));
        canvas.LineTo(px(s.to.x), py(s.to.y));
    }
    canvas.EndPaintBoxCanvases();
}

}  // namespace kv
