#include "topics/geometry/graph-topics/TangentCotangentFigure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/formula/FormulaText.h"
#include "graph2d/draw/Arrows.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/NumberText.h"
#include "platform/base/SymbolText.h"
#include "platform/gfx/Canvas.h"

namespace kv {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

long double Radians(int degree) { return degree * kPi / 180; }

int Px(long double v) { return GuardedPixel(v); }

void Line(Canvas& c, long double x1, long double y1, long double x2, long double y2) {
    c.MoveTo(Px(x1), Px(y1));
    c.LineTo(Px(x2), Px(y2));
}

void Pen(Canvas& c, TColor colour, int width, PenStyle style = PenStyle::Solid) {
    c.Pen.Color = colour;
    c.Pen.Width = width;
    c.Pen.Style = style;
}

void Text(Canvas& c, long double x, long double y, TColor colour, const QString& text) {
    c.Font.Color = colour;
    c.TextOut(Px(x), Px(y), text);
}

// Greek letters: the normal face at the size the symbol texts take.
void SymbolFont(Canvas& c) {
    c.Font.Color = clBlack;
    c.Font.SetSize(11);
    c.Brush.SetStyle(BrushStyle::Clear);
}

void ArialFont(Canvas& c) {
    c.Font.Name = QStringLiteral("Arial");
    c.Font.SetSize(8);
}

// The pixel row for a value with no place (a pole): far below the view.
int PoleRow() { return Px(100 / static_cast<long double>(ViewScaleY)); }

int TangentRow(const TangentCircle& k, int d) {
    if (d == 90 || d == 270) return PoleRow();
    return Px(k.Cy - 1.5L * std::tan(Radians(d)) / ViewScaleY);
}

int CotangentRow(const TangentCircle& k, int d) {
    if (d == 180) return PoleRow();
    return Px(k.Cy - 1.5L / std::tan(Radians(d)) / ViewScaleY);
}

// The curve through the table points from..to; a segment where the curve
// jumps across a pole (the tangent from above to below, the cotangent from
// below to above) is left out.
void DrawCurve(Canvas& c, const TangentCurveTable& t, int from, int to, bool tangent) {
    auto world = [&t](int k) { return static_cast<long double>(ViewYMax) - (t.Y[k] - 5) * ViewScaleY; };
    c.MoveTo(Px(t.X[from]), Px(t.Y[from]));
    for (int k = from; k < to; ++k) {
        const long double a = world(k), b = world(k + 1);
        const bool jump = tangent ? (a > 0 && b < 0) : (a < 0 && b > 0);
        if (jump) c.MoveTo(Px(t.X[k + 1]), Px(t.Y[k + 1]));
        else c.LineTo(Px(t.X[k + 1]), Px(t.Y[k + 1]));
    }
}

QString AngleText(int alpha, bool radians, const char16_t* degreeTail, const char16_t* radianTail) {
    if (radians) return FormatResultNumber(true, alpha / 180.0L * kPi) + QString::fromUtf16(radianTail);
    return IntToStr(alpha) + QString::fromUtf16(degreeTail);
}

}  // namespace

TangentCircle TangentCircleInView() {
    TangentCircle k;
    k.Cx = ViewOriginX - 5 / static_cast<long double>(ViewScaleX);
    k.Cy = ViewOriginY + 5.0L;
    k.R = 1.5L / ViewScaleX;
    k.X = k.Cx + k.R;
    return k;
}

long double TangentGraphX(const TangentCircle& circle, int degree) {
    return circle.X + degree * 0.02L / ViewScaleX;
}

QString TangentValueText(int alpha, bool radians) {
    if (alpha == 90 || alpha == 270)
        return QStringLiteral("TAN(") + AngleText(alpha, radians, u" °) not defined", u") not defined");
    return QStringLiteral("TAN(") + AngleText(alpha, radians, u" °) = ", u") = ") +
           FormatResultNumber(true, std::tan(Radians(alpha)));
}

QString CotangentValueText(int alpha, bool radians) {
    if (alpha == 0 || alpha == 180 || alpha == 360)
        return QStringLiteral("COT(") + AngleText(alpha, radians, u" °) not defined", u") not defined");
    return QStringLiteral("COT(") + AngleText(alpha, radians, u" °) = ", u") = ") +
           FormatResultNumber(true, 1 / std::tan(Radians(alpha)));
}

void PaintTangentCotangent(Canvas& c, const TangentCotangentSettings& s) {
    const int a = s.Alpha;
    const long double SX = ViewScaleX, SY = ViewScaleY, OX = ViewOriginX, OY = ViewOriginY;
    const long double top = GraphTopOffset;
    const TangentCircle k = TangentCircleInView();
    const long double T = 1.5L * std::tan(Radians(a));
    const long double tangentRow = k.Cy - T / SY;
    const long double graphX = TangentGraphX(k, a);

    // The radius along the x axis, and the ray of the angle to the tangent line.
    Pen(c, clBlack, 1);
    c.Brush.SetColor(clWhite);
    Line(c, k.Cx, k.Cy, k.Cx + k.R, k.Cy);
    FigureAngleAlpha = static_cast<double>(Radians(a));
    const long double alpha = Radians(a);
    Pen(c, clBlue, 1);
    long double sx = k.Cx, sy = k.Cy;
    if (!(a < 90 || a > 270)) {
        sx = k.Cx + 50 * std::cos(alpha);
        sy = k.Cy - 50 * std::sin(alpha);
    }
    if (a == 90) {
        Line(c, k.Cx, k.Cy, k.Cx + 50 * std::cos(alpha), s.PaintBox2Top - 24);
    } else if (a == 270) {
        Line(c, k.Cx, k.Cy + 50, k.Cx, s.PaintBox2Top - 24);
    } else {
        Line(c, sx, sy, k.X, tangentRow);
        Pen(c, clBlack, 1);
    }

    // The graph axis and the tangent line as an arrow.
    c.Font.Style = fsBold;
    Line(c, k.X, k.Cy, k.X + 7.2L / SX, k.Cy);
    c.Pen.Width = 2;
    Pfeil(0, 0, c, -3.5, -3.5, -4.2, 4.2, 5, 15, clBlack, clBlack, 2, 1, 1, 0);

    // The names of the functions at the top of the tangent line.
    const long double y0 = OY - 4 / SY + top;
    if (s.Cotangent) {
        Text(c, k.X - 88, y0 - 7, clGreen, QStringLiteral("tan"));
        Text(c, k.X - 52, y0 - 7, clBlack, QStringLiteral("/"));
        Text(c, k.X - 44, y0 - 7, clRed, QStringLiteral("cot"));
    } else {
        Text(c, k.X - 48, y0 - 7, clGreen, QStringLiteral("tan"));
    }
    SymbolFont(c);
    const QString letter = SymbolToUnicode(QStringLiteral("a"));
    if (s.Cotangent) {
        Text(c, k.X - 21, y0 - 11, clRed, letter);
        Text(c, k.X - 65, y0 - 11, clGreen, letter);
    } else {
        Text(c, k.X - 25, y0 - 11, clGreen, letter);
    }
    c.Font.Color = clBlack;

    // The texts stand on white: the arrow head left the brush black.
    c.Brush.SetColor(clWhite);
    c.Brush.SetStyle(BrushStyle::Solid);
    ArialFont(c);
    Text(c, OX - 6 / SX, OY - 2 / SY + top - 7, clBlack, QStringLiteral("Unit circle r = 1"));

    // The scale of the tangent line: one unit is the radius. (The arrow left
    // the pen green.)
    Pen(c, clBlack, 1);
    const struct {
        long double height;
        const char* label;
    } marks[] = {{1.5L, "1"}, {3, "2"}, {-1.5L, "-1"}, {-3, "-2"}};
    for (const auto& m : marks) {
        const long double y = OY - m.height / SY + top;
        Line(c, k.X - 10, y, k.X + 10, y);
        Text(c, k.X - 25, y - 7, clBlack, QString::fromLatin1(m.label));
    }
    // The tangent's value on the tangent line, drawn over the line and its
    // scale so that it shows.
    if (a != 90 && a != 270) {
        Pen(c, clBlue, 2);
        Line(c, k.X, k.Cy, k.X, tangentRow);
        Pen(c, clBlack, 1);
    }
    // The scale of the graph axis, a quarter turn apart.
    for (long double u : {1.8L, 3.6L, 5.4L, 7.2L}) Line(c, k.X + u / SX, k.Cy - 10, k.X + u / SX, k.Cy + 10);
    const long double labelRow = OY + 0.3L / SY + 8;
    const long double labelAt[] = {-1.7L, 0.1L, 1.9L, 3.7L};
    if (s.Radians) {
        SymbolFont(c);
        const char* radianLabels[] = {"p/2", "p", "3p/2", "2p"};
        for (int i = 0; i < 4; ++i)
            Text(c, OX + labelAt[i] / SX - 15, labelRow, clBlack,
                 SymbolToUnicode(QString::fromLatin1(radianLabels[i])));
    } else {
        const char16_t* degreeLabels[] = {u"90°", u"180°", u"270°", u"360°"};
        for (int i = 0; i < 4; ++i)
            Text(c, OX + labelAt[i] / SX - 5, labelRow, clBlack, QString::fromUtf16(degreeLabels[i]));
    }
    SymbolFont(c);
    Text(c, OX + 4.3L / SX - 5, OY + 0.3L / SY + 1, clBlack, letter);
    ArialFont(c);

    // The angle on the graph axis and the value above it.
    Pen(c, clBlue, 2);
    Line(c, k.X, k.Cy, graphX, k.Cy);
    Pen(c, clBlack, 1, PenStyle::Dash);
    if (a != 90 && a != 180 && a != 270 && a != 360) Line(c, graphX, tangentRow, k.X, tangentRow);
    Pen(c, clBlue, 2);
    if (a != 90 && a != 270) Line(c, graphX, k.Cy, graphX, tangentRow);

    // The curves up to the angle, then the whole curves thin.
    if (a > 1) {
        Pen(c, clGreen, 2);
        DrawCurve(c, TangentCurvePoints, 0, a - 1, true);
        if (s.Cotangent) {
            Pen(c, clRed, 2);
            DrawCurve(c, CotangentCurvePoints, 2, a - 1, false);
        }
    }
    TangentCurvePoints.X[a] = Px(graphX);
    TangentCurvePoints.Y[a] = a == 90 || a == 270 ? PoleRow() : Px(tangentRow);
    if (a == 0) {
        for (int d = 1; d <= 359; ++d) {
            TangentCurvePoints.X[d] = Px(TangentGraphX(k, d));
            TangentCurvePoints.Y[d] = TangentRow(k, d);
        }
        for (int d = 2; d <= 359; ++d) {
            CotangentCurvePoints.X[d] = Px(TangentGraphX(k, d));
            CotangentCurvePoints.Y[d] = CotangentRow(k, d);
        }
    }
    Pen(c, clBlack, 1);
    DrawCurve(c, TangentCurvePoints, 0, 359, true);
    if (s.Cotangent) DrawCurve(c, CotangentCurvePoints, 2, 359, false);

    // The unit circle and the mark of the angle.
    const int px = Px(k.Cx + k.R * std::cos(alpha)), py = Px(k.Cy - k.R * std::sin(alpha));
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Ellipse(Px(k.Cx - 1.5L / SX), Px(k.Cy - 1.5L / SY), Px(k.Cx + 1.5L / SX), Px(k.Cy + 1.5L / SY));
    const int cx = Px(k.Cx), cy = Px(k.Cy);
    if (a >= 360) {
        c.Ellipse(cx - 50, cy - 50, cx + 50, cy + 50);
        c.MoveTo(cx, cy);
        c.LineTo(px, py);
    } else if (a == 0) {
        // Both rays point along the axis: the whole circle. (Given as one
        // point twice, so that the half-pixel centre of the arc's box cannot
        // tell the two points apart.)
        c.Arc(cx - 50, cy - 50, cx + 50, cy + 50, cx + 50, cy, cx + 50, cy);
    } else {
        c.Arc(cx - 50, cy - 50, cx + 50, cy + 50, cx + 50, cy, px, py);
    }
    Pfeil(0, 0, c, -6.7, 4.4, 0, 0, 5, 15, clBlack, clBlack, 1, 1, 1, 0);
    Pen(c, clBlack, 1);
    Line(c, k.Cx, OY - 1.7L / SY + top, k.Cx, OY + 1.7L / SY + top);

    // The values, the cotangent's 0.4 units below the tangent's (a line
    // lower at least). Where the picture ends above the lower line both move
    // up together, so that it still shows whole.
    ArialFont(c);
    const QString tangentText = TangentValueText(a, s.Radians);
    long double tangentTextRow = OY + 3.2L / SY;
    if (s.Cotangent) {
        const QString cotangentText = CotangentValueText(a, s.Radians);
        const int lineHeight = c.TextHeight(cotangentText);
        long double cotangentTextRow = std::max(OY + 3.6L / SY, tangentTextRow + lineHeight + 2);
        const QRect picture = c.ClipRect();
        const long double overflow = cotangentTextRow + lineHeight - (picture.bottom() - 2);
        if (!picture.isEmpty() && overflow > 0) {
            tangentTextRow -= overflow;
            cotangentTextRow -= overflow;
        }
        Text(c, OX - 6.8L / SX, cotangentTextRow, clBlack, cotangentText);
    }
    Text(c, OX - 6.8L / SX, tangentTextRow, clBlack, tangentText);
}

}  // namespace kv
