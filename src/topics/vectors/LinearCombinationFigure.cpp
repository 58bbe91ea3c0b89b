/*
 * Computes and draws a linear combination of two plane vectors. SolveCombination finds the factors
 * for a given target, and CombinationFactor and CombinationSliderPosition convert between a factor
 * and a slider position. PaintLinearCombination draws the parallelogram first, then the arrows
 * over it and, on request, the written equation. Its pixel positions come from the shared view
 * scale and origin, which must be set before painting.
 */
#include "topics/vectors/LinearCombinationFigure.h"

#include <cmath>

#include "core/formula/FormulaText.h"
#include "graph2d/draw/Arrows.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/NumberText.h"
#include "platform/base/SymbolText.h"
#include "platform/gfx/Canvas.h"

namespace kv {

namespace {

int Px(long double v) { return GuardedPixel(v); }

QString Fixed(long double x, int decimals) { return FloatToStrF(x, ffFixed, 10, decimals); }

// Upper case of the letters a to z only.
QString AsciiUpper(const QString& s) {
    QString r = s;
    for (QChar& ch : r)
        if (ch >= QLatin1Char('a') && ch <= QLatin1Char('z')) ch = QChar(ch.unicode() - 'a' + 'A');
    return r;
}

// A factor caption the equation can show: not empty, not the label's design
// name and not the text of a failed solution.
bool ShowsFactor(const QString& caption) {
    // Both sides are upper-cased for a to z only, so the comparison ignores case there while the
    // umlaut has to match exactly.
    if (caption.isEmpty()) return false;
    const QString upper = AsciiUpper(caption);
    return upper != AsciiUpper(QStringLiteral("Lbl_Fakt_b")) && upper != AsciiUpper(QString::fromUtf16(u"Keine Lösung"));
}

void Line(Canvas& c, long double x1, long double y1, long double x2, long double y2) {
    c.MoveTo(Px(x1), Px(y1));
    c.LineTo(Px(x2), Px(y2));
}

// An arrow from the origin to the tip with its letter and the vector arrow
// above the letter.
void VectorArrow(Canvas& c, long double x, long double y, TColor fill, bool arrow, bool letter, const QString& name) {
    // Arrow and letter are switched separately, so a short vector can keep its letter without an
    // arrowhead crowding it.
    if (arrow) Pfeil(0, 0, c, 0, static_cast<double>(x), 0, static_cast<double>(y), 5, 15, fill, clBlack, 1, 1, 1, 0);
    if (!letter) return;
    const int px = Px(CombinationPixelX(x)), py = Px(CombinationPixelY(y));
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Font.Color = clBlack;
    c.Font.Style = static_cast<FontStyles>(c.Font.Style | fsBold);
    c.TextOut(px + 15, py - 5, name);
    c.TextOut(px + 15, py - 15, QStringLiteral("->"));
    c.Font.Style = static_cast<FontStyles>(c.Font.Style & ~fsBold);
}

// The equation s = lambda a + mu b written out in column vectors at the
// layer's top left.
void Equation(Canvas& c, const CombinationFigure& f) {
    c.Pen.Color = clBlack;
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Font.Color = clBlack;
    c.Font.Style = static_cast<FontStyles>(c.Font.Style | fsBold);
    // One small arrow above each of s, a and b, which stand at the same x positions ten pixels
    // lower.
    for (int x : {20, 62, 105}) c.TextOut(x, 20, QStringLiteral("->"));
    c.TextOut(20, 30, QStringLiteral("s ="));
    // In the Symbol font the letters l and m are lambda and mu; SymbolToUnicode turns them into
    // the real Greek characters.
    c.TextOut(40, 30, SymbolToUnicode(QStringLiteral("l *")));
    c.TextOut(62, 30, QStringLiteral("a +"));
    c.TextOut(85, 30, SymbolToUnicode(QStringLiteral("m *")));
    c.TextOut(105, 30, QStringLiteral("b"));
    c.TextOut(20, 70, QStringLiteral("s = "));
    c.Pen.Width = 2;
    // One column vector: two upright strokes 45 pixels high in place of brackets, with the two
    // components between them.
    auto column = [&c](int top, const QString& upper, const QString& lower) {
        Line(c, 85, top, 85, top + 45);
        Line(c, 160, top, 160, top + 45);
        c.TextOut(100, top + 2, upper);
        c.TextOut(100, top + 29, lower);
    };
    column(55, FormatResultNumber(true, f.Ax), FormatResultNumber(true, f.Ay));
    c.TextOut(45, 70, f.FactorA + QStringLiteral(" * "));
    c.TextOut(68, 130, QStringLiteral(" * "));
    if (ShowsFactor(f.FactorB)) {
        long double mu = 0;
        // A factor of 1.5 is written "+ 1.5", while -2 brings its own sign. Text that is no number
        // is shown unchanged.
        const bool positive = TryStrToFloat(f.FactorB, mu) && mu >= 0;
        c.TextOut(35, 130, positive ? QStringLiteral("+ ") + f.FactorB : f.FactorB);
    }
    column(115, FormatResultNumber(true, f.Bx), FormatResultNumber(true, f.By));
    c.TextOut(70, 257, QStringLiteral("="));
    // The sum comes as ready text from the figure data, not from the values computed while
    // painting.
    column(240, f.SumX, f.SumY);
    c.Font.Style = static_cast<FontStyles>(c.Font.Style & ~fsBold);
    c.Pen.Width = 1;
}

}  // namespace

// Position 200 is zero and a step is a tenth: 0 gives -20, 235 gives 3.5, 400 gives 20.
long double CombinationFactor(int sliderPosition) { return (sliderPosition - 200) / 10.0L; }

CombinationFactors SolveCombination(long double ax, long double ay, long double bx, long double by, long double cx,
                                    long double cy) {
    // Cramer's rule with d as the determinant. For a = (1, 2), b = (3, 1) and target (5, 5), d = 1
    // - 6 = -5, lambda = (5 - 15) / -5 = 2 and mu = (5 - 10) / -5 = 1. Parallel or zero vectors
    // give d = 0 and the default result.
    const long double d = ax * by - ay * bx;
    if (d == 0 || !std::isfinite(d)) return {};
    const CombinationFactors f{(cx * by - cy * bx) / d, (ax * cy - ay * cx) / d};
    if (!std::isfinite(f.Lambda) || !std::isfinite(f.Mu)) return {};
    return f;
}

int CombinationSliderPosition(long double factor) {
    const long double tenths = std::round(factor * 10);
    // Written as a negated comparison so that NaN also lands here and gives 0. Both limits are
    // tested before the cast, which keeps huge factors out of the int conversion. A factor of 3.47
    // rounds to 35 tenths and gives 235.
    if (!(tenths > -200)) return 0;
    if (tenths > 200) return 400;
    return 200 + static_cast<int>(tenths);
}

CombinationTexts CombinationTextsOf(long double lambda, long double mu, long double sx, long double sy) {
    return {Fixed(lambda, 1), mu >= 0 ? QStringLiteral("+") : QString(), Fixed(mu, 1), Fixed(sx, 3), Fixed(sy, 3)};
}

long double CombinationPixelX(long double x) { return x / ViewScaleX + ViewOriginX; }
// Pixel rows grow downwards, so y is subtracted from the origin.
long double CombinationPixelY(long double y) { return ViewOriginY - y / ViewScaleY + 5; }

void PaintLinearCombination(Canvas& c, const CombinationFigure& f) {
    const long double ra = f.Lambda, sb = f.Mu;
    const long double sx = ra * f.Ax + sb * f.Bx, sy = ra * f.Ay + sb * f.By;
    const long double ox = CombinationPixelX(0), oy = CombinationPixelY(0);
    const long double cx = CombinationPixelX(sx), cy = CombinationPixelY(sy);

    // The parallelogram: from the origin over lambda a and over mu b to the sum.
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    c.Pen.Style = PenStyle::Solid;
    // Two paths from the origin to the same corner, one over lambda a and one over mu b, close the
    // parallelogram.
    c.MoveTo(Px(ox), Px(oy));
    c.LineTo(Px(CombinationPixelX(ra * f.Ax)), Px(CombinationPixelY(ra * f.Ay)));
    c.LineTo(Px(cx), Px(cy));
    c.MoveTo(Px(ox), Px(oy));
    c.LineTo(Px(CombinationPixelX(sb * f.Bx)), Px(CombinationPixelY(sb * f.By)));
    c.LineTo(Px(cx), Px(cy));

    const bool a = std::hypot(f.Ax, f.Ay) != 0, b = std::hypot(f.Bx, f.By) != 0;
    const long double s = std::hypot(sx, sy);
    VectorArrow(c, f.Ax, f.Ay, clGreen, a, a, QStringLiteral("a"));
    VectorArrow(c, f.Bx, f.By, clBlue, b, b, QStringLiteral("b"));
    // The sum's arrow needs a length above SumArrowMinimum, but its letter appears for any sum
    // other than zero.
    VectorArrow(c, sx, sy, clRed, s > f.SumArrowMinimum, s != 0, QStringLiteral("S"));
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;

    if (f.ShowEquation) Equation(c, f);
}

}  // namespace kv
