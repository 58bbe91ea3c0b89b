// Result marks, marker lines and analysis points of the function graph.
#include "graph2d/painters/GraphMarks.h"

#include <QPoint>
#include <algorithm>
#include <cmath>

#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/state/FunctionMarkers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"
#include "platform/base/Strings.h"
#include "platform/gfx/Canvas.h"

namespace kv {

namespace {

constexpr int kDerivativesStyle = 5;   // the style record of "Differentiation"

int Pixel(long double v) {
    if (!(v < 32767)) return v != v ? -32767 : 32767;
    if (!(v > -32767)) return -32767;
    return static_cast<int>(Round(v));
}

// World to pixel on the curve canvas.
int X(long double x) {
    return Pixel(x / ViewScaleX + ViewOriginX);
}
int Y(long double y) {
    return Pixel(ViewOriginY - y / ViewScaleY) + GraphTopOffset;
}

long double Number(const QString& text) {
    return StrToFloat(Trim(text));
}

long double At(const QStringList& list, qsizetype i) {
    if (i < 0 || i >= list.size()) throw ConvertError(QStringLiteral("List index out of bounds"));
    return StrToFloat(list.at(i));
}

void VerticalLine(Canvas& canvas, int x, int fromRow, int toRow) {
    canvas.MoveTo(x, fromRow);
    canvas.LineTo(x, toRow);
}

// Small circle of a point: its label anchor is (cx - 3, cy + 3).
QPoint SmallCircle(Canvas& canvas, long double x, long double y) {
    const int cx = X(x) + 1, cy = Y(y);
    canvas.Ellipse(cx - 3, cy + 3, cx + 2, cy - 2);
    return {cx - 3, cy + 3};
}

void BoldText(Canvas& canvas, QPoint at, const QString& text, TColor colour) {
    canvas.Font.Color = colour;
    canvas.Font.Style = static_cast<FontStyles>(canvas.Font.Style | fsBold);
    canvas.TextOut(at.x(), at.y(), text);
    canvas.Font.Style = static_cast<FontStyles>(canvas.Font.Style & ~fsBold);
    canvas.Font.Color = clBlack;
}

void DashedBlackPen(Canvas& canvas) {
    canvas.Pen.Width = 1;
    canvas.Pen.Color = clBlack;
    canvas.Pen.Style = PenStyle::Dash;
}

void PiecewiseRanges(Canvas& canvas, const PiecewiseMarks& marks, const MarkArea& area) {
    const TColor saved = canvas.Pen.Color;
    DashedBlackPen(canvas);
    for (int r = 0; r < 5; ++r) {
        if (Trim(marks.Formulas[r]).isEmpty()) continue;
        VerticalLine(canvas, X(Number(marks.Left[r])), 5, area.Height);
        VerticalLine(canvas, X(Number(marks.Right[r])), 5, area.Height);
    }
    canvas.Pen.Style = PenStyle::Solid;
    canvas.Pen.Color = saved;
}

void TangentPosition(Canvas& canvas, const TangentMarks& marks, const MarkArea& area) {
    const TColor saved = canvas.Pen.Color;
    if (marks.MarkPosition) {
        DashedBlackPen(canvas);
        VerticalLine(canvas, X(Number(marks.PositionText)), 5, area.Height);
        canvas.Pen.Style = PenStyle::Solid;
        canvas.Pen.Color = saved;
    }
    if (marks.MarkPoint) {
        canvas.Pen.Color = clRed;
        canvas.Brush.SetStyle(BrushStyle::Clear);
        const long double x0 = Number(marks.PositionText);
        EvaluationError = 0;
        const long double y0 = EvaluateFormula(Trim(marks.Formula), 0, x0);
        if (!EvaluationError) {
            const QPoint anchor = SmallCircle(canvas, x0, y0);
            const int cx = anchor.x() + 3, cy = anchor.y() - 3;
            BoldText(canvas, {cx + 5, cy - 5}, QStringLiteral("T"), clRed);
        }
        canvas.Pen.Color = saved;
    }
}

void ZeroSearchPoints(Canvas& canvas, const ZeroSearchMarks& marks) {
    static constexpr TColor kMethodColours[5] = {clPurple, clBlue, clRed, clGreen, clBlack};
    const TColor saved = canvas.Pen.Color;
    canvas.Brush.SetStyle(BrushStyle::Clear);
    canvas.Font.Style = static_cast<FontStyles>(canvas.Font.Style | fsBold);
    for (int m = 0; m < 5; ++m) {
        const bool left = marks.LeftMethod == m, right = marks.RightMethod == m;
        if (!((left && marks.ShowLeft) || (right && marks.ShowRight))) continue;
        const QStringList& xs = marks.Lists[2 * m];
        const QStringList& ys = marks.Lists[2 * m + 1];
        canvas.Pen.Color = kMethodColours[m];
        for (qsizetype i = 0; i < xs.size(); ++i) {
            canvas.Font.Color = kMethodColours[m];
            const int cx = X(At(xs, i)), cy = Y(At(ys, i));
            canvas.Ellipse(cx - 3, cy + 3, cx + 3, cy - 3);
            bool label = false;
            if (left && right) label = (marks.TextLeft || marks.TextRight) && i < xs.size() / 2 - 1;
            else label = (marks.TextLeft && left) || (marks.TextRight && right);
            if (label) canvas.TextOut(cx - 3, cy + 3, IntToStr(static_cast<int>(i + 1)));
            canvas.Font.Color = clBlack;
        }
    }
    canvas.Font.Style = static_cast<FontStyles>(canvas.Font.Style & ~fsBold);
    canvas.Pen.Color = saved;
}

void EquationResults(Canvas& canvas, const EquationMarks& marks) {
    const TColor saved = canvas.Pen.Color;
    canvas.Pen.Color = clRed;
    canvas.Brush.SetStyle(BrushStyle::Clear);   // hollow, whatever brush a hatched range left
    for (qsizetype i = 0; i < marks.X.size(); ++i) {
        const long double x = At(marks.X, i), y = At(marks.Y, i);
        if (std::fabs(x) >= 10000 || std::fabs(y) >= 10000) continue;
        const QPoint anchor = SmallCircle(canvas, x, y);
        if (marks.Number) {
            canvas.Brush.SetStyle(BrushStyle::Clear);
            BoldText(canvas, anchor, QStringLiteral("S ") + IntToStr(static_cast<int>(i + 1)), clRed);
        }
    }
    canvas.Pen.Color = saved;
}

// Blue circles on the x axis at the real roots, labelled "X " and the
// root's row in the result list on request.
void EquationRootCircles(Canvas& canvas, const EquationRootMarks& marks) {
    const TColor saved = canvas.Pen.Color;
    canvas.Pen.Color = clBlue;
    for (qsizetype i = 0; i < marks.Roots.size(); ++i) {
        const QPoint anchor = SmallCircle(canvas, At(marks.Roots, i), 0);
        if (marks.Text) {
            canvas.Brush.SetStyle(BrushStyle::Clear);
            const QString row = i < marks.Rows.size() ? marks.Rows.at(i) : QString();
            BoldText(canvas, anchor, QStringLiteral("X ") + row, clBlue);
        }
    }
    canvas.Pen.Color = saved;
}

// A purple circle at the solution of the two equations; its row is taken
// five pixels below the view's own mapping.
void CramerSolution(Canvas& canvas, const CramerMarks& marks) {
    const TColor saved = canvas.Pen.Color;
    canvas.Pen.Color = clPurple;
    const int cx = X(marks.X), cy = Pixel(ViewOriginY - marks.Y / ViewScaleY) + 5;
    canvas.Ellipse(cx - 3, cy + 3, cx + 4, cy - 4);
    canvas.Pen.Color = saved;
}

bool ShowsCramerSolution(const CramerMarks& marks) {
    return marks.Mark && marks.SolutionShown && UpperCase(Copy(marks.Solution, 1, 3)) == u"EXA";
}

// Green circles at the zeros and red ones at the intersection points,
// labelled "Z" and "IP" ("IP 1", "IP 2" when there are two) on request.
void ParabolaLineCircles(Canvas& canvas, const ParabolaLinePoints& points) {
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
            const QPoint anchor = SmallCircle(canvas, At(points.IntersectionX, i), At(points.IntersectionY, i));
            canvas.Brush.SetStyle(BrushStyle::Clear);
            if (!points.Labels) continue;
            const QString label =
                count < 2 ? QStringLiteral("IP") : QStringLiteral("IP ") + IntToStr(static_cast<int>(i + 1));
            BoldText(canvas, anchor, label, clRed);
        }
    }
    canvas.Pen.Color = saved;
}

}  // namespace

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

void AnalysisFamily(Canvas& canvas, const AnalysisPoints& points, const MarkArea& area, int j) {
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
    if (points.Labels) {
        PointLabels(canvas, points, points.MaximaX, points.MaximaY, points.MaxZeroLabel, QStringLiteral("Max"), 4);
        PointLabels(canvas, points, points.MinimaX, points.MinimaY, QStringLiteral("Z/Min"), QStringLiteral("Min"), 4);
    }
    for (qsizetype i = 0; i < points.ExtremaX.size(); ++i)
        SmallCircle(canvas, At(points.ExtremaX, i), At(points.ExtremaY, i));
    for (qsizetype i = 0; i < points.InflectionX.size(); ++i) {
        const long double x = At(points.InflectionX, i), y = At(points.InflectionY, i);
        const QPoint anchor = SmallCircle(canvas, x, y);
        if (points.Labels)
            BoldText(canvas, anchor, CoincidesWithZero(points, x, y, 3) ? QStringLiteral("Z/IP") : QStringLiteral("IP"), clBlue);
    }
    if (points.Poles && j == 0) {
        const TopicGraphStyle& style = GraphStyles[kDerivativesStyle];
        canvas.Pen.Color = style.Colors[4];
        canvas.Pen.Style = static_cast<PenStyle>(style.Styles[4] <= 3 ? style.Styles[4] : 0);
        canvas.Pen.Width = style.Bold[4] ? 2 : 1;
        for (qsizetype i = 0; i < points.PolesX.size(); ++i) VerticalLine(canvas, X(At(points.PolesX, i)), 5, area.Height);
        canvas.Pen.Style = PenStyle::Solid;
    }
    canvas.Pen.Color = saved;
}

void HatchedRange(Canvas& canvas, std::array<QPoint, 4> corners) {
    canvas.Brush.SetColor(clGreen);
    canvas.Brush.SetStyle(BrushStyle::BDiagonal);
    canvas.Polygon(corners);
}

void NamedPoint(Canvas& canvas, long double x, long double y, const QString& label) {
    const TColor saved = canvas.Pen.Color;
    canvas.Pen.Color = clBlue;
    canvas.Brush.SetStyle(BrushStyle::Clear);
    const int cx = X(x), cy = Y(y);
    canvas.Ellipse(cx - 3, cy + 3, cx + 2, cy - 2);
    BoldText(canvas, {cx + 6, cy - 6}, label, clBlue);
    canvas.Pen.Color = saved;
}

}  // namespace

void DrawResultMarks(Canvas& canvas, const GraphMarkTopics& topics, const MarkArea& area, int j) {
    if (topics.Form117 && GraphMode == kModeNone && topics.Piecewise.Mark && j == 0)
        PiecewiseRanges(canvas, topics.Piecewise, area);
    if (topics.Form55) TangentPosition(canvas, topics.Tangent, area);
    if (topics.Form107 && topics.EquationRoots.Mark) EquationRootCircles(canvas, topics.EquationRoots);
    if (topics.Form94 && ShowsCramerSolution(topics.Cramer)) CramerSolution(canvas, topics.Cramer);
    if (topics.Form80 && GraphMode == kModeNone) ParabolaLineCircles(canvas, topics.ParabolaLine);
    if (topics.Form39) ZeroSearchPoints(canvas, topics.Zeros);
    if (topics.Form75 && topics.Equations.Mark) EquationResults(canvas, topics.Equations);
}

void DrawMarkerLines(Canvas& canvas, const GraphMarkTopics& topics, const MarkArea& area, int j) {
    const bool verticals = topics.Form10 || topics.Form111 || (topics.Form108 && GraphMode == kModeNone) ||
                           topics.Form75 || topics.Form1 || topics.Form39 || topics.Form22 || topics.Form86 ||
                           topics.Form115Analyse;
    if (verticals && j == 0) {
        const TColor saved = canvas.Pen.Color;
        DashedBlackPen(canvas);
        if (MarkerX1On) VerticalLine(canvas, X(MarkerX1), GraphTopOffset, area.Height);
        if (MarkerX2On) VerticalLine(canvas, X(MarkerX2), GraphTopOffset, area.Height);
        if (MarkerRangeXOn) {
            const int from = X(MarkerRangeXFrom), to = X(MarkerRangeXTo);
            HatchedRange(canvas, {QPoint(from, 5), QPoint(from, area.Height), QPoint(to, area.Height), QPoint(to, 5)});
        }
        canvas.Pen.Style = PenStyle::Solid;
        canvas.Pen.Color = saved;
    }
    if (topics.Form1 || topics.Form10) {
        const TColor saved = canvas.Pen.Color;
        DashedBlackPen(canvas);
        if (MarkerY1On) {
            canvas.MoveTo(0, Y(MarkerY1));
            canvas.LineTo(area.Width, Y(MarkerY1));
        }
        if (MarkerY2On) {
            canvas.MoveTo(0, Y(MarkerY2));
            canvas.LineTo(area.Width, Y(MarkerY2));
        }
        if (MarkerRangeYOn) {
            const int from = Y(MarkerRangeYFrom), to = Y(MarkerRangeYTo);
            HatchedRange(canvas, {QPoint(area.Width, from), QPoint(0, from), QPoint(0, to), QPoint(area.Width, to)});
        }
        canvas.Pen.Style = PenStyle::Solid;
        canvas.Pen.Color = saved;
    }
    if (topics.Form1) {
        if (topics.PointP1) NamedPoint(canvas, PointP1X, PointP1Y, PointLabel1);
        if (topics.PointP2) NamedPoint(canvas, PointP2X, PointP2Y, PointLabel2);
    }
}

void DrawAnalysisMarks(Canvas& canvas, const GraphMarkTopics& topics, const MarkArea& area, int j) {
    if (topics.Form111) AnalysisFamily(canvas, topics.Derivatives, area, j);
}

}  // namespace kv
