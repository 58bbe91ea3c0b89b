/*
 * Paints simulated frequencies and measured pairs straight onto a canvas, from figure records that
 * hold settings or number texts. The dot painters turn each text into a number, map it to a pixel
 * with the view's scales and origin, and clamp it before the canvas sees it. The view values are
 * shared globals of the graph state, so they must already describe the current plot when a painter
 * is called. The painters change the pen and brush they are given; those that draw dots leave the
 * brush clear at the end.
 */
#include "topics/stochastics/StochasticsPoints.h"

#include <QPoint>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/formula/FormulaText.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/PainterState.h"
#include "platform/base/Clock.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Canvas.h"

namespace kv {

namespace {

// The standard 16-colour palette without white.
constexpr TColor kOutcomeColours[15] = {clBlack, clNavy, clGreen, clTeal,  clMaroon, clPurple, clOlive,  clSilver,
                                        clGray,  clBlue, clLime,  clAqua,  clRed,    clFuchsia, clYellow};

// A pixel coordinate kept inside the range a canvas can take.
int Guarded(long double v) {
    // The negated comparison also catches NaN, which compares false with everything and so ends at
    // -32767; written as v <= -32767 it would let NaN through to lround, whose result is then
    // unspecified.
    if (!(v > -32767)) return -32767;
    return static_cast<int>(std::lround(std::min<long double>(v, 32767)));
}

// The scales are view units per pixel, hence the division: with scale 0.01 and origin 300, x = 2
// lies at 200 + 300 = 500. In PixelY the value is subtracted because rows count downwards.
long double PixelX(long double x) { return x / ViewScaleX + ViewOriginX; }
long double PixelY(long double y) { return ViewOriginY - y / ViewScaleY + GraphTopOffset; }

}  // namespace

TColor OutcomeColour(int outcome) {
    // The second remainder keeps the index in range for negative outcomes too: -1 gives -1 + 15 =
    // 14, the last colour, and 15 gives 0 again.
    return kOutcomeColours[((outcome % 15) + 15) % 15];
}

QString PaintLargeNumbers(Canvas& canvas, const LargeNumbersFigure& figure, const std::function<bool()>& stop) {
    const int m = std::clamp(figure.Outcomes, 2, 50);
    const int r = std::clamp(figure.TrialsPerStep, 1, 500);
    const long double step = static_cast<long double>(PlotWidth) / 500;
    std::vector<int> previousRow(m, 0);
    std::vector<long long> counts(m, 0);
    long long t = 0;
    for (long double c = 0; c <= PlotWidth && !(stop && stop()); c += step) {
        ++t;
        std::fill(counts.begin(), counts.end(), 0);
        Randomize();
        // The work grows with the square of the steps: at r = 500, step 500 alone throws 250000
        // trials and the first 500 steps together about 62.6 million, which is why the loop can be
        // stopped between steps.
        const long long trials = t * r;
        for (long long k = 0; k < trials; ++k) ++counts[Random(m)];
        for (int i = 0; i < m; ++i) {
            const long double h = static_cast<long double>(counts[i]) / trials;
            // Measured down from the upper edge of the view and not from the axis as in PixelY:
            // with top 1.2, scale 0.01 and h = 0.2 the row is 100 below the top offset.
            const long double row = (ViewYTop - h) / ViewScaleY + GraphTopOffset;
            canvas.Pen.Color = OutcomeColour(i);
            canvas.Pen.Style = PenStyle::Solid;
            canvas.Pen.Mode = PenMode::Copy;
            // The first step has no point to join to and only moves the pen; previousRow is filled
            // below before step 2 reads it.
            if (t == 1) {
                canvas.MoveTo(Guarded(c), Guarded(row));
            } else {
                canvas.MoveTo(Guarded(c - step), previousRow[i]);
                canvas.LineTo(Guarded(c), Guarded(row));
            }
            previousRow[i] = Guarded(row);
        }
    }
    // Uses the clamped m, so a figure with 1 outcome yields the text of 1/2. It is also returned
    // when the drawing was stopped early.
    return FormatResultNumber(false, 1.0L / m);
}

void PaintRegressionPoints(Canvas& canvas, const RegressionPointsFigure& figure) {
    const qsizetype count = std::min(figure.X.size(), figure.Y.size());
    // Only the width of the pen is set, so the outline of the dots keeps the colour and style the
    // caller chose.
    canvas.Pen.Width = 1;
    canvas.Brush.SetColor(figure.Fill);
    canvas.Brush.SetStyle(BrushStyle::Solid);
    for (qsizetype i = 0; i < count; ++i) {
        const long double x = StrToFloat(figure.X[i]);
        const long double y = StrToFloat(figure.Y[i]);
        // One corner is clamped and the other derived from it, so the box stays 6 by 6 even at the
        // limit. A pair at pixel (100, 50) gives 97..103 and 47..53.
        const int left = Guarded(PixelX(x) - 3);
        const int bottom = Guarded(PixelY(y) + 3);
        canvas.Ellipse(left, bottom - 6, left + 6, bottom);
    }
    canvas.Brush.SetStyle(BrushStyle::Clear);
    canvas.Pen.Mode = PenMode::Copy;
}

void PaintCorrelationPoints(Canvas& canvas, const CorrelationPointsFigure& figure) {
    const qsizetype count = std::min(figure.X.size(), figure.Y.size());
    QPoint previous;
    for (qsizetype i = 0; i < count; ++i) {
        // A pair beyond the end of Defined counts as defined. A skipped pair gets no line to its
        // predecessor either: with 1, 0, 1 only the third pair is joined, to the second.
        if (i < figure.Defined.size() && figure.Defined[i] == QLatin1String("0")) continue;
        const long double x = StrToFloat(figure.X[i]);
        const long double y = StrToFloat(figure.Y[i]);
        const QPoint pixel(Guarded(PixelX(x)), Guarded(PixelY(y)));
        if (ViewXMin <= x && x <= ViewXMax && ViewYMin <= y && y <= ViewYMax) {
            canvas.Brush.SetColor(clBlue);
            canvas.Brush.SetStyle(BrushStyle::Solid);
            canvas.Pen.Color = clBlack;
            canvas.Pen.Style = PenStyle::Solid;
            canvas.Pen.Width = 1;
            canvas.Ellipse(pixel.x() - 3, pixel.y() - 3, pixel.x() + 3, pixel.y() + 3);
        }
        // The predecessor is converted anew from its texts, since it may have been skipped above.
        // The pen is set for each line because the next dot changes it back to thin black.
        if (figure.Join && i > 0) {
            // The pair before is joined even when its own line is "0".
            const long double px = StrToFloat(figure.X[i - 1]);
            const long double py = StrToFloat(figure.Y[i - 1]);
            previous = QPoint(Guarded(PixelX(px)), Guarded(PixelY(py)));
            canvas.Pen.Color = figure.JoinColour;
            canvas.Pen.Style = static_cast<PenStyle>(figure.JoinStyle);
            canvas.Pen.Width = figure.JoinWidth;
            canvas.MoveTo(previous.x(), previous.y());
            canvas.LineTo(pixel.x(), pixel.y());
        }
    }
    canvas.Brush.SetStyle(BrushStyle::Clear);
}

void PaintMeasurementSeries(Canvas& canvas, const MeasurementSeriesFigure& figure) {
    canvas.Brush.SetStyle(BrushStyle::Solid);
    canvas.Pen.Color = clBlack;
    canvas.Pen.Style = PenStyle::Solid;
    const struct {
        const QStringList& x;
        const QStringList& y;
        TColor colour;
    } series[] = {{figure.X1, figure.Y1, clBlue}, {figure.X2, figure.Y2, clRed}};
    for (const auto& s : series) {
        canvas.Brush.SetColor(s.colour);
        // The count is that of the x texts; a missing y text ends the drawing.
        for (qsizetype i = 0; i < s.x.size(); ++i) {
            const long double x = StrToFloat(s.x[i]);
            const long double y = StrToFloat(i < s.y.size() ? s.y[i] : QString());
            // Written as a negated range test, so a NaN value is left out as well.
            if (!(ViewXMin <= x && x <= ViewXMax && ViewYMin <= y && y <= ViewYMax)) continue;
            // A disc 5 pixels across, its centre half a pixel left of and below the point's pixel.
            const int cx = Guarded(PixelX(x)) + 1;
            const int cy = Guarded(ViewOriginY - y / ViewScaleY) + GraphTopOffset;
            canvas.Ellipse(cx - 3, cy + 3, cx + 2, cy - 2);
        }
    }
    canvas.Brush.SetStyle(BrushStyle::Clear);
}

}  // namespace kv
