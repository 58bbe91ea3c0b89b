/*
 * Derives a straight line from settings held in tenths and paints it with its slope triangle,
 * intercept, result texts and an optional point P. PaintLineSlope gets its numbers from
 * LineSlopeValuesOf, then draws the named points, the text block, the line, the triangle and P in
 * that order. The helpers share the canvas state: Dot and TextBlock change pen, brush or font and
 * leave them changed, so later steps set what they need again. Graph coordinates become pixels
 * through Px and Py.
 */
#include "topics/geometry/graph-topics/LineSlopeFigure.h"

#include "core/formula/FormulaEngine.h"
#include "core/formula/FormulaText.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/SymbolText.h"
#include "platform/gfx/Canvas.h"

namespace kv {

namespace {

QString G(long double x) { return FixedText(x, 10, 1); }
QString G2(long double x) { return FixedText(x, 10, 2); }

// The view scale is graph units per pixel, hence the division: with origin 300 and scale 0.02, x =
// 2 lands on pixel 400.
int Px(long double x) { return GuardedPixel(x / ViewScaleX + ViewOriginX); }
// Pixel rows grow downwards, so y is subtracted; the offset moves the result below the top of the
// window.
int Py(long double y) { return GuardedPixel(ViewOriginY - y / ViewScaleY + GraphTopOffset); }

void Bold(Canvas& c, bool bold) {
    // Only the bold flag is set or cleared; other font styles stay as they are.
    c.Font.Style = static_cast<FontStyles>(bold ? (c.Font.Style | fsBold) : (c.Font.Style & ~fsBold));
}

void Pen(Canvas& c, TColor colour, int width) {
    c.Pen.Color = colour;
    c.Pen.Width = width;
    c.Pen.Style = PenStyle::Solid;
}

// Leaves the drawing position at the second point, which the callers use to add a further leg with
// LineTo.
void Segment(Canvas& c, long double x1, long double y1, long double x2, long double y2) {
    c.MoveTo(Px(x1), Py(y1));
    c.LineTo(Px(x2), Py(y2));
}

// Draws a filled circle with a black rim. Afterwards the pen is black and 1 wide and the brush is
// clear, so a coloured pen has to be set again.
void Dot(Canvas& c, long double x, long double y, TColor fill) {
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(fill);
    Pen(c, clBlack, 1);
    c.Ellipse(Px(x) - 3, Py(y) - 3, Px(x) + 3, Py(y) + 3);
    c.Brush.SetStyle(BrushStyle::Clear);
}

// The slope as the quotient of the differences of P1 and P2, the intercept,
// the equation and both points, black and bold, with the top line F0 = 30.
void TextBlock(Canvas& c, const LineSlopeValues& v, long double d) {
    constexpr int f0 = 30;
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Font.Color = clBlack;
    Bold(c, true);
    c.Font.Name = QStringLiteral("Arial");
    c.TextOut(20, f0 + 20, QStringLiteral("Slope : m = tan"));
    // The Greek letter is written as a Unicode character, so the font need not be switched between
    // the texts.
    c.TextOut(120, f0 + 20, SymbolToUnicode(QStringLiteral("a")));
    c.TextOut(132, f0 + 20, QStringLiteral("="));
    Pen(c, clBlack, 1);
    c.MoveTo(143, f0 + 25);
    c.LineTo(184, f0 + 25);
    c.TextOut(148, f0 + 8, QStringLiteral("y2 - y1"));
    c.TextOut(148, f0 + 30, QStringLiteral("x2 - x1"));
    c.TextOut(187, f0 + 20, QStringLiteral("="));
    c.MoveTo(196, f0 + 25);
    c.LineTo(250, f0 + 25);
    c.TextOut(198, f0 + 8, G(v.Y2));
    c.TextOut(226, f0 + 8, QStringLiteral("- (") + G(v.Y1) + u')');
    // P2 lies exactly one unit to the right of P1, so the denominator is 1 and the quotient equals
    // the height difference.
    c.TextOut(198, f0 + 30, G(d + 1));
    c.TextOut(226, f0 + 30, QStringLiteral("- (") + G(d) + u')');
    c.TextOut(260, f0 + 20, QStringLiteral("="));
    c.TextOut(270, f0 + 20, G(v.D));
    c.TextOut(20, f0 + 50, QStringLiteral("Axis intercept : b = ") + G(v.C));
    c.TextOut(20, f0 + 80, QStringLiteral("Equation of straight line : ") + LineSlopeEquation(v.D, v.C));
    c.TextOut(20, f0 - 10,
              QStringLiteral("Point P1 ( ") + G(d) + QStringLiteral(" / ") + G(v.Y1) + QStringLiteral(" )"));
    c.TextOut(150, f0 - 10,
              QStringLiteral("Point P2 ( ") + G(d + 1) + QStringLiteral(" / ") + G(v.Y2) + QStringLiteral(" )"));
    Bold(c, false);
}

}  // namespace

LineSlopeValues LineSlopeValuesOf(const LineSlopeSettings& s) {
    LineSlopeValues v;
    // Settings are tenths: Slope 15 and Intercept 20 give M = 1.5 and B = 2. The line is then
    // rebuilt from its points at x = 1 and x = 2, here 3.5 and 5, so D = 1.5 and C = 3.5 - 1.5 =
    // 2.
    v.M = s.Slope / 10.0L, v.B = s.Intercept / 10.0L;
    const long double x1 = 1, y1 = v.M + v.B, x2 = 2, y2 = 2 * v.M + v.B;
    v.D = (y2 - y1) / (x2 - x1);
    v.C = y1 - x1 * v.D;
    const long double d = s.Triangle / 10.0L, p = s.Point / 10.0L;
    // P1, P2 and P are computed from D and C, so they lie on the drawn line. With Triangle 10 in
    // the example, P1 is (1, 3.5) and P2 is (2, 5).
    v.X1 = d, v.Y1 = d * v.D + v.C;
    v.X2 = d + 1, v.Y2 = (d + 1) * v.D + v.C;
    v.Px = p, v.Py = p * v.D + v.C;
    return v;
}

QString LineSlopeSlopeText(long double m) { return QStringLiteral("Slope m = ") + FormatResultNumber(true, m); }

QString LineSlopeInterceptText(long double b) {
    return QStringLiteral("Axis section b = ") + FormatResultNumber(true, b);
}

QString LineSlopeEquation(long double d, long double c) {
    // Slope setting 0 makes both helper heights equal and D exactly 0, so this comparison catches
    // it.
    if (d == 0) return QStringLiteral("Y = ") + G(c);
    QString text = QStringLiteral("Y = ") + G(d) + QStringLiteral("*X");
    if (c > 0) text += u'+' + G(c);
    // The minus sign comes with the number itself; c = 0 adds nothing.
    if (c < 0) text += G(c);
    return text;
}

QString LineSlopePointText(long double x, long double y) {
    return QStringLiteral("Point P (") + G2(x) + u'/' + G2(y) + u')';
}

void PaintLineSlope(Canvas& c, const LineSlopeSettings& s, bool triangleMoved) {
    const LineSlopeValues v = LineSlopeValuesOf(s);
    const long double d = v.X1;
    // The points P1 and P2 with their names.
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Font.Color = clBlue;
    Bold(c, true);
    c.TextOut(Px(v.X1) - 25, Py(v.Y1) - 10, QStringLiteral("P1"));
    c.TextOut(Px(v.X2) - 25, Py(v.Y2) - 10, QStringLiteral("P2"));
    Dot(c, v.X1, v.Y1, clBlue);
    Dot(c, v.X2, v.Y2, clBlue);
    // Leaves bold off and the pen 1 wide; the line drawn next takes its width from that pen.
    TextBlock(c, v, d);
    // The line and its intercept on the y axis.
    DrawClippedLine(c, clBlack, 0, static_cast<std::uint8_t>(c.Pen.Width), v.D, v.C, 1, v.M + v.B);
    c.Pen.Width = 2;
    Segment(c, 0, 0, 0, v.C);
    // The slope triangle, at P1 or at x = 0.
    Bold(c, true);
    c.Font.Color = clBlue;
    Pen(c, clBlue, 2);
    if (triangleMoved) {
        Segment(c, d, v.Y1, d + 1, v.Y1);
        // Continues from the end of the level leg up or down to P2. The level leg is one unit
        // long, so the upright leg measures the slope.
        c.LineTo(Px(d + 1), Py(v.Y2));
        c.Pen.Color = clBlack;
        c.TextOut(Px(d) + 24, Py((v.Y1 + v.Y2) / 2) - 10, G(v.D));
        c.TextOut(Px(d + 0.5L) - 5, Py(v.Y1) + 4, QStringLiteral("1"));
    } else {
        // The same triangle starting at the intercept: C = 2 and D = 1.5 run from (0, 2) to (1, 2)
        // and on to (1, 3.5).
        Segment(c, 0, v.C, 1, v.C);
        c.LineTo(Px(1), Py(v.C + v.D));
        c.Pen.Color = clBlack;
        c.TextOut(Px(1) + 6, Py(0.5L * v.D + v.C) - 10, G(v.D));
        c.TextOut(Px(0.5L) - 5, Py(v.C) + 4, QStringLiteral("1"));
    }
    c.Pen.Width = 1;
    c.Font.Color = clBlack;
    c.TextOut(Px(0) - 35, Py(v.C / 2) - 10, G(v.C));
    // The point P on the line with its coordinates.
    if (s.ShowPoint) {
        c.Font.Color = clRed;
        Pen(c, clRed, 2);
        // Runs from the origin along the x axis to the foot of P, then upright to P, so the two
        // legs show its coordinates.
        Segment(c, 0, 0, v.Px, 0);
        c.LineTo(Px(v.Px), Py(v.Py));
        // With P at the origin both legs have no length, so the dot and the labels are left out.
        if (v.Py != 0 || v.Px != 0) {
            Dot(c, v.Px, v.Py, clRed);
            c.Pen.Color = clRed;
            c.TextOut(Px(v.Px) + 8, Py(v.Py) - 5, QStringLiteral("P"));
            c.TextOut(Px(v.Px / 2) - 5, Py(0) + 10, G(v.Px));
            c.TextOut(Px(v.Px) + 10, Py(v.Py / 2) - 8, G2(v.Py));
        }
    }
    // Resets colour and style but keeps the current width; the bold font is switched off as well
    // for whatever is drawn next.
    Pen(c, clBlack, c.Pen.Width);
    c.Font.Color = clBlack;
    Bold(c, false);
}

}  // namespace kv
