// The marks of the algebra topics.
#include "topics/algebra/AlgebraGraphMarks.h"

#include <QPoint>

#include "graph2d/painters/GraphMarks.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/gfx/Canvas.h"

namespace kv {

using namespace marks;

void DrawEquationRootCircles(Canvas& canvas, const EquationRootMarks& marks) {
    const TColor saved = canvas.Pen.Color;
    canvas.Pen.Color = clBlue;
    for (qsizetype i = 0; i < marks.Roots.size(); ++i) {
        const QPoint anchor = SmallCircle(canvas, At(marks.Roots, i), 0);
        if (marks.Text) {
            canvas.Brush.SetStyle(BrushStyle::Clear);
            // A root without a row entry is still labelled: with 3 roots and 2 rows the third gets
            // just "X ".
            const QString row = i < marks.Rows.size() ? marks.Rows.at(i) : QString();
            BoldText(canvas, anchor, QStringLiteral("X ") + row, clBlue);
        }
    }
    canvas.Pen.Color = saved;
}

bool ShowsCramerSolution(const CramerMarks& marks) {
    // Only the first three letters of the caption decide, whatever their case: "Exactly one" gives
    // EXA. A reworded caption would therefore switch the mark off.
    return marks.Mark && marks.SolutionShown && UpperCase(Copy(marks.Solution, 1, 3)) == u"EXA";
}

void DrawCramerSolution(Canvas& canvas, const CramerMarks& marks) {
    const TColor saved = canvas.Pen.Color;
    canvas.Pen.Color = clPurple;
    // Pixel rows grow downwards, so the scaled Y is subtracted from the origin: with ViewScaleY
    // 0.5, Y = 10 lies 20 pixels above it before the 5 are added.
    const int cx = X(marks.X), cy = Pixel(ViewOriginY - marks.Y / ViewScaleY) + 5;
    canvas.Ellipse(cx - 3, cy + 3, cx + 4, cy - 4);
    canvas.Pen.Color = saved;
}

void DrawParabolaLineCircles(Canvas& canvas, const ParabolaLinePoints& points) {
    const TColor saved = canvas.Pen.Color;
    canvas.Brush.SetStyle(BrushStyle::Clear);
    if (points.MarkZeros) {
        canvas.Pen.Color = clGreen;
        for (qsizetype i = 0; i < points.ZerosX.size(); ++i) {
            const QPoint anchor = SmallCircle(canvas, At(points.ZerosX, i), 0);
            if (points.Labels) BoldText(canvas, anchor, QStringLiteral("Z"), clGreen);
        }
    }
    if (points.MarkIntersections) {
        canvas.Pen.Color = clRed;
        const qsizetype count = points.IntersectionX.size();
        for (qsizetype i = 0; i < count; ++i) {
            // The loop runs over the x list alone, so the y list must hold an entry at the same
            // index.
            const QPoint anchor = SmallCircle(canvas, At(points.IntersectionX, i), At(points.IntersectionY, i));
            canvas.Brush.SetStyle(BrushStyle::Clear);
            if (!points.Labels) continue;
            // The number is the place in the list plus 1, so it follows the list's order, not the
            // position in the graph.
            const QString label =
                count < 2 ? QStringLiteral("IP") : QStringLiteral("IP ") + IntToStr(static_cast<int>(i + 1));
            BoldText(canvas, anchor, label, clRed);
        }
    }
    canvas.Pen.Color = saved;
}

}  // namespace kv
