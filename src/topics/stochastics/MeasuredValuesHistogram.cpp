/*
 * Paints one rectangle per class from the x axis to the height of its count, converting world
 * values to whole pixels through HistogramView. PaintMeasuredValuesHistogram sets the pen once,
 * and Bar and the mean marks then work on the same canvas, so what one leaves in pen, brush or
 * font affects the next.
 */
#include "topics/stochastics/MeasuredValuesHistogram.h"

#include <cmath>

#include "platform/base/NumberText.h"
#include "platform/gfx/Canvas.h"

namespace kv {

namespace {

// Clamping comes before the rounding so that the result fits an int. Infinity maps to 2^28 or its
// negative, and NaN, which fails v > 0, to the negative one.
int Rounded(double v) {
    if (!std::isfinite(v)) return v > 0 ? 1 << 28 : -(1 << 28);
    return static_cast<int>(std::lround(std::fmax(-1e8, std::fmin(1e8, v))));
}

double PixelX(const HistogramView& view, double v) { return v / view.ScaleX + view.OriginX; }
// Pixel rows grow downwards, so the value is subtracted: with OriginY 200, ScaleY 0.05 and
// TopOffset 0 the value 2 lies at 160.
double PixelY(const HistogramView& view, double v) { return view.OriginY - v / view.ScaleY + view.TopOffset; }

void FrequencyLabel(Canvas& canvas, const HistogramView& view, double low, double high, double frequency) {
    // A frequency that is zero to three decimals gets no label.
    if (FloatToStrF(frequency, ffFixed, 15, 3) == FloatToStrF(0.0, ffFixed, 15, 3)) return;
    const QString text = FloatToStrF(frequency / 10, ffFixed, 3, 1);
    const double centre = low + (high - low) / 2;
    canvas.TextOut(Rounded(PixelX(view, centre) - canvas.TextWidth(text) / 2.0),
                   Rounded(PixelY(view, frequency)) - 15, text);
}

void Bar(Canvas& canvas, const MeasuredValuesHistogram& h, const HistogramView& view, std::size_t k, double low) {
    canvas.Brush.SetColor(h.BarColour);
    canvas.Rectangle(Rounded(PixelX(view, low)), Rounded(view.OriginY) + view.TopOffset,
                     Rounded(PixelX(view, h.UpperBounds[k])), Rounded(PixelY(view, h.Counts[k])));
    // The clear brush keeps the label from painting a filled background; the next bar sets its
    // colour again.
    canvas.Brush.SetStyle(BrushStyle::Clear);
    if (h.ShowValues) FrequencyLabel(canvas, view, low, h.UpperBounds[k], h.Counts[k]);
}

// Runs between the first bar and the rest, so it restores the font size and leaves the pen black,
// solid and one pixel wide as the bars need it.
void MeanMarks(Canvas& canvas, const MeasuredValuesHistogram& h, const HistogramView& view) {
    const int savedSize = canvas.Font.Size();
    canvas.Font.SetSize(11);
    canvas.Brush.SetStyle(BrushStyle::Clear);
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 1;
    canvas.Pen.Mode = PenMode::Copy;
    const double s = std::sqrt(h.Variance);
    const struct {
        double value;
        QString text;
    } marks[] = {{h.Mean, QStringLiteral("\u03BC")},
                 {h.Mean + s, QStringLiteral("\u03BC+\u03C3")},
                 {h.Mean - s, QStringLiteral("\u03BC\u2212\u03C3")}};
    const int axis = Rounded(view.OriginY) + view.TopOffset;
    for (const auto& mark : marks) {
        const int x = Rounded(PixelX(view, mark.value));
        canvas.MoveTo(x, axis);
        canvas.LineTo(x, axis + 10);
        canvas.TextOut(Rounded(PixelX(view, mark.value) - canvas.TextWidth(mark.text) / 2.0), axis + 10, mark.text);
    }
    canvas.Font.SetSize(savedSize);
}

}  // namespace

void PaintMeasuredValuesHistogram(Canvas& canvas, const MeasuredValuesHistogram& h, const HistogramView& view) {
    // Bar reads Counts and UpperBounds at the same index, so lists of unequal length are not drawn
    // at all.
    if (!h.FixedWidth || h.UpperBounds.empty() || h.Counts.size() != h.UpperBounds.size()) return;
    canvas.Pen.Mode = PenMode::Copy;
    canvas.Pen.Width = 1;
    canvas.Pen.Color = clBlack;
    canvas.Pen.Style = PenStyle::Solid;
    Bar(canvas, h, view, 0, h.FirstClassLow);
    if (h.ShowValues) MeanMarks(canvas, h, view);
    // Each further bar starts at the upper bound of the one before, which leaves no gaps; the
    // first has no predecessor and starts at FirstClassLow.
    for (std::size_t k = 1; k < h.UpperBounds.size(); ++k) Bar(canvas, h, view, k, h.UpperBounds[k - 1]);
}

}  // namespace kv
