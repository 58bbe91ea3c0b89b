// The marks of the calculus topics.
#include "topics/calculus/CalculusGraphMarks.h"

#include <QPoint>
#include <cmath>

#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/painters/GraphMarks.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/gfx/Canvas.h"

namespace kv {

using namespace marks;

namespace {

constexpr int kDerivativesStyle = 5;   // the style record of "Differentiation"

}  // namespace

// marks.Mark is not tested here, so the caller decides whether the ranges are drawn at all.
void DrawPiecewiseRanges(Canvas& canvas, const PiecewiseMarks& marks, const MarkArea& area) {
    const TColor saved = canvas.Pen.Color;
    DashedBlackPen(canvas);
    for (int r = 0; r < 5; ++r) {
        // A piece without a formula is passed over before its bounds are read, so blank bounds of
        // an unused piece never reach Number.
        if (Trim(marks.Formulas[r]).isEmpty()) continue;
        VerticalLine(canvas, X(Number(marks.Left[r])), 5, area.Height);
        VerticalLine(canvas, X(Number(marks.Right[r])), 5, area.Height);
    }
    canvas.Pen.Style = PenStyle::Solid;
    canvas.Pen.Color = saved;
}

// The two marks are independent of each other, and PositionText is converted only inside a
// requested mark, so it may be blank while both are off.
void DrawTangentPosition(Canvas& canvas, const TangentMarks& marks, const MarkArea& area) {
    const TColor saved = canvas.Pen.Color;
    if (marks.MarkPosition) {
        DashedBlackPen(canvas);
        VerticalLine(canvas, X(Number(marks.PositionText)), 5, area.Height);
        // The pen goes back to solid at once, since the circle of the second mark is drawn with
        // the same pen and would otherwise be dashed.
        canvas.Pen.Style = PenStyle::Solid;
        canvas.Pen.Color = saved;
    }
    if (marks.MarkPoint) {
        canvas.Pen.Color = clRed;
        canvas.Brush.SetStyle(BrushStyle::Clear);
        const long double x0 = Number(marks.PositionText);
        // EvaluationError is shared state that is read after the evaluation. An error left by an
        // earlier formula would hide the point if it were not cleared here.
        EvaluationError = 0;
        const long double y0 = EvaluateFormula(Trim(marks.Formula), 0, x0);
        if (!EvaluationError) {
            const QPoint anchor = SmallCircle(canvas, x0, y0);
            const int cx = anchor.x() + 3, cy = anchor.y() - 3;
            // The offsets add up to 8 pixels right of and 8 above the anchor: an anchor at (100,
            // 200) puts the "T" at (108, 192).
            BoldText(canvas, {cx + 5, cy - 5}, QStringLiteral("T"), clRed);
        }
        canvas.Pen.Color = saved;
    }
}

// Runs over the methods, not over the two boxes, so a method chosen in both boxes is drawn only
// once. Method m owns the lists 2m (x) and 2m + 1 (y), for example 6 and 7 for m = 3; both have to
// be filled in step, because the length of the x list drives the loop.
void DrawZeroSearchPoints(Canvas& canvas, const ZeroSearchMarks& marks) {
    static constexpr TColor kMethodColours[5] = {clPurple, clBlue, clRed, clGreen, clBlack};
    const TColor saved = canvas.Pen.Color;
    canvas.Brush.SetStyle(BrushStyle::Clear);
    canvas.Font.Style = static_cast<FontStyles>(canvas.Font.Style | fsBold);
    for (int m = 0; m < 5; ++m) {
        const bool left = marks.LeftMethod == m, right = marks.RightMethod == m;
        // One box that both selects the method and shows its points is enough to draw it.
        if (!((left && marks.ShowLeft) || (right && marks.ShowRight))) continue;
        const QStringList& xs = marks.Lists[2 * m];
        const QStringList& ys = marks.Lists[2 * m + 1];
        canvas.Pen.Color = kMethodColours[m];
        for (qsizetype i = 0; i < xs.size(); ++i) {
            canvas.Font.Color = kMethodColours[m];
            const int cx = X(At(xs, i)), cy = Y(At(ys, i));
            canvas.Ellipse(cx - 3, cy + 3, cx + 3, cy - 3);
            bool label = false;
            // With the same method in both boxes only the first part of the list is numbered: 10
            // points give i < 4, so the numbers 1 to 4 appear, and fewer than 4 points give none.
            // The size is signed, so the subtraction cannot wrap round.
            if (left && right) label = (marks.TextLeft || marks.TextRight) && i < xs.size() / 2 - 1;
            else label = (marks.TextLeft && left) || (marks.TextRight && right);
            if (label) canvas.TextOut(cx - 3, cy + 3, IntToStr(static_cast<int>(i + 1)));
            // Black is put back after each point, which is why the method's colour is set anew at
            // the top of the loop body.
            canvas.Font.Color = clBlack;
        }
    }
    canvas.Font.Style = static_cast<FontStyles>(canvas.Font.Style & ~fsBold);
    canvas.Pen.Color = saved;
}

void DrawEquationResults(Canvas& canvas, const EquationMarks& marks) {
    const TColor saved = canvas.Pen.Color;
    canvas.Pen.Color = clRed;
    canvas.Brush.SetStyle(BrushStyle::Clear);   // hollow, whatever brush a hatched range left
    for (qsizetype i = 0; i < marks.X.size(); ++i) {
        const long double x = At(marks.X, i), y = At(marks.Y, i);
        // Far results are skipped before they are turned into pixels. The number comes from the
        // place in the list, so a skipped second result leaves "S 1" followed by "S 3".
        if (std::fabs(x) >= 10000 || std::fabs(y) >= 10000) continue;
        const QPoint anchor = SmallCircle(canvas, x, y);
        if (marks.Number) {
            canvas.Brush.SetStyle(BrushStyle::Clear);
            BoldText(canvas, anchor, QStringLiteral("S ") + IntToStr(static_cast<int>(i + 1)), clRed);
        }
    }
    canvas.Pen.Color = saved;
}

// Comparing rounded texts gives the tolerance: with 3 digits 1.2341 and 1.2344 both read 1.234 and
// coincide, while with 4 digits they differ. The zeros are converted to numbers and formatted
// again, so the decimals they carry in the list do not matter. Without zeros the result is false.
bool CoincidesWithZero(const AnalysisPoints& points, long double x, long double y, int digits) {
    const QString xt = FloatToStrF(x, ffFixed, 10, digits), yt = FloatToStrF(y, ffFixed, 10, digits);
    for (qsizetype k = 0; k < points.ZerosX.size(); ++k)
        if (FloatToStrF(At(points.ZerosX, k), ffFixed, 10, digits) == xt &&
            FloatToStrF(At(points.ZerosY, k), ffFixed, 10, digits) == yt)
            return true;
    return false;
}

namespace {

// Labels without circles at the points of one list.
void PointLabels(Canvas& canvas, const AnalysisPoints& points, const QStringList& xs, const QStringList& ys,
                 const QString& onZero, const QString& plain, int digits) {
    for (qsizetype i = 0; i < xs.size(); ++i) {
        const long double x = At(xs, i), y = At(ys, i);
        const QPoint anchor(X(x) + 1 - 3, Y(y) + 3);
        BoldText(canvas, anchor, CoincidesWithZero(points, x, y, digits) ? onZero : plain, clBlue);
    }
}

}  // namespace

// Points switches off everything, the pole lines included, even when Poles is set.
void DrawAnalysisPoints(Canvas& canvas, const AnalysisPoints& points, const MarkArea& area, int j) {
    if (!points.Points) return;
    const TColor saved = canvas.Pen.Color;
    canvas.Brush.SetStyle(BrushStyle::Clear);
    canvas.Pen.Color = clBlue;
    for (qsizetype i = 0; i < points.ZerosX.size(); ++i) {
        const long double x = At(points.ZerosX, i), y = At(points.ZerosY, i);
        if (std::fabs(x) >= 10000 || std::fabs(y) >= 10000) continue;
        const QPoint anchor = SmallCircle(canvas, x, y);
        if (points.Labels) BoldText(canvas, anchor, QStringLiteral("Z"), clBlue);
    }
    // Extrema get their texts from the Maxima and Minima lists but their circles from the separate
    // Extrema lists below. The circles therefore appear with Labels off too.
    if (points.Labels) {
        PointLabels(canvas, points, points.MaximaX, points.MaximaY, points.MaxZeroLabel, QStringLiteral("Max"), 4);
        PointLabels(canvas, points, points.MinimaX, points.MinimaY, QStringLiteral("Z/Min"), QStringLiteral("Min"), 4);
    }
    for (qsizetype i = 0; i < points.ExtremaX.size(); ++i)
        SmallCircle(canvas, At(points.ExtremaX, i), At(points.ExtremaY, i));
    for (qsizetype i = 0; i < points.InflectionX.size(); ++i) {
        const long double x = At(points.InflectionX, i), y = At(points.InflectionY, i);
        const QPoint anchor = SmallCircle(canvas, x, y);
        // Inflection points are matched to zeros with 3 decimals, one fewer than the extrema
        // above, so they count as coinciding a little sooner.
        if (points.Labels)
            BoldText(canvas, anchor, CoincidesWithZero(points, x, y, 3) ? QStringLiteral("Z/IP") : QStringLiteral("IP"), clBlue);
    }
    // Pole lines do not belong to a single curve; the test on j draws them once when this is
    // called for several curves.
    if (points.Poles && j == 0) {
        const TopicGraphStyle& style = GraphStyles[kDerivativesStyle];
        canvas.Pen.Color = style.Colors[4];
        // A stored style above 3 falls back to 0 before the cast, so 2 stays 2 and 4 becomes 0.
        canvas.Pen.Style = static_cast<PenStyle>(style.Styles[4] <= 3 ? style.Styles[4] : 0);
        canvas.Pen.Width = style.Bold[4] ? 2 : 1;
        for (qsizetype i = 0; i < points.PolesX.size(); ++i) VerticalLine(canvas, X(At(points.PolesX, i)), 5, area.Height);
        canvas.Pen.Style = PenStyle::Solid;
    }
    canvas.Pen.Color = saved;
}

}  // namespace kv
