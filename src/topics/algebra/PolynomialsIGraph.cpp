// The curves and the marks of "Polynomials I".
#include "topics/algebra/PolynomialsIGraph.h"

#include "core/settings/GraphStyles.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/painters/GraphMarks.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Canvas.h"
#include "topics/algebra/AlgebraGraphValues.h"

namespace kv {

// Evaluates a polynomial of order one to five, or its first or second derivative, from the shared
// PolyCoefficients, and draws the marks that go with its curves. The value routine sums the terms
// one by one and reads nothing from the window. The marks routine works from a PolynomialsIMarks
// filled beforehand and converts the typed range texts itself, at drawing time. It paints the
// range first, then the condition points, then the analysed points, so later marks lie over
// earlier ones.
long double PolynomialsIValue(int degree, int derivative, long double x, bool& defined) {
    defined = degree >= 1 && degree <= 5 && derivative >= 0 && derivative <= 2;
    if (!defined) return 0;
    long double sum = 0;
    for (int i = 0; i <= degree; ++i) {
        // Coefficients run from the highest power down: at degree 3, entry 0 belongs to x^3 and
        // entry 3 is the constant.
        const int power = degree - i;
        if (power < derivative) continue;
        long double factor = PolyCoefficients[i];
        // Repeated differentiation brings down one factor per step: x^3 differentiated twice gives
        // 3 * 2 = 6 times x^1.
        for (int k = 0; k < derivative; ++k) factor *= power - k;
        sum += factor * GeneralPower(x, power - derivative);
    }
    return sum;
}

void DrawPolynomialsIMarks(Canvas& canvas, const PolynomialsIMarks& marks, const MarkArea& area, int j) {
    using namespace kv::marks;
    const TColor saved = canvas.Pen.Color;
    canvas.Brush.SetStyle(BrushStyle::Clear);
    canvas.Pen.Color = clBlack;
    if (marks.MarkRange) {
        canvas.Pen.Style = PenStyle::Dash;
        VerticalLine(canvas, X(Number(marks.From)), GraphTopOffset, area.Height);
        VerticalLine(canvas, X(Number(marks.To)), GraphTopOffset, area.Height);
        canvas.Pen.Style = PenStyle::Solid;
    }
    canvas.Brush.SetStyle(BrushStyle::Solid);
    canvas.Brush.SetColor(clGreen);
    if (marks.BrushRange) {
        const int from = X(Number(marks.From)), to = X(Number(marks.To));
        canvas.Brush.SetStyle(BrushStyle::BDiagonal);
        const std::array<QPoint, 4> corners{QPoint(from, 5), QPoint(from, area.Height), QPoint(to, area.Height),
                                            QPoint(to, 5)};
        canvas.Polygon(corners);
    }
    if (marks.Conditions) {
        const TopicGraphStyle& style = GraphStyles[kPolynomialsIStyleRecord];
        int k = 0;
        for (int c = 0; c < 6; ++c) {
            const int kind = marks.Kinds[static_cast<std::size_t>(c)];
            // Rows beyond the degree and rows that fix a coefficient have no point. k counts the
            // drawn ones, so kinds 0, 3, 1 give P1 and P2 without a gap.
            if (marks.Degree < c || kind == 3) continue;
            ++k;
            canvas.Pen.Color = clBlack;
            // A slope or curvature condition is marked at the derivative's value, hence the colour
            // slot of its kind; a row with no kind checked is black.
            const TColor colour = kind >= 0 && kind <= 2 ? style.Colors[static_cast<std::size_t>(kind)] : clBlack;
            canvas.Brush.SetStyle(BrushStyle::Solid);
            canvas.Brush.SetColor(colour);
            const long double x = marks.X[static_cast<std::size_t>(c)], y = marks.Y[static_cast<std::size_t>(c)];
            const int cx = X(x), cy = Y(y);
            canvas.Ellipse(cx - 3, cy + 3, cx + 3, cy - 3);
            canvas.Brush.SetStyle(BrushStyle::Clear);
            BoldText(canvas, {cx, cy},
                     QStringLiteral("P") + IntToStr(k) + QStringLiteral(" (") + FloatToStrF(x, ffFixed, 12, 3) +
                         QStringLiteral(" / ") + FloatToStrF(y, ffFixed, 12, 3) + QStringLiteral(")"),
                     colour);
        }
    }
    if (marks.Points.Points) {
        DrawAnalysisPoints(canvas, marks.Points, area, j);
        canvas.Pen.Color = saved;
    }
}

}  // namespace kv
