// Bars, value labels, ticks, numbers and contour of a distribution graph, and
// the operating characteristic of the hypothesis test.
#include "topics/stochastics/DistributionBars.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/formula/FormulaState.h"
#include "core/numeric/GeometryRoutines.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/EscapeKey.h"

namespace kv {

namespace {

// The view scales are world units per pixel, hence the division. With a scale of 0.05 and an
// origin at 100, x = 2 lands at 2 / 0.05 + 100 = 140.
long double PixelX(long double x) { return x / ViewScaleX + ViewOriginX; }
// Pixel rows grow downwards, so a larger y gives a smaller row.
long double PixelY(long double y) { return ViewOriginY - y / ViewScaleY + GraphTopOffset; }
int R(long double v) { return static_cast<int>(Round(v)); }

// Paints one bar graph. It keeps references to the canvas and the graph, so both must outlive it;
// PaintDistributionGraph uses it as a temporary within one statement.
class BarPainter {
public:
    BarPainter(Canvas& canvas, const DistributionGraph& graph) : c_(canvas), g_(graph) {
        axis_ = R(ViewOriginY) + GraphTopOffset;
    }

    // Pass k draws bar k first and then the label of k - 1, so that a wide label reaching over its
    // right neighbour is not covered by that bar. The order of drawing decides what stays visible.
    void Paint() {
        const int count = static_cast<int>(g_.Values.size());
        // Without this, V(0) would index an empty list.
        if (count == 0) return;
        SetFill(0);
        c_.Pen.Width = 1;
        // Bar 0 is drawn apart because its left edge is the adjustable Shift; with -0.5 it is as
        // wide as the others.
        if (g_.Bars) c_.Rectangle(R(PixelX(g_.Shift)), axis_, R(PixelX(0.5)), R(PixelY(V(0))));
        for (int k = 1; k < count; ++k) {
            SetFill(k);
            c_.Pen.Width = 1;
            if (g_.Bars) c_.Rectangle(R(PixelX(k - 0.5L)), axis_, R(PixelX(k + 0.5L)), R(PixelY(V(k))));
            // A clear brush keeps the text background from painting over the bars.
            c_.Brush.SetStyle(BrushStyle::Clear);
            if (g_.Text) Annotate(k - 1);
            SetFill(k);
            if (g_.Contour) {
                // Each pass marks just the right end of its line, so point 0 needs its circle
                // here. A list with a single value gets no contour at all.
                if (k == 1) Mark(0);
                // The hypothesis test joins no line to its last point.
                if (!g_.Hypothesis || k < count - 1) {
                    c_.Pen.Color = g_.ContourColour;
                    // Styles above 4 fall back to 0, the first one, so the cast gets a number from
                    // 0 to 4.
                    c_.Pen.Style = static_cast<PenStyle>(g_.ContourStyle <= 4 ? g_.ContourStyle : 0);
                    c_.Pen.Width = g_.ContourWidth;
                    Line(PixelX(k - 1), PixelY(V(k - 1)), PixelX(k), PixelY(V(k)));
                    // The pen goes back to thin solid black so that the circle and the next bar's
                    // outline do not take on the contour's look.
                    c_.Pen.Color = clBlack;
                    c_.Pen.Style = PenStyle::Solid;
                    c_.Pen.Width = 1;
                    Mark(k);
                }
            }
        }
        // The loop labels k - 1, which leaves the last value over: with 6 values it did 0 to 4,
        // and this adds 5.
        if (g_.Text && !g_.Hypothesis) {
            c_.Brush.SetStyle(BrushStyle::Clear);
            Annotate(count - 1);
        }
    }

private:
    // Reads the text of value k on first use and keeps the number. Because reading is delayed, a
    // bad text stops the painting at its own bar, after the earlier ones are drawn.
    long double V(int k) {
        if (k >= static_cast<int>(values_.size())) values_.resize(static_cast<std::size_t>(k) + 1, -1);
        // Each entry is read once; a text that is no number throws ConvertError.
        if (!read_.contains(k)) {
            values_[static_cast<std::size_t>(k)] = StrToFloat(g_.Values[k]);
            read_.insert(k);
        }
        return values_[static_cast<std::size_t>(k)];
    }

    // The limits themselves count as inside: with a range of 2 to 7 and both sides tested, 1 and 8
    // are outside, 2 and 7 are not. A one-sided test looks at one limit and ignores the other.
    bool Outside(int k) const {
        if (!g_.Hypothesis) return false;
        switch (g_.Side) {
        case HypothesisSide::Left: return k < g_.RangeLow;
        case HypothesisSide::Right: return k > g_.RangeHigh;
        case HypothesisSide::Both: return k < g_.RangeLow || k > g_.RangeHigh;
        }
        return false;
    }

    void SetFill(int k) {
        c_.Brush.SetColor(Outside(k) ? g_.OutsideFill : g_.Fill);
    }

    void Line(long double x1, long double y1, long double x2, long double y2) {
        c_.MoveTo(R(x1), R(y1));
        c_.LineTo(R(x2), R(y2));
    }

    // Draws a circle 6 pixels across, centred on the top of value j.
    void Mark(int j) {
        const long double x = PixelX(j), y = PixelY(V(j));
        c_.Ellipse(R(x + 3), R(y - 3), R(x - 3), R(y + 3));
    }

    // Writes the value above the bar, and the tick and number below the axis. The comparisons use
    // the rounded text, so the decimal sign has to match: 0.00004 reads 0.0000 and gets no label,
    // though its tick and number are still drawn, while 0.99996 in a cumulative graph becomes "1".
    void Annotate(int j) {
        const long double v = V(j);
        QString t = FloatToStrF(v, ffFixed, 5, 4);
        const QString zero = DecimalComma ? QStringLiteral("0,0000") : QStringLiteral("0.0000");
        const QString one = DecimalComma ? QStringLiteral("1,0000") : QStringLiteral("1.0000");
        if (g_.Cumulative && t == one) t = QStringLiteral("1");
        if (t != zero) {
            const int w = c_.TextWidth(t);
            c_.TextOut(R(PixelX(j) - w / 2.0L), R(PixelY(v)) - 15, t);
        }
        c_.Pen.Color = clBlack;
        Line(PixelX(j), ViewOriginY + GraphTopOffset, PixelX(j), ViewOriginY + 10 + GraphTopOffset);
        c_.TextOut(R(PixelX(j)), R(ViewOriginY) + GraphTopOffset + 15, IntToStr(j));
    }

    Canvas& c_;
    const DistributionGraph& g_;
    int axis_ = 0;
    // Parsed values by index. Gaps hold -1, but read_ decides whether an entry is valid.
    std::vector<long double> values_;
    QSet<int> read_;
};

// Plots the error in percent over the true probability, one value per pixel column, and fills the
// area between axis and curve with vertical lines.
void PaintOperatingCharacteristic(Canvas& curves, Canvas& heading, const DistributionGraph& g) {
    heading.Font.Color = clRed;
    heading.Font.SetSize(12);
    heading.Font.Style = static_cast<FontStyles>(heading.Font.Style | fsBold);
    heading.Font.Name = QStringLiteral("Arial");
    heading.TextOut(18, 0, QStringLiteral("Error second kind in %"));
    heading.Font.Color = clBlack;

    const long double axis = ViewOriginY + GraphTopOffset;
    const auto row = [](long double beta) { return (ViewYTop - beta) / ViewScaleY + GraphTopOffset; };
    curves.Pen.Color = clBlack;
    curves.Pen.Mode = PenMode::NotXor;
    for (int c = 0; c <= PlotWidth; ++c) {
        // Escape ends the sweep but not the function: the pen mode is still reset and the line at
        // P0 still drawn.
        if (EscapeKeyDown()) break;
        const long double x = c * static_cast<long double>(ViewScaleX) + ViewXMin;
        const int r = R(row(SecondKindError(g, x)));
        // The first column has no predecessor to join, so it just sets the pen position.
        if (c == 0) {
            curves.MoveTo(c, r);
            continue;
        }
        curves.LineTo(c, r);
        curves.Pen.Color = clYellow;
        curves.MoveTo(c, R(axis));
        curves.LineTo(c, r);
        curves.Pen.Color = clBlack;
        // The vertical line moved the pen away. Returning to the curve point lets the next
        // column's LineTo continue the curve.
        curves.MoveTo(c, r);
    }
    curves.Pen.Color = clBlack;
    curves.Pen.Mode = PenMode::Copy;
    // Marks the error at the hypothetical probability by a line from the axis up to the curve.
    const int x0 = R(PixelX(g.P0));
    curves.MoveTo(x0, R(axis));
    curves.LineTo(x0, R(row(SecondKindError(g, g.P0))));
}

}  // namespace

long double SecondKindError(const DistributionGraph& g, long double x) {
    const long double q = 1 - x;
    const int n = g.SampleSize;
    int low = 0, high = n;
    if (g.Side == HypothesisSide::Left || g.Side == HypothesisSide::Both) low = g.From;
    if (g.Side == HypothesisSide::Right || g.Side == HypothesisSide::Both) high = g.To;
    long double beta = 0;
    // Limits beyond 0 to n are cut off here; if low exceeds high the loop does not run and the
    // error is 0.
    for (int k = std::max(low, 0); k <= std::min(high, n); ++k) {
        const long double xk = k == 0 ? 1 : std::pow(x, k);
        const long double qk = n - k == 0 ? 1 : std::pow(q, n - k);
        beta += BinomialCoefficient(n, k) * xk * qk;
    }
    return 100 * beta;
}

void PaintDistributionGraph(Canvas& curves, Canvas& heading, const DistributionGraph& graph) {
    switch (graph.Kind) {
    case DistributionGraphKind::Bars:
        // After an error the bars already painted stay, and the canvas keeps the pen and brush set
        // at that moment.
        try {
            BarPainter(curves, graph).Paint();
        } catch (const Error&) {
            // a value that is no number: the rest of the graph is not drawn
        }
        break;
    case DistributionGraphKind::OperatingCharacteristic: PaintOperatingCharacteristic(curves, heading, graph); break;
    default: break;
    }
}

}  // namespace kv
