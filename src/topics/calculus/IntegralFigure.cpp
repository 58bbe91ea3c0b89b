/*
 * Plots one or two functions column by column on a canvas and fills the area under or between them
 * with pixel lines. PaintIntegralFigure first copies the interval, step and fill colour into
 * shared graph state, because the drawing pass reads the interval from there. It then runs the
 * pass twice: with two functions, the first run stores f1 for each column and the second draws
 * from f2 to those stored values. The canvas keeps the pen position between calls, so the order of
 * moves and lines decides which points get joined. Point labels and key texts come last, on top of
 * the curves.
 */
#include "topics/calculus/IntegralFigure.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/formula/FormulaEngine.h"
#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphOptionsState.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/PainterState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"
#include "platform/gfx/Canvas.h"

namespace kv {

namespace {

constexpr std::size_t kStyleRecord = 41;
// Keeps a steep value finite but still far outside the paint box, so the pole test in Pass can
// recognise it.
constexpr long double kRowLimit = 10000;

// Pen moves and lines on the layer, x held within the 32-bit range and y
// within the paint box.
struct Layer {
    Canvas& c;
    int height;
    // A coordinate that is not finite becomes 0. With a height of 400, row 950 is drawn at 400 and
    // row -30 at 0. Clamping has to come before the casts, since converting an out-of-range value
    // to int is undefined.
    void Point(long double X, long double Y, bool line) {
        const long double x = std::clamp(std::isfinite(X) ? X : 0.0L, -2147483647.0L, 2147483647.0L);
        const long double y = std::clamp(std::isfinite(Y) ? Y : 0.0L, 0.0L, static_cast<long double>(height));
        const int px = static_cast<int>(Round(x)), py = static_cast<int>(Round(y));
        if (line) c.LineTo(px, py);
        else c.MoveTo(px, py);
    }
    void Move(long double X, long double Y) { Point(X, Y, false); }
    void Line(long double X, long double Y) { Point(X, Y, true); }
};

void EntryPen(Canvas& c, int entry) {
    const TopicGraphStyle& record = GraphStyles[kStyleRecord];
    // Entries count from 1, so 1..24 become indices 0..23; anything outside takes the nearest end.
    const std::size_t k = static_cast<std::size_t>(std::clamp(entry, 1, 24) - 1);
    c.Pen.Color = record.Colors[k];
    c.Pen.Style = PenStyle::Solid;
    c.Pen.Width = record.Bold[k] ? 2 : 1;
}

// ViewScaleY is the y distance of one pixel: with ViewYTop 10 and ViewScaleY 0.05, y = 0 lies on
// row 10 / 0.05 + 5 = 205.
long double RowOf(long double y) { return (ViewYTop - y) / ViewScaleY + 5; }

// The row the area lines end on: the bottom of the plot when the x axis lies
// below it.
long double AxisRow(bool betweenFunctions) {
    if (PlotBottomPixel + 5 < Round(ViewOriginY + 5)) return PlotBottomPixel + 5;
    return ViewOriginY + (!betweenFunctions && LinearScaling ? 5 : 4);
}

// Both ends belong to the interval; if the bounds are reversed, no column is in range.
bool InRange(long double x) { return x >= IntegralFrom && x <= IntegralTo; }

struct Columns {
    std::vector<long double> values;   // f1 of pass 1, column by column
    std::vector<bool> failed;
};

// A single function is evaluated and drawn in both passes. The gap flag belongs to the caller, so
// a failure in the last column of pass 1 still holds when pass 2 begins.
void Pass(Layer& layer, const IntegralFigureInput& in, int pass, Columns& columns, bool& gap) {
    Canvas& c = layer.c;
    const long double s = in.step;
    const QString& formula = in.twoFunctions && pass == 2 ? in.second : in.first;
    // Restarts for each pass and rises by one per column, on the early continue too.
    ReuseBracketCount = 0;
    long double y = 0, previousRow = 0;
    int column = 0;
    for (long double px = 0; px <= PlotWidth + 2; px += s, ++column) {
        const long double x = px * ViewScaleX + ViewXMin;
        EntryPen(c, in.twoFunctions ? pass : in.singlePen);
        EvaluationError = 0;
        bool failed = false;
        if (!(in.twoFunctions && in.keepsValues)) {
            try {
                const long double v = EvaluateFormula(formula, 0, x);
                failed = EvaluationError != 0 || !std::isfinite(v);
                // y changes only on a good value, so a failed column keeps the last good one and
                // its row.
                if (!failed) y = v;
            } catch (...) {
                failed = true;
            }
        }
        // One entry is stored per column, failed or not, so that pass 2 can use its own column
        // number as the index.
        if (IntegralGraph && in.twoFunctions && pass == 1) {
            columns.values.push_back(y);
            columns.failed.push_back(failed);
        }
        const long double p = column == 0 ? 0 : previousRow;
        const long double unclamped = RowOf(y);
        const long double r = std::isfinite(unclamped) ? std::clamp(unclamped, -kRowLimit, kRowLimit) : p;
        previousRow = Round(r);
        const bool inRange = InRange(x);
        const std::size_t at = static_cast<std::size_t>(column);
        if (!failed && !gap) {
            if (column == 0) {
                layer.Move(px, r);
            } else if ((p < in.paintTop && r > in.paintHeight) || (p > in.paintHeight && r < in.paintTop)) {
                // A jump from above the box to below it, or back, is treated as a pole: the pen
                // moves, and no vertical line joins the branches.
                layer.Move(px, r);
            } else if (IntegralGraph && in.twoFunctions && inRange) {
                // For f1 values 0, 0, 1.5 the pen moves at the third column, so the zero stretch
                // is not joined to the new piece.
                const bool startsPiece = pass == 1 && at > 0 && at < columns.values.size() &&
                                         columns.values[at - 1] == 0 && columns.values[at] != 0;
                if (startsPiece || (pass == 2 && p == 223 && y != 0)) layer.Move(px, r);
                else layer.Line(px, r);
            } else if (IntegralAreaMode) {
                const long double w = s * ViewScaleX;
                if (in.onlyRange) {
                    if (x > IntegralFrom && x < IntegralTo) layer.Line(px, r);
                    else layer.Move(px, r);
                } else if ((x <= IntegralTo && IntegralTo <= x + w) || (pass == 2 && x - w <= IntegralTo && IntegralTo <= x)) {
                    // Lifts the pen at the step that contains the upper bound. With the bound at 3
                    // and w = 0.25, x = 2.9 qualifies in both passes, x = 3.15 only in pass 2.
                    layer.Move(px, r);
                } else {
                    layer.Line(px, r);
                }
            }
        }
        if (IntegralGraph && inRange) {
            if (IntegralAreaMode) c.Pen.Mode = PenMode::Mask;
            if (column == 0) layer.Move(px, r);
            if (!in.twoFunctions) {
                if (IntegralAreaMode) c.Pen.Color = in.area;
                if (failed) {
                    layer.Move(px, r);
                    ++ReuseBracketCount;
                    // The continue skips the reset at the loop's end, so the mode is restored
                    // here.
                    c.Pen.Mode = PenMode::Copy;
                    continue;
                }
                // A negative y takes the first turn, a positive one the second, and zero takes
                // both. Each turn ends back on the curve, where the next segment starts.
                for (bool below : {true, false}) {
                    if (below ? y > 0 : y < 0) continue;
                    layer.Line(px, AxisRow(false));
                    if (IntegralAreaMode) c.Pen.Mode = PenMode::Copy;
                    layer.Move(px, r);
                }
            }
        }
        ++ReuseBracketCount;
        if (IntegralGraph && in.twoFunctions && pass == 2 && inRange && at < columns.values.size()) {
            const long double a2 = PlotBottomPixel + 5 < Round(ViewOriginY + 5) ? PlotBottomPixel + 5 : ViewOriginY + 4;
            if (gap) {
                // After a failure the pen waits at the top edge and must return to the curve
                // before any area line.
                layer.Move(px, r);
                gap = false;
            }
            if (IntegralAreaMode) c.Pen.Color = in.area;
            const long double q = columns.values[at];
            const long double rq = RowOf(q);
            if (columns.failed[at]) {
                // Where only f1 failed, the area runs from f2 to the axis row.
                if (!failed)
                    for (bool below : {true, false}) {
                        if (below ? y > 0 : y < 0) continue;
                        layer.Line(px, a2);
                        layer.Move(px, r);
                    }
            } else if (failed) {
                for (bool below : {true, false}) {
                    if (below ? q > 0 : q < 0) continue;
                    layer.Move(px, rq);
                    if (a2 == PlotBottomPixel + 5) {
                        layer.Line(px, a2);
                    } else if (IntegralAreaMode) {
                        c.Pen.Color = in.area;
                        c.Pen.Mode = PenMode::Mask;
                        // Starts one row nearer the axis, leaving the pixel of f1 itself
                        // untouched: a positive value on row 165 starts at 166.
                        layer.Move(px, below ? rq - 1 : rq + 1);
                        layer.Line(px, ViewOriginY + 4);
                        c.Pen.Mode = PenMode::Copy;
                    } else {
                        layer.Line(px, ViewOriginY + 4);
                    }
                    layer.Move(px, rq);
                }
            } else {
                if (IntegralAreaMode) c.Pen.Mode = PenMode::Mask;
                layer.Move(px, r);
                layer.Line(px, rq);
                if (IntegralAreaMode) {
                    layer.Move(px, r);
                    c.Pen.Mode = PenMode::Copy;
                }
            }
        }
        c.Pen.Mode = PenMode::Copy;
        if (failed) {
            // The next good column only moves the pen onto the curve, so nothing is drawn across
            // the failed stretch.
            layer.Move(px + s, 0);
            gap = true;
        } else if (gap) {
            layer.Move(px, r);
            gap = false;
        }
    }
}

void Bold(Canvas& c, bool bold) {
    c.Font.Style = static_cast<FontStyles>(bold ? (c.Font.Style | fsBold) : (c.Font.Style & ~fsBold));
}

void KeyedRow(Canvas& c, int row, int entry, const QString& text) {
    const int y = 18 + 15 * row;
    EntryPen(c, entry);
    // EntryPen may have chosen width 2 for a bold entry; key lines stay thin.
    c.Pen.Width = 1;
    c.MoveTo(20, y);
    c.LineTo(60, y);
    // This index is not clamped as in EntryPen, so entry must be at least 1.
    c.Font.Color = GraphStyles[kStyleRecord].Colors[static_cast<std::size_t>(entry - 1)];
    c.TextOut(70, 12 + 15 * row, text);
}

void WriteTexts(Canvas& c, const IntegralFigureInput& in) {
    c.Brush.SetStyle(BrushStyle::Clear);
    Bold(c, true);
    c.Pen.Color = clBlack;
    c.Font.Color = clBlack;
    c.TextOut(70, 12, QStringLiteral("Integration range : ") + FixedText(in.from, 12, 3) + QStringLiteral(" <= x <= ") +
                          FixedText(in.to, 12, 3));
    if (!in.twoFunctions) {
        if (!in.upper.isEmpty()) KeyedRow(c, 1, 1, QStringLiteral("f(x) = ") + in.upper);
        if (!in.lower.isEmpty()) KeyedRow(c, 1, 2, QStringLiteral("f(x) = ") + in.lower);
    } else {
        KeyedRow(c, 1, 1, QStringLiteral("f1(x) = ") + in.upper);
        KeyedRow(c, 2, 2, QStringLiteral("f2(x) = ") + in.lower);
    }
}

}  // namespace

void PaintIntegralFigure(Canvas& c, const IntegralFigureInput& in) {
    Layer layer{c, in.paintHeight};
    if (in.markRange) {
        c.Pen.Color = clBlack;
        c.Pen.Style = PenStyle::Solid;
        c.Pen.Width = 1;
        for (long double x : {in.from, in.to}) {
            const int px = GuardedPixel(x / ViewScaleX + ViewOriginX);
            c.MoveTo(px, GraphTopOffset);
            c.LineTo(px, in.paintHeight);
        }
    }
    // These must be set before the passes run, and they keep their values afterwards; only the
    // fill colour is put back.
    IntegralFrom = static_cast<double>(in.from);
    IntegralTo = static_cast<double>(in.to);
    IntegralOnlyRange = in.onlyRange ? 1 : 0;
    PlotStep = std::max(1, in.step);
    const TColor savedFill = GraphFillColor;
    GraphFillColor = in.area;
    IntegralFigureInput input = in;
    // A step of 0 would keep the column loop from ever ending.
    input.step = std::max(1, in.step);
    Columns columns;
    bool gap = false;
    for (int pass = 1; pass <= 2; ++pass) Pass(layer, input, pass, columns, gap);
    GraphFillColor = savedFill;
    c.Pen.Width = 1;
    c.Pen.Color = clBlack;
    c.Pen.Mode = PenMode::Copy;
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Font.Color = clBlack;
    if (in.points) {
        Bold(c, true);
        for (int k = 1; k <= PointCount && k <= kTopicPointCount; ++k) {
            const long double x = PointX[static_cast<std::size_t>(k)], y = PointY[static_cast<std::size_t>(k)];
            QString text = QStringLiteral("P") + IntToStr(k);
            if (in.coordinates) text += QStringLiteral("  ") + FixedText(x, 12, 3);
            // Each label sits 15 pixels lower than the one before, so labels of points close
            // together stay readable.
            c.TextOut(GuardedPixel(x / ViewScaleX + ViewOriginX + 15),
                      GuardedPixel(ViewOriginY - y / ViewScaleY + GraphTopOffset + 15 * (k - 1) - 5), text);
        }
        Bold(c, false);
    }
    // The block leaves the font bold, in the colour of its last key line.
    if (GraphShowText) WriteTexts(c, in);
}

}  // namespace kv
