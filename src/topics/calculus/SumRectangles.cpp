/*
 * Draws the rectangles of upper and lower sums and adds up their heights, then writes the figure's
 * legend and result lines. DrawSumRectangles walks the subintervals, lets
 * ChooseSubintervalRectangles pick heights and colours for each, and leaves the totals and the
 * width in shared globals. It also sets GraphTopOffset for every subinterval, and Row reads that
 * offset, so rows have to be computed after it. PaintSumsFigure draws the rectangles first and the
 * text over them.
 */
#include "topics/calculus/SumRectangles.h"

#include <algorithm>
#include <cmath>

#include "core/forms/NumberFieldText.h"
#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/PainterState.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Canvas.h"

namespace kv {

namespace {

constexpr long double kRowLimit = 10000;
constexpr int kLineStep = 20;

long double F(const QString& term, long double x) { return EvaluateFormula(term, 0, x); }

// The pixel row of a value with the offset of the current subinterval, held
// to +-10000 before it is rounded.
int Row(long double v) {
    const long double row = ViewOriginY - v / ViewScaleY + GraphTopOffset;
    return GuardedPixel(std::clamp(row, -kRowLimit, kRowLimit));
}

// Columns take no offset, unlike rows, so they do not depend on the current subinterval.
int Column(long double x) { return GuardedPixel(x / ViewScaleX + ViewOriginX); }

// The offset the rows of a subinterval get: one pixel less while the value at
// its left end (for the first one: the value one width before a) is negative.
std::uint8_t OffsetFor(long double leftValue) {
    // With linear scaling a negative left value gives 5 and any other gives 6; without it they
    // give 4 and 5.
    const int base = LinearScaling ? 6 : 5;
    return static_cast<std::uint8_t>(leftValue < 0 ? base - 1 : base);
}

void Swatch(Canvas& c, TColor colour, int top) {
    c.Brush.SetColor(colour);
    c.Brush.SetStyle(BrushStyle::Solid);
    c.FillRect(11, top, 19, top + 8);
    // Leaves the brush clear, so the text written next to the swatch gets no filled background.
    c.Brush.SetStyle(BrushStyle::Clear);
}

}  // namespace

SubintervalRectangles ChooseSubintervalRectangles(SumKind kind, long double left, long double right) {
    SubintervalRectangles r;
    // A tie takes the left value.
    const long double larger = right > left ? right : left;
    const long double smaller = right < left ? right : left;
    auto add = [&r](long double height, bool second) {
        r.Height[r.Count] = height;
        r.SecondColour[r.Count] = second;
        ++r.Count;
    };
    switch (kind) {
    case SumKind::Upper: add(larger, false); break;
    case SumKind::Lower: add(smaller, false); break;
    case SumKind::Both:
        // The rectangle farther from the axis first, the nearer one over it
        // in the second colour; across a sign change both parts in the first.
        if (left > 0 && right > 0) {
            // The order matters because a later rectangle covers an earlier one. For values 2 and
            // 3, the height 3 is drawn first and 2 over it, which leaves the strip between them in
            // the first colour.
            add(larger, false);
            add(smaller, true);
        } else if (left < 0 && right < 0) {
            // Below the axis the smaller value reaches farther: for -2 and -3, the height -3 comes
            // first and -2 covers its upper part.
            add(smaller, false);
            add(larger, true);
        } else if (right > 0 && left < 0) {
            // The two parts lie on opposite sides of the axis, so neither hides the other.
            add(right, false);
            add(left, false);
        } else if (right < 0 && left > 0) {
            add(left, false);
            add(right, false);
        }
        break;
    }
    return r;
}

void DrawSumRectangles(Canvas& canvas, const SumRectangles& sums) {
    // Reset ahead of the early return, so that a figure without rectangles does not keep the
    // totals of the one before.
    UpperSumTotal = 0;
    LowerSumTotal = 0;
    SumRectangleWidth = 0;
    if (!sums.Shown || sums.Count <= 0) return;
    const BrushStyle fill = sums.Hatched ? BrushStyle::BDiagonal : BrushStyle::Solid;
    SetCanvasPen(canvas, clBlack, 0, 1);
    const int n = sums.Count;
    const long double a = sums.From;
    const long double h = std::fabs(a - sums.To) / n;
    SumRectangleWidth = h;
    // The value one width before the start serves just to choose the row offset of the first
    // subinterval; it enters neither total.
    long double previous = F(sums.Term, a - h);
    for (int i = 0; i <= n; ++i) {
        GraphTopOffset = OffsetFor(previous);
        const long double xl = a + i * h, xr = a + (i + 1) * h;
        const long double right = F(sums.Term, xr);
        // Cleared between the two evaluations, so that `failed` speaks for the left end alone.
        EvaluationError = 0;
        const long double left = F(sums.Term, xl);
        const bool failed = EvaluationError != 0;
        EvaluationError = 0;
        // The right value is the next subinterval's left value, from which its offset is chosen.
        // It is stored before the continue so that a skipped subinterval passes it on too.
        previous = right;
        // The extra pass with i equal to n draws and adds nothing; it leaves GraphTopOffset chosen
        // from the value at the right end of the range.
        if (i >= n || failed) continue;
        // Follows the same tie rule as ChooseSubintervalRectangles, and the two must agree for the
        // totals to match the drawn heights.
        const long double larger = right > left ? right : left;
        const long double smaller = right < left ? right : left;
        // The totals are sums of heights without the width. For f(x) = x from 0 to 2 in 4 steps,
        // the upper total is 0.5 + 1 + 1.5 + 2 = 5 and the lower 3; times the width 0.5 the areas
        // are 2.5 and 1.5.
        if (sums.Kind != SumKind::Lower) UpperSumTotal += larger;
        if (sums.Kind != SumKind::Upper) LowerSumTotal += smaller;
        const SubintervalRectangles chosen = ChooseSubintervalRectangles(sums.Kind, left, right);
        // The axis row is computed anew each time because it shifts with the subinterval's offset,
        // as the heights do.
        const int x1 = Column(xl), x2 = Column(xr), axis = Row(0);
        for (int k = 0; k < chosen.Count; ++k) {
            canvas.Brush.SetColor(chosen.SecondColour[k] ? sums.Colour2 : sums.Colour1);
            canvas.Brush.SetStyle(fill);
            canvas.Rectangle(x1, axis, x2, Row(chosen.Height[k]));
        }
    }
    canvas.Brush.SetStyle(BrushStyle::Clear);
}

void PaintSumsFigure(Canvas& canvas, const SumsFigureOptions& options) {
    DrawSumRectangles(canvas, options.Rectangles);
    // Needed even though the rectangles' drawing ends with a clear brush, since its early return
    // leaves the brush untouched.
    canvas.Brush.SetStyle(BrushStyle::Clear);
    if (!options.ShowText) return;
    const FontStyles style = canvas.Font.Style;
    canvas.Font.Style = static_cast<FontStyles>(style | fsBold);
    // The row is shared with swatchLine, so the plain lines continue below the legend: the formula
    // stands at row 60 when both sums are shown and at row 40 for one.
    int y = 20;
    const auto swatchLine = [&canvas, &y](TColor colour, const QString& text) {
        Swatch(canvas, colour, y + 2);
        canvas.Font.Color = colour;
        canvas.TextOut(30, y, text);
        y += kLineStep;
    };
    const SumKind kind = options.Rectangles.Kind;
    if (kind != SumKind::Lower) swatchLine(options.UpperColour, QStringLiteral("Upper sums"));
    if (kind != SumKind::Upper) swatchLine(options.LowerColour, QStringLiteral("Lower sums"));
    canvas.Font.Color = clBlack;
    QStringList lines{QStringLiteral("f(x) = ") + options.Formula,
                      QStringLiteral("Integration range : ") + TrimTrailingZeros(options.RangeFrom) +
                          QStringLiteral(" <= x <= ") + TrimTrailingZeros(options.RangeTo),
                      QStringLiteral("Step count : ") + IntToStr(options.Rectangles.Count)};
    lines += options.ResultLines;
    for (const QString& line : lines) {
        canvas.TextOut(30, y, line);
        y += kLineStep;
    }
    // Gives the canvas back the font style it came with; the font colour stays black.
    canvas.Font.Style = style;
}

}  // namespace kv
