/*
 * Fits the view to the interest curves and paints the two kinds of number figure from values and
 * layouts computed in NumberFiguresMath. Fitting and painting share the view's range and scale
 * variables: FitInterestView sets them, and PaintInterest reads them as they stand, so a changed
 * capital or rate needs a new fit before the curves are sure to have their room. Both steps lay
 * out the same text block, one to reserve space for it and the other to draw it. The nested
 * intervals need no fit here and are painted in two passes, scales first and marks with their
 * connecting lines on top.
 */
#include "topics/numbers/NumberFigures.h"

#include <algorithm>
#include <cmath>

#include "graph2d/draw/Arrows.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Canvas.h"
#include "topics/graph-topic-frame/FigureTexts.h"
#include "topics/numbers/NumberFiguresMath.h"

namespace kv {

namespace {

void Line(Canvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// Bold is switched off afterwards, not restored, so a caller that was writing in bold has to
// switch it on again.
void BoldText(Canvas& c, int x, int y, const QString& text) {
    SetFigureBold(c, true);
    c.TextOut(x, y, text);
    SetFigureBold(c, false);
}

// One pixel row of the compound curve, clamped to +-10000.
bool CompoundRow(long double capital, long double rate, long double x, int& row) {
    // ViewScaleY is the value per pixel, and rows count downwards from ViewYTop. With ViewYTop = 2
    // and a scale of 0.005, a balance of 1 lies 200 rows below GraphTopOffset. A value that is not
    // finite returns false and leaves `row` untouched; the clamp comes before the cast because a
    // huge value would not fit an int.
    const long double y = CompoundBalanceAt(capital, rate, x);
    const long double r = std::round((ViewYTop - y) / ViewScaleY + GraphTopOffset);
    if (!std::isfinite(r)) return false;
    row = static_cast<int>(std::clamp(r, -10000.0L, 10000.0L));
    return true;
}

}  // namespace

// The returned function keeps a reference to c, so the measure must not outlive the canvas. It
// switches bold on for each width, as bold text runs wider, and off again afterwards. The font
// name set here stays on the canvas.
TextMeasure InterestTextMeasure(Canvas& c) {
    // The block is written in the bold standard face (DrawFigureTexts).
    c.Font.Name = QStringLiteral("MS Sans Serif");
    SetFigureBold(c, true);
    const int height = c.TextHeight(QStringLiteral("0"));
    SetFigureBold(c, false);
    return {height, [&c](const QString& text) {
                SetFigureBold(c, true);
                const int width = c.TextWidth(text);
                SetFigureBold(c, false);
                return width;
            }};
}

bool FitInterestView(const InterestSettings& s, int panelBottom) {
    const InterestValues v = InterestValuesOf(s.capital, s.rate, ViewXMax);
    constexpr long double kMargin = 10;
    long double panelShare = 0.4L, textYears = 0, textShare = 0;   // before the plot has its size
    if (PlotHeight > 0 && PlotWidth > 0) {
        // Shares are fractions of the plot height counted from its top: a panel ending at 190 in a
        // plot 500 high takes (190 + 10) / 500 = 0.4.
        panelShare = (panelBottom + kMargin) / PlotHeight;
        if (GraphShowText != 0 && GraphObjectLayer) {
            const InterestBlockLayout block = InterestBlock(v, InterestTextMeasure(GraphObjectLayer->Canvas()));
            // The year under the block's right edge. With 0 to 20 years over 800 pixels, a block
            // ending at 390 gives 400 * 20 / 800 = 10.
            textYears = (block.right + kMargin) * (ViewXMax - ViewXMin) / PlotWidth + ViewXMin;
            textShare = (block.bottom + kMargin) / PlotHeight;
        }
    }
    const double top = static_cast<double>(InterestAxisTop(v, panelShare, textYears, textShare));
    // Must be read before the new range is stored. The exact comparison works because equal input
    // leads to the same rounded top.
    const bool changed = ViewYMin != 0 || ViewYMax != top;
    ViewYMin = 0;
    ViewYMax = top;
    ViewYTop = ViewYMax;
    if (PlotWidth > 0 && PlotHeight > 0) {
        // The scales follow from range and plot size, so they are renewed even when the range
        // stayed the same. Without a plot size they keep their values, which avoids a division by
        // zero.
        ViewScaleX = (ViewXMax - ViewXMin) / PlotWidth;
        ViewScaleY = (ViewYMax - ViewYMin) / PlotHeight;
    }
    return changed;
}

void PaintInterest(Canvas& c, const InterestSettings& s) {
    const long double xMax = ViewXMax, yMax = ViewYMax, xMin = ViewXMin;
    const InterestValues v = InterestValuesOf(s.capital, s.rate, xMax);
    Line(c, FigurePixelX(0), FigurePixelY(0), FigurePixelX(xMax), FigurePixelY(0));
    Line(c, FigurePixelX(0), FigurePixelY(0), FigurePixelX(0), FigurePixelY(yMax));
    const long double yearsY = yMax - 0.98L * yMax, capitalX = xMin + 0.01L * xMax;
    Pfeil(0, 0, c, static_cast<double>(xMax - 0.1L * xMax), static_cast<double>(xMax), static_cast<double>(yearsY),
          static_cast<double>(yearsY), 5, 15, clBlue, clBlack, 1, 1, 1, 0);
    Pfeil(0, 0, c, static_cast<double>(capitalX), static_cast<double>(capitalX),
          static_cast<double>(yMax - 0.14L * yMax), static_cast<double>(yMax - 0.01L * yMax), 5, 15, clBlue, clBlack,
          1, 1, 1, 0);
    c.Pen.Color = clBlack;
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Font.Color = clBlack;
    BoldText(c, FigurePixelX(xMax - 0.1L * xMax) + 10, FigurePixelY(yearsY) - 20, QStringLiteral("Years"));
    BoldText(c, FigurePixelX(capitalX) + 10, FigurePixelY(yMax - 0.01L * yMax), QStringLiteral("Capital"));

    if (GraphShowText != 0) {
        const InterestBlockLayout block = InterestBlock(v, InterestTextMeasure(c));
        // The keys are drawn two pixels wide in the colours of the lines they name, black for
        // simple and blue for compound interest. The width goes back to 1 for the fraction bars.
        c.Pen.Width = 2;
        c.Pen.Color = clBlack;
        Line(c, block.rateKey.x1, block.rateKey.y, block.rateKey.x2, block.rateKey.y);
        c.Pen.Color = clBlue;
        Line(c, block.compoundKey.x1, block.compoundKey.y, block.compoundKey.x2, block.compoundKey.y);
        c.Pen.Width = 1;
        c.Pen.Color = clBlack;
        for (const TextBar& bar : block.bars) Line(c, bar.x1, bar.y, bar.x2, bar.y);
        DrawFigureTexts(c, block.texts);
    }

    // Simple interest: a straight line from P to the balance after T years.
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    Line(c, FigurePixelX(0), FigurePixelY(v.capital), FigurePixelX(xMax), FigurePixelY(v.simpleBalance));

    // Compound interest, sampled every third pixel column.
    c.Pen.Color = clBlue;
    int row = 0;
    // The two extra columns let the last sample reach the right edge whatever the width: a plot
    // 799 or 800 wide ends at px = 801.
    for (int px = 0; px <= PlotWidth + 2; px += 3) {
        const long double x = px * static_cast<long double>(ViewScaleX) + xMin;
        // The result is not tested: where the balance is not finite, `row` repeats the previous
        // sample. Rows clamped to 10000 or -10000 are left out of the line below.
        CompoundRow(s.capital, s.rate, x, row);
        if (px == 0) c.MoveTo(px, row);
        else if (std::abs(row) < 10000) c.LineTo(px, row);
    }
    c.Pen.Color = clBlack;
    c.Brush.SetStyle(BrushStyle::Clear);
}

void PaintNestedIntervals(Canvas& c, const NestedIntervalSettings& s) {
    const long double value = s.fraction ? static_cast<long double>(s.numerator) / s.denominator
                                         : std::sqrt(static_cast<long double>(s.radicand));
    const std::array<IntervalRow, 4> rows = NestedIntervalRows(value, s.level);
    // The row lines use the pen colour the caller had set, which has to be saved before the ticks
    // change it.
    const TColor gridPen = c.Pen.Color;
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Font.Color = clBlack;
    for (const IntervalRow& row : rows) {
        c.Pen.Color = gridPen;
        c.Pen.Width = 1;
        Line(c, FigurePixelX(ViewXMin), FigurePixelY(row.y), FigurePixelX(ViewXMax), FigurePixelY(row.y));
        const int top = FigurePixelY(row.y - 0.2L), bottom = FigurePixelY(row.y + 0.2L);
        c.Pen.Color = clBlack;
        c.Pen.Width = 2;
        // The end ticks at 0 and 10 are two pixels wide and moved one pixel inwards.
        Line(c, FigurePixelX(0) + 1, top, FigurePixelX(0) + 1, bottom);
        Line(c, FigurePixelX(10) - 1, top, FigurePixelX(10) - 1, bottom);
        c.Pen.Color = clGray;
        c.Pen.Width = 1;
        for (int x = 1; x <= 9; ++x) {
            Line(c, FigurePixelX(x), top, FigurePixelX(x), bottom);
            BoldText(c, FigurePixelX(x) - 3, bottom - 15, IntToStr(x));
        }
    }
    c.Pen.Width = 1;
    c.Pen.Color = clBlue;
    // A second pass, so that marks and connecting lines lie over the finished scales of all four
    // rows.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const IntervalRow& row = rows[r];
        if (row.level > 0) {
            c.Font.SetSize(14);
            BoldText(c, 0, FigurePixelY(row.y) - 60, row.caption);
            c.Font.SetSize(8);
        }
        c.Pen.Color = clBlack;
        c.Brush.SetStyle(BrushStyle::Solid);
        c.Brush.SetColor(clRed);
        const int mx = FigurePixelX(row.mark), my = FigurePixelY(row.y);
        c.Ellipse(mx + 4, my + 4, mx - 4, my - 4);
        c.Brush.SetStyle(BrushStyle::Clear);
        c.Pen.Color = clBlue;
        // The unit interval holding the mark is spread over the full width of the next row. For
        // the square root of 2 the lines leave the top row at 1 and 2 when level is 1. The last
        // row has nothing below it to connect to.
        if (r + 1 < rows.size()) {
            const int next = FigurePixelY(rows[r + 1].y);
            Line(c, FigurePixelX(row.start), my, FigurePixelX(ViewXMin), next);
            Line(c, FigurePixelX(row.start + 1), my, FigurePixelX(ViewXMax), next);
        }
    }
    SetFigureBold(c, true);
    if (!s.fraction) {
        // The radical sign, written as its own character in the standard face.
        c.Font.SetSize(16);
        c.TextOut(215, 20, QString(QChar(0x221A)));
    }
    c.Font.SetSize(14);
    c.TextOut(230, 23, s.fraction ? FractionLine(s.numerator, s.denominator) : SquareRootLine(s.radicand));
    SetFigureBold(c, false);
    c.Font.SetSize(8);
    c.Pen.Color = clBlack;
}

}  // namespace kv
