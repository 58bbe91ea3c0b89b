// The strips of the integration methods under a function graph.
#include "topics/calculus/IntegrationStrips.h"

#include <QPoint>
#include <algorithm>
#include <array>
#include <cmath>

#include "core/forms/NumberFieldText.h"
#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/PainterState.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"
#include "platform/base/Strings.h"
#include "platform/gfx/Canvas.h"

namespace kv {

namespace {

constexpr std::size_t kFillEntry = 35;
constexpr long double kRowLimit = 10000;

// Rows are held within ±10000 while still floating point, so a steep value near a pole never
// reaches the int conversion in Pixel as a huge number.
long double ClampRow(long double row) { return std::clamp(row, -kRowLimit, kRowLimit); }
long double Column(long double x) { return x / ViewScaleX + ViewOriginX; }
// Pixel rows grow downwards, so y is subtracted from the origin row. Row(0) is the x axis, the
// base line of the strips.
long double Row(long double y) { return ClampRow(ViewOriginY - y / ViewScaleY + GraphTopOffset); }

// f(x) of the handed-over term; `failed` tells whether the evaluation failed.
long double F(long double x, bool& failed) {
    const long double y = EvaluateFormula(GraphFunctionTerm, 0, x);
    // The error state is read straight after the evaluation, so that each value is paired with its
    // own flag.
    failed = EvaluationError != 0;
    return y;
}

int Pixel(long double v) { return static_cast<int>(Round(v)); }

struct PixelPoint {
    long double x = 0, y = 0;
};

// Draws the strips of the rule over [a, a + n h].
class StripPainter {
public:
    // Both limits are parsed here, so a text that is no number throws before anything is drawn.
    // The step count is the divisor of the width and must not be 0; limits 0 and 2 with 10 steps
    // give h_ = 0.2.
    StripPainter(Canvas& canvas, const IntegrationStripsOptions& options, bool underGraph, double setUpStep)
        : canvas_(canvas), options_(options), underGraph_(underGraph), setUpStep_(setUpStep) {
        a_ = StrToFloat(StripBlanks(options.FromText));
        const long double b = StrToFloat(StripBlanks(options.ToText));
        n_ = options.Steps;
        h_ = std::fabs(a_ - b) / n_;
    }

    // Rectangles and trapezoids take one interval per pass. Simpson works in pairs: an odd i
    // stores the left node in start_, and the even i after it draws the arc from there. With n_ =
    // 4, i = 1 stores node 0, i = 2 draws to node 2, i = 3 stores node 2 and i = 4 draws to node
    // 4. With n_ = 5 the last pass only stores a start, so the fifth interval gets no arc.
    void Areas() {
        canvas_.Brush.SetColor(FillColours[kFillEntry]);
        canvas_.Brush.SetStyle(BrushStyle::Solid);
        const bool simpson = options_.Rule == IntegrationRule::Simpson;
        for (int i = simpson ? -1 : 0; i <= n_; ++i) {
            if (simpson) {
                // The test is against 0 and not 1 because -1 % 2 is -1 in C++, and the Simpson
                // loop starts at -1.
                if (i % 2 != 0) {
                    bool failed = false;
                    start_ = {Column(X(i - 1)), Row(F(X(i - 1), failed))};
                    if (underGraph_) PlotStep = setUpStep_;
                } else {
                    if (underGraph_) PlotStep = 1;
                    // At i = 0 there is no pair of intervals to the left yet, so no arc is drawn.
                    if (i > 0) Arc(i);
                    continue;
                }
            }
            IntervalStep(i);
        }
    }

    // The vertical lines of Simpson's nodes; a value that fails counts as 0.
    void Nodes() {
        SetBlackPen();
        for (int i = 0; i <= n_; ++i) {
            bool failed = false;
            long double y = F(X(i), failed);
            if (failed) y = 0;
            const int column = Pixel(Column(X(i)));
            ClampedMoveTo(canvas_, column, Pixel(Row(0)));
            ClampedLineTo(canvas_, column, Pixel(Row(y)));
        }
    }

    int Steps() const { return n_; }

private:
    long double X(int i) const { return a_ + i * h_; }

    void SetBlackPen() {
        canvas_.Pen.Color = clBlack;
        canvas_.Pen.Style = PenStyle::Solid;
        canvas_.Pen.Width = 1;
    }

    void IntervalStep(int i) {
        // Simpson's odd passes come here too; neither drawing branch matches them, so they only
        // leave the black pen and the fill brush set.
        const long double xl = Column(X(i)), xr = Column(X(i + 1));
        bool failedRight = false, failed = false;
        const long double fr = F(X(i + 1), failedRight);
        const long double fl = F(X(i), failed);
        const long double axis = Row(0), yr = Row(fr), yl = Row(fl);
        // The loop in Areas runs up to n_ inclusive, but an interval needs a right node, so i = n_
        // draws nothing. An interval whose left value fails is left out as well.
        if (i >= n_ || failed) return;
        SetBlackPen();
        canvas_.Brush.SetColor(FillColours[kFillEntry]);
        if (options_.Rule == IntegrationRule::Trapezoids) {
            // The corners go up the left side, along the top and down the right side; another
            // order would make the outline cross itself.
            const std::array<QPoint, 4> corners = {QPoint(Pixel(xl), Pixel(axis)), QPoint(Pixel(xl), Pixel(yl)),
                                                   QPoint(Pixel(xr), Pixel(yr)), QPoint(Pixel(xr), Pixel(axis))};
            canvas_.Polygon(corners);
        } else if (options_.Rule == IntegrationRule::Rectangles) {
            // Only the left value sets the height; the right node gives just the column where the
            // rectangle ends.
            canvas_.Rectangle(Pixel(xl), Pixel(axis), Pixel(xr), Pixel(yl));
        }
    }

    // These two lead from pixels back to function coordinates, so that Arc can fit its parabola to
    // the nodes as they were placed on the screen.
    static long double WorldX(long double px) { return px * ViewScaleX + ViewXMin; }
    static long double WorldY(long double py) { return ViewYMax - (py - GraphTopOffset) * ViewScaleY; }

    // The parabola through the nodes x_(i-2), x_(i-1), x_i, drawn in black
    // with the columns under it filled down to the x axis.
    void Arc(int i) {
        bool failed = false;
        // The fit uses the clamped rows, so a node far outside the view counts as lying at the row
        // limit and not at its true value.
        const PixelPoint r{Column(X(i)), Row(F(X(i), failed))};
        const PixelPoint m{Column(X(i - 1)), Row(F(X(i - 1), failed))};
        const long double xs = WorldX(start_.x), ys = WorldY(start_.y);
        const long double xm = WorldX(m.x), ym = WorldY(m.y);
        const long double xr = WorldX(r.x), yr = WorldY(r.y);
        const long double denominator = (xs - xm) * (xs - xr) * (xm - xr);
        // Two nodes with the same x, as when both limits are equal and h_ is 0, determine no
        // parabola; leaving here also avoids the division by 0.
        if (denominator == 0) return;
        // A, B and C are the coefficients of A x² + B x + C through the three nodes. For (0, 0),
        // (1, 1) and (2, 4) the denominator is -2, which gives A = (2 - 4) / -2 = 1 and B = C = 0,
        // so y = x².
        const long double A = (xr * (ym - ys) + xm * (ys - yr) + xs * (yr - ym)) / denominator;
        const long double B = (xr * xr * (ys - ym) + xm * xm * (yr - ys) + xs * xs * (ym - yr)) / denominator;
        const long double C =
            (xm * xr * (xm - xr) * ys + xr * xs * (xr - xs) * ym + xs * xm * (xs - xm) * yr) / denominator;
        const int axisRow = Pixel(ViewOriginY + GraphTopOffset);
        int row = 0, counter = 0;
        for (long double px = start_.x; px <= r.x; px += 1) {
            ++counter;
            ReuseBracketCount = counter;
            const long double x = WorldX(px);
            const long double y = A * x * x + B * x + C;
            const long double q = (ViewYTop - y) / ViewScaleY + GraphTopOffset;
            // A row that is not finite keeps that of the column before, so the outline goes on
            // level instead of jumping.
            if (std::isfinite(q)) row = Pixel(ClampRow(q));
            const int column = Pixel(px);
            // Only the first arc starts with a bare move. Later arcs draw a line from the position
            // where the previous arc left the pen, which keeps the outline connected across the
            // double strips.
            if (i == 2 && counter == 1) {
                ClampedMoveTo(canvas_, column, row);
                continue;
            }
            SetBlackPen();
            ClampedLineTo(canvas_, column, row);
            // The fill starts one row below the curve row to leave the black outline pixel
            // standing. The pen then returns to the curve row, since the next column's outline is
            // drawn from there.
            canvas_.Pen.Color = FillColours[kFillEntry];
            ClampedMoveTo(canvas_, column, row + 1);
            ClampedLineTo(canvas_, column, axisRow);
            ClampedMoveTo(canvas_, column, row);
            // The first arc has already skipped its first column above, so this line appears only
            // from the second arc on: with six steps at nodes 2 and 4.
            if (counter == 1) {
                // The boundary of the double strip.
                canvas_.Pen.Color = clBlack;
                ClampedLineTo(canvas_, column, axisRow);
                ClampedMoveTo(canvas_, column, row);
            }
        }
        // The count was raised with every column and goes back to 0 here, so it does not outlast
        // the arc.
        ReuseBracketCount = 0;
        SetBlackPen();
    }

    Canvas& canvas_;
    const IntegrationStripsOptions& options_;
    bool underGraph_;
    double setUpStep_;
    long double a_ = 0, h_ = 0;
    int n_ = 1;
    PixelPoint start_;
};

QString RuleName(IntegrationRule rule) {
    switch (rule) {
    case IntegrationRule::Rectangles: return QStringLiteral("Rectangle method");
    case IntegrationRule::Simpson: return QStringLiteral("Simpson method");
    case IntegrationRule::Trapezoids: return QStringLiteral("Trapezoid method");
    default: return QString();
    }
}

}  // namespace

void SetIntegrationCurvePen(Canvas& canvas) {
    const TopicGraphStyle& style = GraphStyles[kStyleIntegrationMethods];
    SetCanvasPen(canvas, style.Colors[0], style.Styles[0], style.Bold[0] ? 2 : 1);
    // The font copies the pen, so the pen has to be set first.
    canvas.Font.Color = canvas.Pen.Color;
}

void PaintIntegrationStripsUnderGraph(Canvas& canvas, const IntegrationStripsOptions& options, int boxHeight,
                                      double setUpStep) {
    if (options.Checking) {
        canvas.Pen.Color = clBlue;
        canvas.Pen.Style = PenStyle::Dash;
        canvas.Pen.Width = 1;
        for (const QString& limit : {options.FromText, options.ToText}) {
            const int column = Pixel(StrToFloat(Trim(limit)) / ViewScaleX + ViewOriginX);
            ClampedMoveTo(canvas, column, 5);
            ClampedLineTo(canvas, column, boxHeight);
        }
        SetIntegrationCurvePen(canvas);
        return;
    }
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 1;
    StripPainter strips(canvas, options, true, setUpStep);
    strips.Areas();
    // The node lines come after the areas, otherwise the column fill would cover them.
    if (options.Rule == IntegrationRule::Simpson) strips.Nodes();
    SetIntegrationCurvePen(canvas);
}

void PaintIntegrationMethodsFigure(Canvas& canvas, const IntegrationStripsOptions& options, bool showText) {
    canvas.Brush.SetStyle(BrushStyle::Clear);
    canvas.Pen.Width = 1;
    canvas.Pen.Color = clBlack;
    if (options.WindowOpen && options.FirstPage) {
        // PlotStep is passed only to complete the arguments: with underGraph false the painter
        // never writes it.
        StripPainter strips(canvas, options, false, PlotStep);
        if (!options.Checking) strips.Areas();
        if (options.Rule == IntegrationRule::Simpson) strips.Nodes();
    }
    if (showText && options.WindowOpen) {
        canvas.Font.Style = static_cast<FontStyles>(canvas.Font.Style | fsBold);
        canvas.Font.Color = FillColours[kFillEntry];
        canvas.Brush.SetColor(FillColours[kFillEntry]);
        canvas.Brush.SetStyle(BrushStyle::Solid);
        canvas.FillRect(11, 22, 19, 30);
        // The brush was solid for the small colour square beside the method name and is cleared
        // again before the texts are written.
        canvas.Brush.SetStyle(BrushStyle::Clear);
        canvas.TextOut(30, 20, RuleName(options.Rule));
        canvas.Font.Color = clBlack;
        canvas.TextOut(30, 40, QStringLiteral("f(x) = ") + Trim(options.Formula));
        canvas.TextOut(30, 60, QStringLiteral("Integration range : ") + TrimTrailingZeros(Trim(options.FromText)) +
                                   QStringLiteral(" <= x <= ") + TrimTrailingZeros(Trim(options.ToText)));
        canvas.TextOut(30, 80, QStringLiteral("Step count : ") + IntToStr(options.Steps));
        // The bold bit is removed whatever it was before, so a font that came in bold leaves here
        // without it.
        canvas.Font.Style = static_cast<FontStyles>(canvas.Font.Style & ~fsBold);
    }
    canvas.Brush.SetStyle(BrushStyle::Clear);
    SetIntegrationCurvePen(canvas);
}

namespace {

using StripsReader = IntegrationStripsOptions (*)();
constinit StripsReader gStripsReader = nullptr;

}  // namespace

IntegrationStripsOptions CurrentIntegrationStripsOptions() {
    return gStripsReader ? gStripsReader() : IntegrationStripsOptions{};
}

void RegisterIntegrationStripsReader(IntegrationStripsOptions (*reader)()) {
    // There is one slot: a later registration replaces the earlier reader, and a null pointer
    // brings back the default options.
    gStripsReader = reader;
}

}  // namespace kv
