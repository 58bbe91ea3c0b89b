/*
 * Paints the figure from an already computed VertexConic: text rows first, then, if the conic is
 * defined, foci, focal lines and curve, and the labels last in one batch. Curve and foci come from
 * the conic passed in, while focal lines and point labels read the shared PointX and PointY
 * arrays, so both must describe the same dragged position or the lines miss the curve.
 */
#include "topics/conics/VertexConicFigure.h"

#include <cmath>
#include <vector>

#include "graph2d/state/TopicPoints.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Canvas.h"
#include "topics/graph-topic-frame/FigureTexts.h"

namespace kv {

namespace {

constexpr long double kPi = 3.141592653589793238L;

// The brush goes back to Clear so that shapes drawn after the red disc stay unfilled.
void Mark(Canvas& c, ConicPoint p) {
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(clRed);
    const int x = FigurePixelX(p.X), y = FigurePixelY(p.Y);
    c.Ellipse(x + 4, y + 4, x - 4, y - 4);
    c.Brush.SetStyle(BrushStyle::Clear);
}

void Segment(Canvas& c, long double x1, long double y1, long double x2, long double y2) {
    c.MoveTo(FigurePixelX(x1), FigurePixelY(y1));
    c.LineTo(FigurePixelX(x2), FigurePixelY(y2));
}

// The ellipse as 300 chords of its parameter from -pi to pi.
void Ellipse(Canvas& c, const VertexConic& v) {
    // 300 steps of pi / 150 make the full turn of 2 pi. The signed half axes need no fabs: a
    // negative one only mirrors the path, and the ellipse is symmetric.
    const long double step = kPi / 150;
    for (int i = 0; i < 300; ++i) {
        const long double t = -kPi + i * step, u = t + step;
        Segment(c, v.A * std::cos(t), v.B * std::sin(t), v.A * std::cos(u), v.B * std::sin(u));
    }
}

}  // namespace

void PaintVertexConic(Canvas& c, const VertexConic& v, const VertexConicSwitches& switches, int pointCount) {
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Pen.Width = 1;
    c.Pen.Color = clBlack;
    c.Font.Color = clBlack;
    if (switches.Texts) {
        std::vector<FigureText> rows;
        int y = 20;
        for (const QString& text : VertexConicRows(v)) {
            rows.push_back({20, y, text});
            y += 20;
        }
        DrawFigureTexts(c, rows);
    }
    if (v.Defined) {
        Mark(c, v.F2);
        Mark(c, v.F1);
        for (int k : {2, 1})
            for (const ConicPoint& f : {v.F1, v.F2}) Segment(c, f.X, f.Y, PointX[k], PointY[k]);
        Ellipse(c, v);
    }
    std::vector<FigureLabel> labels;
    // Topic points count from 1; the second bound caps the labels at kTopicPointCount however
    // large pointCount is.
    if (switches.PointLabels)
        for (int k = 1; k <= pointCount && k <= kTopicPointCount; ++k) {
            QString text = QStringLiteral("P") + IntToStr(k);
            if (switches.Coordinates) text += u'(' + VertexCoordinateText(PointX[k], PointY[k]) + u')';
            labels.push_back({PointX[k], PointY[k], 15, -5, text});
        }
    if (switches.FocusLabels) {
        labels.push_back({v.F1.X, v.F1.Y, 15, 10, QStringLiteral("F1 (") + VertexCoordinateText(v.F1.X, v.F1.Y) + u')'});
        labels.push_back({v.F2.X, v.F2.Y, 15, 10, QStringLiteral("F2 (") + VertexCoordinateText(v.F2.X, v.F2.Y) + u')'});
    }
    DrawFigureLabels(c, labels);
    c.Brush.SetStyle(BrushStyle::Clear);
}

}  // namespace kv
