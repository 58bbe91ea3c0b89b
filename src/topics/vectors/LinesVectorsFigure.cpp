/*
 * Turns the slider positions into the three vectors, the label texts and the drawing.
 * LinesVectorsPictureOf is the common step: the painting and the labels both call it with the same
 * settings and control, so arrows and numbers agree. No state is kept between calls; the labels of
 * the previous paint come in as an argument and go back changed.
 */
#include "topics/vectors/LinesVectorsFigure.h"

#include <initializer_list>

#include "core/formula/FormulaEngine.h"
#include "core/formula/FormulaText.h"
#include "graph2d/draw/Arrows.h"
#include "graph2d/draw/Primitives.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Canvas.h"

namespace kv {

namespace {

QString F(long double x) { return FormatResultNumber(true, x); }
QString G(long double x) { return FixedText(x, 10, 1); }

// The number a label shows; a label that shows none counts as 0.
long double ValueOf(const QString& caption) {
    long double v = 0;
    return TryStrToFloat(caption, v) ? v : 0;
}

// Pfeil takes both x values before both y values, unlike this helper, which takes point by point.
void Arrow(Canvas& c, long double x1, long double y1, long double x2, long double y2, TColor fill) {
    Pfeil(0, 0, c, static_cast<double>(x1), static_cast<double>(x2), static_cast<double>(y1),
          static_cast<double>(y2), 5, 15, fill, clBlack, 1, 1, 1, 0);
}

void SetBold(Canvas& c, bool bold) {
    c.Font.Style = static_cast<FontStyles>(bold ? (c.Font.Style | fsBold) : (c.Font.Style & ~fsBold));
}

// c = a + b as three column vectors between bars, and the line's equation.
void EquationText(Canvas& c, const LinesVectorsSettings& s, const LinesVectorsPicture& p) {
    c.Brush.SetStyle(BrushStyle::Clear);
    SetBold(c, true);
    for (int x : {20, 43, 66}) c.TextOut(x, 20, QStringLiteral("->"));
    c.TextOut(20, 30, QStringLiteral("c = a + b"));
    c.TextOut(20, 60, QStringLiteral("-> "));
    c.TextOut(20, 70, QStringLiteral("c = "));
    c.Pen.Width = 2;
    // Three pairs of bars, one around each column: 45 and 85 for a, 103 and 143 for v, 166 and 206
    // for the sum.
    for (int x : {45, 85, 103, 143, 166, 206}) {
        c.MoveTo(x, 55);
        c.LineTo(x, 100);
    }
    c.TextOut(50, 57, F(p.Ax));
    c.TextOut(50, 84, F(p.Ay));
    c.TextOut(90, 70, QStringLiteral("+"));
    c.TextOut(108, 57, F(p.Vx));
    c.TextOut(108, 84, F(p.Vy));
    c.TextOut(153, 70, QStringLiteral("="));
    c.TextOut(171, 57, F(p.Ex));
    c.TextOut(171, 84, F(p.Ey));
    c.TextOut(20, 120, QStringLiteral("Straight line:"));
    c.TextOut(20, 140, LinesVectorsEquation(s.M(), s.B()));
    // Bold type and the pen width of 2 must not carry over to the arrows or to later drawing on
    // this canvas.
    SetBold(c, false);
    c.Pen.Width = 1;
}

}  // namespace

// With the default settings m = 0.5, b = 3 and a = (3, 4.5). The Line control then gives the end
// point (8, 7) and v = (5, 2.5).
LinesVectorsPicture LinesVectorsPictureOf(const LinesVectorsSettings& s, LinesVectorsControl control) {
    const long double m = s.M(), b = s.B();
    const long double A = s.Support, B = m * A + b, E = s.Direction, C = s.Position;
    LinesVectorsPicture p;
    p.Ax = A, p.Ay = B;
    switch (control) {
        case LinesVectorsControl::Line:
        case LinesVectorsControl::Position:
        case LinesVectorsControl::Window:
            p.Ex = C, p.Ey = m * C + b;
            break;
        case LinesVectorsControl::Direction:
            p.Ex = E, p.Ey = m * E + b;
            break;
        case LinesVectorsControl::Support:
            // Here Direction counts from the support point, not from the origin: 8 + 3 = 11 gives
            // the end point (11, 8.5) and v = (8, 4).
            p.Ex = E + A, p.Ey = (E + A) * m + b;
            break;
        case LinesVectorsControl::Other:
            // Shown stays false, so the painting stops after the line.
            return p;
    }
    p.Shown = true;
    p.Vx = p.Ex - A, p.Vy = p.Ey - B;
    // On a sloped line Vy is 0 only when both points coincide, for example with Position and
    // Support both 3. On a level line it is 0 for any two points and says nothing about the
    // length, hence the test of Slope.
    p.DirectionDrawn = control == LinesVectorsControl::Support || p.Vy != 0 || s.Slope == 0;
    return p;
}

QString LinesVectorsEquation(long double m, long double b) {
    if (m == 0) return QStringLiteral("Y = ") + G(b);
    QString text = QStringLiteral("Y = ") + G(m) + QStringLiteral("*X");
    // A negative b brings its own minus sign, so only a positive one needs the plus; b = 0 adds no
    // term.
    if (b > 0) text += u'+' + G(b);
    if (b < 0) text += G(b);
    return text;
}

LinesVectorsLabels LinesVectorsLabelsAfter(const LinesVectorsSettings& s, LinesVectorsControl control,
                                           LinesVectorsLabels labels) {
    // A plain repaint still draws a picture, but the labels keep what the last slider move wrote.
    if (control == LinesVectorsControl::Window || control == LinesVectorsControl::Other) return labels;
    const LinesVectorsPicture p = LinesVectorsPictureOf(s, control);
    const long double m = s.M(), b = s.B();
    switch (control) {
        case LinesVectorsControl::Direction:
        case LinesVectorsControl::Support:
            labels.Cx = F(p.Ex), labels.Cy = F(p.Ey);
            break;
        case LinesVectorsControl::Position:
        case LinesVectorsControl::Line:
            labels.Cx = F(s.Position), labels.Cy = F(m * s.Position + b);
            break;
        default:
            break;
    }
    // The other two controls leave the support point's labels as they were.
    if (control == LinesVectorsControl::Support || control == LinesVectorsControl::Line)
        labels.Ax = F(p.Ax), labels.Ay = F(p.Ay);
    // Taken from the label texts, not from the picture's v, so that a + b = c holds for the
    // numbers as shown. An empty label counts as 0.
    labels.Bx = F(ValueOf(labels.Cx) - ValueOf(labels.Ax));
    labels.By = F(ValueOf(labels.Cy) - ValueOf(labels.Ay));
    return labels;
}

void PaintLinesVectors(Canvas& c, const LinesVectorsSettings& s, LinesVectorsControl control, bool showText) {
    const long double m = s.M(), b = s.B();
    // Drawn before the test of Shown, so the line appears for every control.
    DrawClippedLine(c, clBlack, 0, static_cast<std::uint8_t>(c.Pen.Width), m, b, 1, m + b);
    const LinesVectorsPicture p = LinesVectorsPictureOf(s, control);
    if (!p.Shown) return;
    if (showText) EquationText(c, s, p);
    // Later arrows cover earlier ones: here the green sum lies on top, while in the other pictures
    // it is drawn first and lies underneath.
    if (control == LinesVectorsControl::Support) {
        Arrow(c, 0, 0, p.Ax, p.Ay, clBlue);
        Arrow(c, p.Ax, p.Ay, p.Ex, p.Ey, clRed);
        Arrow(c, 0, 0, p.Ex, p.Ey, clGreen);
        return;
    }
    Arrow(c, 0, 0, p.Ex, p.Ey, clGreen);
    Arrow(c, 0, 0, p.Ax, p.Ay, clBlue);
    if (p.DirectionDrawn) Arrow(c, p.Ax, p.Ay, p.Ex, p.Ey, clRed);
}

}  // namespace kv
