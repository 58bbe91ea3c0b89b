/*
 * Draws up to five formulas, each over its own interval, with a shared parameter P. The interval
 * ends travel from the topic points into the bound lists as text and are read back from there for
 * plotting, so the lists must be written before any piece is drawn. PaintPiecewiseFunctions runs
 * these steps in order and gathers the substituted formulas, which the legend then shows. The
 * formulas, pens, points and view scales are shared global state of the graph window; the plot
 * also uses the global evaluation error and column counter to decide where a line breaks.
 */
#include "topics/calculus/PiecewiseFigure.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/formula/FormulaEngine.h"
#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "core/formula/FormulaText.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/painters/CurvePens.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/PiecewiseParameterState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"
#include "platform/gfx/Canvas.h"
#include "topics/calculus/PiecewiseState.h"

namespace kv {

namespace {

constexpr int kStyleRecord = 3;
// Five pieces use the topic points 1 to 10, two for each piece.
constexpr int kMaxPieces = 5;
constexpr long double kRowLimit = 10000;

QString Fixed(long double v) { return FixedText(v, 12, 3); }

// The slot of piece j in the style record; -1 for a line that is no number.
int PieceSlot(int j) {
    // A missing list or a line outside it also gives -1. The number itself is not range-checked,
    // so a caller that indexes with it has to do that, as IntervalLines does.
    if (!GraphItemList || j < 0 || j >= GraphItemList->size()) return -1;
    bool ok = false;
    const int item = GraphItemList->at(j).trimmed().toInt(&ok);
    return ok ? item : -1;
}

void PiecePen(Canvas& canvas, int j) { PenFromStyle(canvas, kStyleRecord, PieceSlot(j)); }

// Points count from 1. A number outside the range gives 0 instead of reading past the array.
long double PointXOf(int k) {
    return k >= 1 && k <= kTopicPointCount ? PointX[static_cast<std::size_t>(k)] : 0.0;
}

// Piece 0 takes points 1 and 2, piece 4 takes points 9 and 10. The first piece is written even
// when pieces is 0, and a list that is missing or too short is passed over.
void WriteBounds(qsizetype pieces) {
    for (int j = 0; j < kMaxPieces; ++j) {
        if (j > 0 && j >= pieces) break;
        if (PiecewiseLeftBounds && j < PiecewiseLeftBounds->size())
            (*PiecewiseLeftBounds)[j] = FloatToStr(PointXOf(2 * j + 1));
        if (PiecewiseRightBounds && j < PiecewiseRightBounds->size())
            (*PiecewiseRightBounds)[j] = FloatToStr(PointXOf(2 * j + 2));
    }
}

void IntervalLines(Canvas& canvas, qsizetype pieces, int boxHeight) {
    for (int j = 0; j < std::min<qsizetype>(pieces, kMaxPieces); ++j) {
        const int slot = PieceSlot(j);
        // The table is indexed only for slots 0 to 23; with any other slot the lines take the
        // colour the pen has at that moment.
        const TColor colour = slot >= 0 && slot < 24 ? GraphStyles[kStyleRecord].Colors[slot] : canvas.Pen.Color;
        SetCanvasPen(canvas, colour, 0, 1);
        for (int k : {2 * j + 1, 2 * j + 2}) {
            const int column = WorldToPlotX(PointXOf(k));
            canvas.MoveTo(column, GraphTopOffset);
            canvas.LineTo(column, boxHeight);
        }
    }
}

// The bounds of piece j as the lists hold them; false when a bound cannot be read.
bool PieceBounds(int j, long double& left, long double& right) {
    // The caller must heed a false result: left may already be set when the right bound turns out
    // to be unreadable.
    if (!PiecewiseLeftBounds || !PiecewiseRightBounds || j >= PiecewiseLeftBounds->size() ||
        j >= PiecewiseRightBounds->size())
        return false;
    try {
        left = StrToFloat(PiecewiseLeftBounds->at(j));
        right = StrToFloat(PiecewiseRightBounds->at(j));
    } catch (const ConvertError&) {
        return false;
    }
    return true;
}

// Columns 0, 2, 4, ... of the plot; outside the piece's interval the pen
// only moves, and a column whose value failed breaks the line there and at
// the next column.
void PlotPiece(Canvas& canvas, const QString& formula, long double left, long double right) {
    // y and row live outside the loop so that a column without a usable value falls back on the
    // last good one; before the first good value both are 0.
    long double y = 0;
    long double row = 0;
    ReuseBracketCount = 0;
    for (int c = 0; c <= PlotWidth + 2; c += 2) {
        // With a scale of 0.02 and a left edge of -10, column 100 stands for x = -8.
        const long double x = c * static_cast<long double>(ViewScaleX) + ViewXMin;
        // Has to be read before EvaluateFormula, which can change the flag; it is what breaks the
        // line at the column after a failure.
        const bool previousFailed = EvaluationError != 0;
        // Both ends belong to the interval. Skipped columns do not raise ReuseBracketCount, so it
        // is still 0 at the first column inside and the curve starts there with a move, not with a
        // stroke from row 0.
        if (x < left || x > right) {
            canvas.MoveTo(c, 0);
            continue;
        }
        try {
            const long double value = EvaluateFormula(formula, 0, x);
            if (std::isfinite(value)) y = value;
        } catch (const Error&) {
            // the previous value stays
        }
        // Rows grow downwards from the top edge: with the top at 10, a scale of 0.05 and y = 4,
        // the row is 120 plus the offset.
        long double r = (ViewYTop - y) / ViewScaleY + GraphTopOffset;
        if (LinearScaling == 0) r += 1;
        // Clamping comes before the conversion to int, which a huge value would overflow. A row at
        // the limit is not drawn to, so the pen waits at its last point.
        if (std::isfinite(r)) row = std::clamp(r, -kRowLimit, kRowLimit);
        const int pixelRow = static_cast<int>(Round(row));
        if (EvaluationError != 0 || previousFailed || ReuseBracketCount == 0) canvas.MoveTo(c, pixelRow);
        else if (std::fabs(row) < kRowLimit) canvas.LineTo(c, pixelRow);
        ++ReuseBracketCount;
    }
}

// A text with a clear brush, in the canvas font as it is.
void ClearText(Canvas& canvas, int x, int y, const QString& text) {
    canvas.Brush.SetStyle(BrushStyle::Clear);
    canvas.TextOut(x, y, text);
}

// Each label sits 15 pixels lower than its number alone would put it, from -5 for B1 to 25 for B3,
// which keeps labels of points at equal height apart.
void PointLabels(Canvas& canvas, bool coordinates) {
    canvas.Font.Style = static_cast<FontStyles>(canvas.Font.Style | fsBold);
    for (int k = 1; k <= PointCount && k <= kTopicPointCount; ++k) {
        const long double x = PointX[static_cast<std::size_t>(k)];
        const long double y = PointY[static_cast<std::size_t>(k)];
        QString text = QStringLiteral("B") + IntToStr(k);
        if (coordinates) text += QStringLiteral("  ") + Fixed(x);
        ClearText(canvas, GuardedPixel(x / ViewScaleX + ViewOriginX + 15),
                 GuardedPixel(ViewOriginY - y / ViewScaleY + GraphTopOffset + 15.0L * (k - 1) - 5), text);
    }
    canvas.Font.Style = static_cast<FontStyles>(canvas.Font.Style & ~fsBold);
}

void Legend(Canvas& canvas, const std::vector<QString>& working) {
    canvas.Font.Style = static_cast<FontStyles>(canvas.Font.Style | fsBold);
    SetCanvasPen(canvas, clBlack, 0, 1);
    canvas.Font.Color = clBlack;
    const qsizetype lines = GraphItemList ? GraphItemList->size() : 0;
    for (int j = 0; j < lines; ++j) {
        // The pen must be set first, because the text takes its colour from it. For the third
        // piece the sample line lies at row 48 and the text starts at 42.
        PiecePen(canvas, j);
        canvas.Font.Color = canvas.Pen.Color;
        const int row = 15 * j;
        canvas.MoveTo(20, row + 18);
        canvas.LineTo(40, row + 18);
        const QString formula = j < static_cast<int>(working.size()) ? working[static_cast<std::size_t>(j)] : QString();
        ClearText(canvas, 50, row + 12, QStringLiteral("f") + IntToStr(j + 1) + QStringLiteral("(x) = ") + formula);
    }
}

}  // namespace

bool IsPiecewiseFunctionsMode() { return GraphMode == kModePiecewiseFunctions; }

// With a scale of 0.05 and an offset of 2, position 40 gives 4 and position -100 gives -3.
long double PiecewiseParameter(int sliderPosition) {
    return sliderPosition * static_cast<long double>(PiecewiseScale) + PiecewiseOffset;
}

QString PiecewiseWorkingFormula(const QString& formula, long double parameter) {
    // PI has to go first: replacing P beforehand would turn the P of PI into the parameter and
    // leave a stray I.
    const QString withPi = SubstituteVariable2All(QStringLiteral("PI"), formula, FloatToStr(std::numbers::pi_v<long double>));
    // A parameter in exponent form would put an E into the formula.
    if (FloatToStr(parameter).contains(u'E')) parameter = 0;
    return SubstituteVariableAll(QStringLiteral("P"), withPi, FormatResultNumber(true, parameter));
}

QString PaintPiecewiseFunctions(Canvas& canvas, const PiecewiseFigureOptions& options) {
    const qsizetype pieces = GraphFormulaList ? GraphFormulaList->size() : 0;
    // Comes before the loop because PieceBounds reads these lists; otherwise the curves would keep
    // the old ends after a point was dragged.
    WriteBounds(pieces);
    if (options.MarkRange) IntervalLines(canvas, pieces, options.BoxHeight);

    QString label;
    std::vector<QString> working;
    const long double parameter = PiecewiseParameter(options.SliderPosition);
    for (int j = 0; j < pieces; ++j) {
        PiecePen(canvas, j);
        label = Fixed(parameter);
        // The formula is stored even when the bounds cannot be read and the piece is not plotted,
        // so that index j in the legend still matches its piece.
        working.push_back(PiecewiseWorkingFormula(GraphFormulaList->at(j), parameter));
        long double left = 0, right = 0;
        if (PieceBounds(j, left, right)) PlotPiece(canvas, working.back(), left, right);
    }
    ReuseBracketCount = 0;

    if (options.MarkPoints) PointLabels(canvas, options.Coordinates);
    if (GraphShowText) Legend(canvas, working);
    SetCanvasPen(canvas, clBlack, 0, 1);
    canvas.Brush.SetStyle(BrushStyle::Clear);
    return label;
}

}  // namespace kv
