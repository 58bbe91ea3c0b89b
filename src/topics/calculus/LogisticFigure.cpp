/*
 * Draws two pictures of the logistic iteration: a cobweb over its curve, and the iterates joined
 * as a line over their index. Both take the numbers from the maths functions, convert them to
 * pixels and add texts while the graph's text block is on. Both end with the thin black pen, so
 * colours used on the way do not carry over.
 */
#include "topics/calculus/LogisticFigure.h"

#include "core/formula/FormulaEngine.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/PainterState.h"
#include "graph2d/state/TopicPoints.h"
#include "platform/gfx/Canvas.h"
#include "topics/graph-topic-frame/FigureTexts.h"
#include "topics/calculus/LogisticMath.h"
#include "topics/graph-topic-frame/ColumnSampledCurve.h"

namespace kv {

namespace {

void WorldLine(Canvas& c, long double x1, long double y1, long double x2, long double y2) {
    c.MoveTo(FigurePixelX(x1), FigurePixelY(y1));
    c.LineTo(FigurePixelX(x2), FigurePixelY(y2));
}

void RedMark(Canvas& c, long double x, long double y) {
    const int px = FigurePixelX(x), py = FigurePixelY(y);
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(clRed);
    c.Ellipse(px + 4, py + 4, px - 4, py - 4);
    // The brush is cleared again so that later shapes and texts are not filled red.
    c.Brush.SetStyle(BrushStyle::Clear);
}

void BlackThinPen(Canvas& c) {
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
}

}  // namespace

void PaintLogisticCobweb(Canvas& c, const LogisticCobwebSettings& s) {
    BlackThinPen(c);
    c.Brush.SetStyle(BrushStyle::Clear);
    WorldLine(c, 0, 0, 5, 20);
    c.Pen.Color = clBlue;
    for (const WorldSegment& w : LogisticCobweb(s.p, s.steps)) WorldLine(c, w.x1, w.y1, w.x2, w.y2);
    c.Pen.Color = clBlack;
    // The curve in the figure's own step of three columns.
    const double step = PlotStep;
    // PlotStep is shared with other painters, so the value found is saved before and put back once
    // the curve is drawn.
    PlotStep = 3;
    DrawColumnSampledCurve(c, [p = s.p](long double x) { return LogisticCurve(p, x); });
    PlotStep = step;
    RedMark(c, 0, 0);
    RedMark(c, 1, 0);
    const FigureText ends[] = {{FigurePixelX(0, -15), FigurePixelY(0, -12), QStringLiteral("A")},
                               {FigurePixelX(1, 10), FigurePixelY(0, -12), QStringLiteral("B")}};
    DrawFigureTexts(c, ends);
    if (GraphShowText) DrawFigureTexts(c, LogisticCobwebTexts(s.steps, s.p));
    if (s.markPoint) {
        std::vector<FigureLabel> labels;
        // The points are counted from 1, and the second limit keeps the index within the topic's
        // points even if PointCount is larger.
        for (int k = 1; k <= PointCount && k <= kTopicPointCount; ++k) {
            const long double x = PointX[static_cast<std::size_t>(k)], y = PointY[static_cast<std::size_t>(k)];
            labels.push_back({x, y, 15, -15,
                              QStringLiteral("P (") + FixedText(x, 12, 3) + QStringLiteral(" / ") +
                                  FixedText(y, 12, 3) + u')'});
        }
        DrawFigureLabels(c, labels);
    }
    BlackThinPen(c);
}

void PaintLogisticSequence(Canvas& c, const LogisticSequenceSettings& s) {
    // Both settings come in hundredths: a position of 250 gives p = 2.5, a start of 20 gives x0 =
    // 0.2.
    const long double p = s.position / 100.0L, x0 = s.start / 100.0L;
    c.Brush.SetStyle(BrushStyle::Clear);
    BlackThinPen(c);
    const std::array<long double, 200> table = LogisticIterates(p, x0);
    c.MoveTo(FigurePixelX(0), FigurePixelY(x0));
    // The line starts at x0 for n = 0, so the loop begins with entry 1 and ends with 199, the last
    // of the 200 entries.
    for (int n = 1; n <= 199; ++n) c.LineTo(FigurePixelX(n), FigurePixelY(table[static_cast<std::size_t>(n)]));
    if (GraphShowText) DrawFigureTexts(c, LogisticSequenceTexts(p, x0));
    BlackThinPen(c);
}

}  // namespace kv
