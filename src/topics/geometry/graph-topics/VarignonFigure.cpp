/*
 * Paints the dragged quadrilateral and the parallelogram of its midpoints from the shared topic
 * points. Each paint derives the midpoints anew, draws both outlines, then the marks and labels,
 * and last the measured values. The measures persist between paints and are also passed on through
 * shared geometry variables.
 */
#include "topics/geometry/graph-topics/VarignonFigure.h"

#include <QPoint>
#include <QString>
#include <vector>

#include "core/formula/FormulaEngine.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Canvas.h"
#include "topics/geometry/PlaneGeometryState.h"
#include "topics/graph-topic-frame/FigureTexts.h"
#include "topics/geometry/graph-topics/VarignonMath.h"

namespace kv {

namespace {

// The angles and areas of the last paint: a figure whose angle or area
// cannot be formed keeps what was shown before.
VarignonAngles quadrilateralValues, parallelogramValues;

QString Number(long double v) { return FixedText(v, 12, 3); }

// Corners are 1-based and slot 0 is ignored. The brush stays as set here, so later drawing has to
// choose its own.
void FourCorners(Canvas& c, const AxisPoint (&p)[5], TColor fill, bool filled) {
    if (filled) {
        c.Brush.SetColor(fill);
        c.Brush.SetStyle(BrushStyle::Solid);
    } else {
        c.Brush.SetStyle(BrushStyle::Clear);
    }
    const QPoint corners[] = {{FigurePixelX(p[1].x), FigurePixelY(p[1].y)},
                              {FigurePixelX(p[2].x), FigurePixelY(p[2].y)},
                              {FigurePixelX(p[3].x), FigurePixelY(p[3].y)},
                              {FigurePixelX(p[4].x), FigurePixelY(p[4].y)}};
    c.Polygon(corners);
}

}  // namespace

bool IsVarignonMode() { return GraphMode == kModeVarignonParallelogram; }

void PaintVarignonFigure(Canvas& c, const VarignonFigureOptions& o) {
    AxisPoint p[5], m[5];
    for (int k = 1; k <= 4; ++k) p[k] = {PointX[k], PointY[k]};
    VarignonMidpoints(p, m);
    c.Pen.Width = 1;
    // The quadrilateral goes first, because its fill would otherwise cover the parallelogram lying
    // inside it.
    FourCorners(c, p, clGreen, o.fillQuadrilateral);
    FourCorners(c, m, clBlue, o.fillParallelogram);

    SetFigureBold(c, true);
    for (int k = 1; k <= 4; ++k) {
        const int x = FigurePixelX(m[k].x), y = FigurePixelY(m[k].y);
        // The brush alternates within each pass: solid yellow for the disc, then clear so that the
        // label gets no filled background.
        c.Brush.SetColor(clYellow);
        c.Brush.SetStyle(BrushStyle::Solid);
        if (o.midpointMarks) c.Ellipse(x + 4, y + 4, x - 4, y - 4);
        c.Brush.SetStyle(BrushStyle::Clear);
        if (o.midpointLabels) c.TextOut(x, y, QStringLiteral("MP") + IntToStr(k));
    }
    c.Brush.SetStyle(BrushStyle::Clear);
    SetFigureBold(c, false);

    if (o.cornerLabels) {
        std::vector<FigureLabel> labels;
        // Labels stop at PointCount, while the outline above uses all four slots: with a
        // PointCount of 2 only P1 and P2 are named.
        for (int k = 1; k <= PointCount && k <= 4; ++k) {
            QString text = QStringLiteral("P") + IntToStr(k);
            if (o.coordinates)
                text += QStringLiteral(" (") + Number(p[k].x) + QStringLiteral(" / ") + Number(p[k].y) + u')';
            labels.push_back({p[k].x, p[k].y, 15, -5, text});
        }
        DrawFigureLabels(c, labels);
    }

    // Measuring happens only while texts are shown, so a kept value dates from the last paint that
    // showed them.
    if (GraphShowText) {
        MeasureVarignonFigure(p, quadrilateralValues);
        MeasureVarignonFigure(m, parallelogramValues);
        // Despite their names, these shared variables receive the parallelogram's angles at its
        // corners 1 to 3, in degrees.
        SegmentAngle = parallelogramValues.angle[1];
        RightTriangleAngle = parallelogramValues.angle[2];
        GeneralTriangleGamma = parallelogramValues.angle[3];
        DrawFigureTexts(c, VarignonResultTexts(p, quadrilateralValues, m, parallelogramValues));
    }
}

}  // namespace kv
