/*
 * Works out and paints the P and Q figure in one pass, collecting each text it writes so that the
 * caller gets back what was shown. The function is evaluated at both points first, and if either
 * has no value the pass ends with texts only. Otherwise the secant, its triangle, the marks and
 * the axis lines follow, and the tangent comes last because it fills text rows the secant part may
 * leave empty. Pixel positions come from the shared view mapping, and the term and the tangent's
 * numbers go into shared graph state.
 */
#include "topics/calculus/TangentSecantFigure.h"

#include <QPoint>
#include <cmath>
#include <numbers>

#include "core/formula/FormulaEngine.h"
#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "core/formula/FormulaText.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Error.h"
#include "platform/base/Strings.h"
#include "platform/gfx/Canvas.h"
#include "topics/calculus/TangentNormalCalc.h"
#include "topics/calculus/TangentTopicState.h"

namespace kv {

namespace {

// Step of the forward difference quotient, used only where TangentSlope gives no slope.
constexpr long double kStep = 1e-7L;
constexpr int kTextLeft = 20;

QString Fixed(long double v) { return FixedText(v, 12, 3); }
QString Result(long double v) { return FormatResultNumber(true, v); }
QString CoordinateText(long double x, long double y) { return Fixed(x) + QStringLiteral(" / ") + Fixed(y); }

// The view scale is in units per pixel: with a scale of 0.01 and an origin of 300, x = 2 lands on
// pixel 500.
int PixelX(long double x) { return GuardedPixel(x / ViewScaleX + ViewOriginX); }
// The y value is subtracted because pixel rows grow downwards.
int PixelY(long double y) { return GuardedPixel(ViewOriginY - y / ViewScaleY + GraphTopOffset); }
QPoint Pixel(long double x, long double y) { return {PixelX(x), PixelY(y)}; }

// Slope 1 gives 45 and slope -1 gives -45. The angle belongs to the function's own units, so it
// differs from the one seen on screen when the axes are scaled differently.
long double Degrees(long double slope) { return std::atan(slope) * 180.0L / std::numbers::pi_v<long double>; }

void SetBold(Canvas& c, bool bold) {
    c.Font.Style = static_cast<FontStyles>(bold ? (c.Font.Style | fsBold) : (c.Font.Style & ~fsBold));
}

// The texts of the block, written only while the analysis texts are shown.
void Text(Canvas& c, std::vector<TangentSecantText>& written, int y, const QString& text, TColor colour = clBlack) {
    // A hidden text is neither drawn nor recorded, so callers need no test of their own.
    if (!GraphShowText) return;
    written.push_back({y, text, colour});
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Font.Color = colour;
    SetBold(c, true);
    c.TextOut(kTextLeft, y, text);
    SetBold(c, false);
    c.Font.Color = clBlack;
}

// The right-hand side of a line's equation: "+" before a positive intercept,
// none for 0, the intercept alone when the slope is 0 too.
QString LineTerm(long double m, long double b) {
    // Slope 0 with an intercept still keeps its "*X" term here; the tangent part catches slope 0
    // before it calls.
    if (b > 0) return Result(m) + QStringLiteral("*X+") + Result(b);
    // No sign is added, since a negative intercept brings its own minus.
    if (b < 0) return Result(m) + QStringLiteral("*X") + Result(b);
    if (m != 0) return Result(m) + QStringLiteral("*X");
    return Result(m);
}

void Mark(Canvas& c, QPoint p) {
    c.Ellipse(p.x() + 3, p.y() - 3, p.x() - 3, p.y() + 3);
}

}  // namespace

bool IsTangentSecantMode() { return GraphMode == kModeTangentSecant; }

std::vector<TangentSecantText> PaintTangentSecant(Canvas& c, const TangentSecantOptions& o) {
    std::vector<TangentSecantText> written;
    const QString function = Trim(o.Function);
    const long double x1 = o.P;
    const long double x2 = o.Q;
    // The failure flag is read straight after the evaluation, before the next call can change
    // EvaluationError. A MathError ends here and yields 0, so it never leaves the painter from
    // this call.
    auto f = [&function](long double x, bool& failed) {
        long double y = 0;
        try {
            y = EvaluateFormula(function, 0, x);
        } catch (const MathError&) {
            y = 0;
        }
        failed = EvaluationError != 0;
        return y;
    };
    GraphFunctionTerm = function;
    bool failedP = false, failedQ = false;
    const long double y1 = f(x1, failedP);
    Text(c, written, 20, QStringLiteral("f(x) = ") + function);
    Text(c, written, 50, QStringLiteral("Point P (") + CoordinateText(x1, y1) + u')');
    const long double y2 = f(x2, failedQ);
    Text(c, written, 70, QStringLiteral("Point Q (") + CoordinateText(x2, y2) + u')');
    c.Pen.Color = clBlack;
    // Without both values there is no secant to place. Each point has its own row, so both
    // messages can stand together.
    if (failedP || failedQ) {
        if (failedP) Text(c, written, 90, QStringLiteral("x = ") + Result(x1) + QStringLiteral("  y = not defined"));
        if (failedQ) Text(c, written, 110, QStringLiteral("x = ") + Result(x2) + QStringLiteral("  y = not defined"));
        return written;
    }
    const QPoint p = Pixel(x1, y1);
    const QPoint q = Pixel(x2, y2);

    // P and Q may coincide, and the quotient below would then divide by zero.
    const bool secant = x2 != x1;
    long double ms = 0, bs = 0, secantAngle = 0;
    if (secant) {
        // For X^2 with P at 1 and Q at 3: ms = (9 - 1) / (3 - 1) = 4 and bs = 1 - 4 * 1 = -3.
        ms = (y2 - y1) / (x2 - x1);
        bs = y1 - ms * x1;
        // The secant takes the pen width the canvas has at this point, while the tangent below has
        // a fixed 1.
        DrawClippedLine(c, clGreen, 0, static_cast<std::uint8_t>(c.Pen.Width), ms, bs, x1, y1);
        secantAngle = Degrees(ms);
    }
    if (ms != 0) {
        Text(c, written, 90, QStringLiteral("Slope of secant ms = ") + Fixed(ms));
        Text(c, written, 110, QStringLiteral("Angle of secant = ") + Fixed(secantAngle) + QStringLiteral(" \u00B0"));
    }
    if (o.SecantTriangle) {
        c.Brush.SetStyle(BrushStyle::Solid);
        c.Brush.SetColor(clGreen);
        c.Pen.Color = clBlack;
        // The right angle lies at Q's x and P's y, so the legs are x2 - x1 and y2 - y1.
        const QPoint corners[] = {p, q, QPoint(PixelX(x2), PixelY(y1))};
        c.Polygon(corners);
    }
    // Text() leaves the brush clear, so it is set to solid again for the marks. They come after
    // the triangle, which would otherwise cover them.
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(clGreen);
    c.Pen.Color = clBlack;
    Mark(c, p);
    Mark(c, q);
    c.Brush.SetStyle(BrushStyle::Clear);
    if (o.AuxiliaryLines) {
        c.Pen.Color = clGray;
        // From each point one line runs level to the y axis and one upright to the x axis.
        for (const QPoint& point : {p, q}) {
            c.MoveTo(point.x(), point.y());
            c.LineTo(PixelX(0), point.y());
            c.MoveTo(point.x(), point.y());
            c.LineTo(point.x(), PixelY(0));
        }
        c.Pen.Color = clBlack;
    }
    c.Font.Color = clBlack;
    SetBold(c, true);
    c.TextOut(p.x() + 8, p.y(), QStringLiteral("P"));
    c.TextOut(q.x() + 8, q.y(), QStringLiteral("Q"));
    SetBold(c, false);
    if (secant) Text(c, written, 130, QStringLiteral("Secant : Y = ") + LineTerm(ms, bs), clGreen);

    // Without the tangent, TangentValues keeps what it held before.
    if (!o.Tangent) return written;
    long double mt = 0, bt = 0, tangentAngle = 0, y0 = 0;
    QString tangentText;
    bool lastFailed = false;
    try {
        GraphFunctionTerm = function;
        ReuseBracketCount = 0;
        // Slot 1, the analysis position, is left out on purpose. Slots 4 and 5 belong to the
        // normal, which this figure does not have.
        for (int k : {0, 2, 3, 4, 5}) TangentValues[static_cast<std::size_t>(k)] = 0;
        bool failed0 = false;
        y0 = f(x1, failed0);
        const long double y1Step = f(x1 + kStep, lastFailed);
        // The slope of the tangent window; where that has none, the forward
        // quotient of what could be computed.
        long double slope = 0;
        mt = CheckFinite(TangentSlope(function, x1, slope) ? slope : CheckedDiv(y1Step - y0, kStep));
        TangentValues[0] = mt;
        // For X^2 at x1 = 1: mt = 2 and bt = 1 - 2 * 1 = -1.
        bt = CheckFinite(y0 - mt * x1);
        tangentText = mt == 0 ? QStringLiteral("Y = ") + Result(bt) : QStringLiteral("Y = ") + LineTerm(mt, bt);
        TangentValues[2] = mt;
        TangentValues[3] = bt;
        tangentAngle = Degrees(mt);
        if (o.TangentTriangle) {
            c.Brush.SetStyle(BrushStyle::Solid);
            c.Brush.SetColor(clBlue);
            c.Pen.Color = clBlack;
            // The level leg is one unit long, so the upright leg equals the slope. For X^2 at 1
            // the corners are (1, 1), (2, 1) and (2, 3).
            const QPoint corners[] = {Pixel(x1, y1), Pixel(x1 + 1, y1), Pixel(x1 + 1, (x1 + 1) * mt + bt)};
            c.Polygon(corners);
            c.Brush.SetStyle(BrushStyle::Clear);
        }
    } catch (const MathError&) {
        // The tangent is drawn with the values reached.
    }
    DrawClippedLine(c, clBlue, 0, 1, mt, bt, x1, y0);
    Text(c, written, 150, QStringLiteral("Slope of tangent mt = ") + Fixed(mt));
    Text(c, written, 170, QStringLiteral("Angle of tangent = ") + Fixed(tangentAngle) + QStringLiteral(" \u00B0"));
    Text(c, written, 190, QStringLiteral("Tangent : ") + tangentText, clBlue);
    // When P and Q coincide, the secant part left row 130 empty, and the tangent's equation stands
    // there as the secant's limit.
    if (!lastFailed && !secant) Text(c, written, 130, QStringLiteral("Secant : ") + tangentText, clGreen);
    if (ms == 0) {
        Text(c, written, 90, QStringLiteral("Slope of secant ms = ") + Fixed(mt));
        Text(c, written, 110, QStringLiteral("Angle of secant = ") + Fixed(tangentAngle) + QStringLiteral(" \u00B0"));
    }
    return written;
}

}  // namespace kv
