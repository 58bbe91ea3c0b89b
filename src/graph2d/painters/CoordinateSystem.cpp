// Frame, grid, scale marks and tick labels of the function graph.
#include "graph2d/painters/CoordinateSystem.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/formula/FormulaState.h"
#include "graph2d/draw/AxisArrows.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/painters/GraphSwitchPresets.h"
#include "graph2d/painters/TickLabels.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/PainterState.h"
#include "graph2d/state/StochasticsGraphState.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"
#include "platform/base/Strings.h"
#include "platform/gfx/Screen.h"

namespace kv {

namespace {

// Compares the whole text, so callers pass labels that are already trimmed and shortened. The
// minus forms catch values just below zero that round to nothing.
bool IsZeroLabel(const QString& text) {
    return text == QStringLiteral("0.000") || text == QStringLiteral("0") || text == QStringLiteral("-0.000") ||
           text == QStringLiteral("-0");
}

// Runs one block of the coordinate system; a failure ends that block only.
void Guarded(const std::function<void()>& block) {
    // Whatever the block drew before the failure stays on the canvas, and variables it changed by
    // reference keep their last value. The layouts rely on this for the bottom row they return.
    try {
        block();
    } catch (...) {
    }
}

// Draws one coordinate system in either layout. It holds only references, so the canvas and the
// context must outlive it. The plot's upper left corner is column 45, row 1, and both layouts
// count their ticks from there.
class AxisPicture {
public:
    AxisPicture(Canvas& canvas, CoordinateSystemContext& context) : canvas_(canvas), context_(context) {}

    // Grid lines are drawn with whatever pen is set, so this pen has to be in place before a
    // layout starts, and everything that changes the pen calls this again afterwards.
    void GridPen() {
        canvas_.Pen.Color = GraphPenColor;
        canvas_.Pen.Mode = PenMode::Copy;
        canvas_.Pen.Style = static_cast<PenStyle>(GraphPenStyle);
    }
    void Line(long double x1, long double y1, long double x2, long double y2) {
        ClampedMoveTo(canvas_, x1, y1);
        ClampedLineTo(canvas_, x2, y2);
    }
    // A frame line (solid, grid colour) or a scale mark (solid, axis colour),
    // then the grid pen again.
    void SolidLine(TColor colour, long double x1, long double y1, long double x2, long double y2) {
        canvas_.Pen.Color = colour;
        canvas_.Pen.Mode = PenMode::Copy;
        canvas_.Pen.Style = PenStyle::Solid;
        Line(x1, y1, x2, y2);
        GridPen();
    }
    // x is the left edge of the text. Callers that want it centred on a tick subtract HalfWidth or
    // HalfHeight themselves.
    void Text(long double x, long double y, const QString& text) {
        canvas_.TextOut(static_cast<int>(Round(x)), static_cast<int>(Round(y)), text);
    }
    // The callers measure the text before this call, so in the plain font. The bold bit is cleared
    // at the end rather than put back as it was, so the canvas font is expected not to be bold on
    // entry.
    void BoldText(long double x, long double y, const QString& text) {
        canvas_.Font.Style = static_cast<FontStyles>(canvas_.Font.Style | fsBold);
        Text(x, y, text);
        canvas_.Font.Style = static_cast<FontStyles>(canvas_.Font.Style & ~fsBold);
    }
    int HalfWidth(const QString& text) { return canvas_.TextWidth(text) / 2; }
    // Whether tick i of first .. last gets a scale mark.
    bool ScaleMarkAt(int i, int first, int last) const {
        // With ticks 0 to 10, the grid on and ScaleMarksInnerWithGrid set, ticks 1 to 9 get a
        // mark; with the grid off all eleven do.
        if (!GraphShowScale) return false;
        return !context_.ScaleMarksInnerWithGrid || !GraphShowGrid || (i != first && i != last);
    }
    long double HalfHeight(const QString& text) { return canvas_.TextHeight(text) / 2.0L; }

    // The y label text of a tick value.
    QString YText(long double v) const {
        // Only the text is divided: a tick at 25 reads as 2.5 but keeps its place on the axis, and
        // the undivided value goes along as the second argument.
        return context_.TenthYLabels ? TickValueText(v / 10, v) : TickValueText(v);
    }

    void FrameLayout();
    int EqualUnitLayout(int bottom);

private:
    void SpecialAxes(long double previousRow);
    void EqualUnitXLabel(int i, int m, long double x, int bottom, const QString& text);

    Canvas& canvas_;
    CoordinateSystemContext& context_;
};

// Numbers outside the plot are written along with the lines of the first block. Numbers along the
// axes come from two blocks of their own, so a failure in one of the three does not cost the
// others.
void AxisPicture::FrameLayout() {
    const ShownTopicView topic = CurrentTopicView();
    Guarded([&] {
        // The view scale is in units per pixel, so range divided by scale is the plot width in
        // pixels, and a tenth of it is one step. A range of 20 at scale 0.04 gives 500 pixels and
        // steps of 50, so tick 3 stands at column 195 with the value ViewXMin + 6.
        const long double xStep = CheckedDiv(CheckedDiv(ViewXRange, ViewScaleX), 10);
        for (int i = 0; i <= 10; ++i) {
            const long double x = 45 + i * xStep;
            QString text = TickValueText(ViewXMin + i * ViewXRange / 10.0L);
            // A figure that counts whole years, as in the equal-unit layout.
            if (topic.WholeXValuesInFrame && text.contains(u'.')) text.truncate(text.indexOf(u'.'));
            // With the grid on, the lines of ticks 0 and 10 also serve as the left and right
            // frame; without it only those two are drawn, solid.
            if (GraphShowGrid) Line(x, 5, x, 1 + PlotHeight);
            else if (i == 0 || i == 10) SolidLine(GraphPenColor, x, 1, x, 1 + PlotHeight);
            if (ScaleMarkAt(i, 0, 10)) SolidLine(GraphAxisColor, x, ViewOriginY + 10, x, ViewOriginY - 10);
            if (!GraphAxesInside && GraphShowValues)
                Text(x - HalfWidth(text) - (i == 10 ? 5 : 0), PlotHeight + 8, text);
        }
        // Rows count downwards, so tick 0 is ViewYMax at the top and tick 10 is ViewYMin at the
        // bottom.
        const long double yStep = CheckedDiv(CheckedDiv(ViewYRange, ViewScaleY), 10);
        for (int i = 0; i <= 10; ++i) {
            const long double y = 1 + i * yStep;
            const QString text = YText(ViewYMax - i * ViewYRange / 10.0L);
            if (GraphShowGrid) Line(45, y, PlotWidth + 45, y);
            else if (i == 0 || i == 10) SolidLine(GraphPenColor, 45, y, PlotWidth + 45, y);
            // ViewOriginX counts from the left edge of the plot, so 45 is added to reach the
            // column of the y axis on the picture.
            if (ScaleMarkAt(i, 0, 10)) SolidLine(GraphAxisColor, 45 + ViewOriginX + 10, y, 45 + ViewOriginX - 10, y);
            // The first number moves 5 pixels down and the last 5 up, which keeps both closer to
            // the inside of the plot's height.
            if (!GraphAxesInside && GraphShowValues)
                Text(-4, y - HalfHeight(text) + (i == 0 ? 5 : i == 10 ? -5 : 0), text);
        }
    });
    if (!GraphAxesInside) return;
    Guarded([&] {
        const long double xStep = CheckedDiv(CheckedDiv(ViewXRange, ViewScaleX), 10);
        for (int i = 0; i <= 10; ++i) {
            const long double x = 45 + i * xStep;
            // ShortenTickLabel needs this output argument, but only the y numbers use it.
            int shift = 0;
            const QString text = ShortenTickLabel(Trim(TickValueText(ViewXMin + i * ViewXRange / 10.0L)),
                                                  ViewXMin + i * ViewXRange / 10.0L, shift);
            // The zero of the x axis lies where the y axis crosses it, so its number is left out.
            if (GraphShowValues && !IsZeroLabel(text))
                BoldText(x - HalfWidth(text) - (i == 10 ? 5 : 0), Round(ViewOriginY + 10) + 8, text);
        }
    });
    Guarded([&] {
        if (!GraphShowValues) return;
        const long double yStep = CheckedDiv(CheckedDiv(ViewYRange, ViewScaleY), 10);
        for (int i = 0; i <= 10; ++i) {
            const long double y = 1 + i * yStep;
            const long double v = ViewYMax - i * ViewYRange / 10.0L;
            int shift = 0;
            QString text = Trim(YText(v));
            if (text == QStringLiteral("0.000") || text == QStringLiteral("-0.000")) continue;
            text = ShortenTickLabel(text, v, shift);
            // ViewOriginX is used without the 45 here, which puts the start of the text 57 pixels
            // left of the axis and leaves room for the number. With ViewOriginX 200 the axis is at
            // column 245 and the text starts at 188 plus shift.
            BoldText(Round(ViewOriginX - 8) - 4 + shift, y - HalfHeight(text) + (i == 0 ? 5 : i == 10 ? -5 : 0),
                     text);
        }
    });
}

// Places the red axis 35 rows below previousRow, the row of the last tick that was drawn. Pen and
// font are changed on the way and set back from the graph settings at the end, because the caller
// goes on drawing ticks with them.
void AxisPicture::SpecialAxes(long double previousRow) {
    canvas_.Pen.Color = clRed;
    canvas_.Pen.Mode = PenMode::Copy;
    canvas_.Pen.Style = PenStyle::Solid;
    // Start of the vertical axis. The horizontal line further down continues from the corner (12,
    // y), so drawing the arrow head in between must not move the pen position.
    canvas_.MoveTo(12, 10);
    const int row = static_cast<int>(Round(previousRow));
    const int y = row + 35;
    const int w = context_.PaintBoxWidth;
    if (LargeNumbersMode) {
        canvas_.LineTo(12, y);
        canvas_.Brush.SetColor(clRed);
        const QPoint up[] = {{8, 10}, {16, 10}, {12, 2}};
        canvas_.Polygon(up);
        canvas_.LineTo(w - 10, y);
        const QPoint right[] = {{w - 10, y + 4}, {w - 10, y - 4}, {w - 2, y}};
        canvas_.Polygon(right);
    }
    // The arrow heads were filled red; the brush goes back to the background colour before the
    // captions are written.
    canvas_.Brush.SetColor(GraphMainColor);
    canvas_.Font.Color = clRed;
    canvas_.Font.Name = QStringLiteral("Arial");
    canvas_.Font.Style = static_cast<FontStyles>(canvas_.Font.Style | fsBold);
    if (LargeNumbersMode) {
        canvas_.Font.SetSize(14);
        canvas_.TextOut(8, 50, QStringLiteral("h"));
        canvas_.TextOut(w - 50, row + 23, QStringLiteral("n"));
    } else {
        canvas_.Font.SetSize(12);
        canvas_.TextOut(w - 180, row + 23, QStringLiteral("Probability p"));
    }
    canvas_.Font.Style = static_cast<FontStyles>(canvas_.Font.Style & ~fsBold);
    canvas_.Font.Color = GraphFontColor;
    canvas_.Font.SetSize(GraphFontSize);
    canvas_.Font.Name = GraphFontName;
    GridPen();
}

// A value read back from a label of the large-numbers and hypothesis-test
// topics; throws ConvertError when the text is no number.
long double ReadBackLabel(QString text) {
    // Tick texts carry a point, which has to become a comma before the conversion when
    // DecimalComma is set.
    if (DecimalComma) text.replace(u'.', u',');
    return StrToFloat(Trim(text));
}

// An ordinary label is written as it comes, the last one moved left by 10 pixels if the plot ends
// before step 20 and by 5 otherwise. The two special topics convert the text back to a number
// first; if that throws, the caller's block ends and the remaining x ticks are missing.
void AxisPicture::EqualUnitXLabel(int i, int m, long double x, int bottom, const QString& text) {
    if (!LargeNumbersMode && !context_.PercentAxes) {
        Text(x - HalfWidth(text) - (i == m ? (m < 20 ? 10 : 5) : 0), bottom + 8, text);
        return;
    }
    QString shown;
    // The tick counts steps and the label shows trials: a tick text of 3.000 with LargeNumbersStep
    // 50 becomes 150.
    if (LargeNumbersMode) {
        shown = FixedPointText(ReadBackLabel(text) * context_.LargeNumbersStep, 0);
    } else {
        QString trimmed = Trim(text);
        if (DecimalComma) trimmed.replace(u'.', u',');
        shown = FixedPointText(ReadBackLabel(text), trimmed == QStringLiteral("0,000") ? 0 : 1);
    }
    Text(x - 10 - HalfWidth(shown) - (i == 20 ? 5 : 0), bottom + 8, shown);
}

// The y ticks come first because they settle `bottom`, the row where the vertical lines end and
// below which the x numbers are written. If no y tick gets drawn, the value passed in is used and
// returned.
int AxisPicture::EqualUnitLayout(int bottom) {
    int n = EqualUnitYSteps(ScreenWidth(), ScreenHeight());
    if (TopicLayout) --n;
    const int m = context_.XSteps;
    const ShownTopicView topic = CurrentTopicView();
    Guarded([&] {
        const long double yStep = CheckedDiv(CheckedDiv(ViewYRange, ViewScaleY), 20);
        // The step counts are tuned to a few screens; on any other screen, or
        // in a smaller window, the square plot would run on under the scroll
        // bar and take the x numbers with it. The last tick stays high enough
        // for them (8 pixels under it and a text high) to show.
        if (context_.ShownRows > 0 && yStep > 0) {
            // With 400 shown rows and a text height of 15, room is 376; at 30 pixels a step that
            // allows 12 steps, so 13 becomes 12. The last tick is then at row 361 and its numbers
            // fill rows 369 to 384. The lower limit of 1 keeps at least one step in a tiny window.
            const long double room = context_.ShownRows - 1 - 8 - canvas_.TextHeight(QStringLiteral("0"));
            n = std::clamp(static_cast<int>(std::floor(room / yStep)), 1, n);
        }
        // If the very first tick is already negative, the special axes are placed from the top row
        // of the plot.
        long double previousRow = 1;
        for (int i = 0; i <= n; ++i) {
            const long double y = 1 + i * yStep;
            const long double v = ViewYMax - i * ViewYRange / 20.0L;
            QString text = YText(v);
            if (topic.TwoDecimalYValues) {
                const qsizetype point = text.indexOf(u'.');
                if (point >= 0) text.truncate(point + 3);
            }
            // Ticks 0, 3, 6 and 9 keep their number, and from tick 12 on each one has it again. A
            // cleared tick still gets its grid line and scale mark.
            if (topic.EveryThirdYValue && i % 3 != 0 && i <= 11) text.clear();
            // Negative ticks of these topics get neither line nor number and leave `bottom` alone,
            // so the vertical lines end at the last tick that is not negative.
            if ((LargeNumbersMode || context_.PercentAxes) && v < 0) {
                if (!context_.SpecialAxesDrawn) {
                    // The flag lives in the context, so the second pass of the running point,
                    // which paints over the finished picture with the same context, does not draw
                    // these axes again.
                    context_.SpecialAxesDrawn = true;
                    SpecialAxes(previousRow);
                }
                previousRow = y;
                continue;
            }
            // Grid and frame lines end with the x steps shown.
            const long double end = EqualUnitPlotEnd(m, 1);
            if (GraphShowGrid) Line(45, y, end, y);
            else if (i == 0 || i == n) SolidLine(GraphPenColor, 45, y, end, y);
            if (ScaleMarkAt(i, 0, n)) SolidLine(GraphAxisColor, ViewOriginX + 45 + 10, y, ViewOriginX + 45 - 10, y);
            if (!GraphAxesInside && GraphShowValues) {
                const int lower = i == 0 ? 5 : 0;
                if (LargeNumbersMode) {
                    const qsizetype point = text.indexOf(u'.');
                    // Keeps one decimal by cutting, not rounding: 0.850 becomes 0.8.
                    if (point >= 0) text.truncate(point + 2);
                    if (Trim(text) == QStringLiteral("0.0")) text = QStringLiteral("      0");
                    Text(8, y - HalfHeight(text) + lower, text);
                } else if (context_.PercentAxes) {
                    const QString trimmed = Trim(text);
                    const qsizetype point = trimmed.indexOf(u'.');
                    // The decimals are cut off, so 25.000 reads 25%.
                    text = (point >= 0 ? trimmed.left(point) : trimmed) + u'%';
                    Text(8, y - HalfHeight(text) + lower, text);
                } else {
                    Text(-4, y - HalfHeight(text) + lower, text);
                }
            }
            // Set after the tick is drawn, so after a failure it still names the last complete
            // row.
            bottom = static_cast<int>(Round(y));
            previousRow = y;
        }
        // Where the room of the window ends the ticks before the first
        // negative one, the special axes come under the last tick all the same.
        if ((LargeNumbersMode || context_.PercentAxes) && !context_.SpecialAxesDrawn) {
            context_.SpecialAxesDrawn = true;
            SpecialAxes(previousRow);
        }

        // The step stays a twentieth of the full range even when m is 18 or 19; a smaller m only
        // leaves out the last steps and does not stretch the others.
        const long double xStep = CheckedDiv(CheckedDiv(ViewXRange, ViewScaleX), 20);
        for (int i = 0; i <= m; ++i) {
            const long double x = 45 + i * xStep;
            QString text = TickValueText(ViewXMin + i * ViewXRange / 20.0L);
            if (topic.WholeXValues) {
                const qsizetype point = text.indexOf(u'.');
                if (point >= 0) text.truncate(point);
            }
            if (GraphShowGrid) Line(x, 1, x, bottom);
            else if (i == 0 || i == m) SolidLine(GraphPenColor, x, 1, x, bottom);
            if (ScaleMarkAt(i, 0, 20)) SolidLine(GraphAxisColor, x, ViewOriginY + 10, x, ViewOriginY - 10);
            // Only even ticks are numbered, so a plot that ends at step 19 has its last number at
            // 18.
            if (!GraphAxesInside && GraphShowValues && i % 2 == 0) EqualUnitXLabel(i, m, x, bottom, text);
        }
    });
    if (!GraphAxesInside) return bottom;
    // The number line of this topic has its numbers whether or not GraphShowValues is set, and
    // keeps its zero, moved 5 pixels left.
    if (GraphMode == kModeAdditionSubtraction) {
        Guarded([&] {
            const long double xStep = CheckedDiv(CheckedDiv(ViewXRange, ViewScaleX), 20);
            for (int i = 0; i <= 20; ++i) {
                const long double x = 45 + i * xStep;
                const long double v = ViewXMin + i * ViewXRange / 20.0L;
                int shift = 0;
                const QString text = ShortenTickLabel(Trim(FixedPointText(v, TickDecimals(v), 20)), v, shift);
                if (text == QStringLiteral("0.000") || text == QStringLiteral("-0.000") || text == QStringLiteral("-0"))
                    continue;
                // Under the number line's ticks (y 2.8 down to 2.6), whatever the scale.
                BoldText(x - HalfWidth(text) - (text == QStringLiteral("0") ? 5 : 0),
                         Round(ViewOriginY - CheckedDiv(2.6L, ViewScaleY)) + 6, text);
            }
        });
    } else if (GraphShowValues && !LargeNumbersMode && !context_.PercentAxes) {
        Guarded([&] {
            const long double xStep = CheckedDiv(CheckedDiv(ViewXRange, ViewScaleX), 10);
            // Where the plot ends before its last steps (they would run under
            // the scroll bar), the axis ends there, and so do its numbers.
            const long double shownEnd = m < 20 ? EqualUnitPlotEnd(m, 1) : xStep * 10 + 45;
            for (int i = 0; i <= 10; ++i) {
                const long double x = 45 + i * xStep;
                // These ticks are two twentieths apart. With m = 18, tick 9 falls on the plot end
                // and is kept, while tick 10 lies beyond it. The half pixel absorbs rounding in
                // the comparison.
                if (x > shownEnd + 0.5L) break;
                const long double v = ViewXMin + i * ViewXRange / 10.0L;
                int shift = 0;
                const QString text = ShortenTickLabel(Trim(TickValueText(v)), v, shift);
                if (!IsZeroLabel(text)) BoldText(x - HalfWidth(text), Round(ViewOriginY + 10) + 8, text);
            }
        });
    }
    if (GraphMode != kModeAdditionSubtraction && GraphShowValues) {
        Guarded([&] {
            const long double yStep = CheckedDiv(CheckedDiv(ViewYRange, ViewScaleY), 20);
            for (int i = 0; i <= n; ++i) {
                const long double y = 1 + i * yStep;
                const long double v = ViewYMax - i * ViewYRange / 20.0L;
                int shift = 0;
                const QString text = ShortenTickLabel(Trim(YText(v)), v, shift);
                if (!IsZeroLabel(text))
                    BoldText(Round(ViewOriginX - 8) - 4 + shift, y - HalfHeight(text) + (i == 0 ? 5 : 0), text);
                // Set even where a zero number was left out, so it ends at the row of tick n.
                bottom = static_cast<int>(Round(y));
            }
        });
    }
    return bottom;
}

}  // namespace

// Both width and height must match an entry exactly. A 1280 by 800 screen matches none and gets
// 12, and any screen 1024 wide gets 13.
int EqualUnitYSteps(int screenWidth, int screenHeight) {
    struct Size { int w, h, steps; };
    static constexpr Size kSizes[] = {{1152, 864, 13}, {1280, 720, 9},  {1280, 768, 10}, {1280, 960, 13},
                                      {1280, 1024, 14}, {1360, 768, 9}, {1600, 900, 9},  {1600, 1024, 11},
                                      {1600, 1200, 13}};
    for (const Size& s : kSizes) {
        if (s.w == screenWidth && s.h == screenHeight) return s.steps;
    }
    return screenWidth == 1024 ? 13 : 12;
}

int EqualUnitXSteps(long double stepPixels, int shownColumns) {
    // Without a usable limit or step there is nothing to measure, so the interactive layout takes
    // its smallest count. The negated comparison also catches a step that is not a number.
    if (!TopicLayout || shownColumns <= 0 || !(stepPixels > 0)) return TopicLayout ? 18 : 20;
    // The closing frame line and a few pixels of the arrow beyond it.
    constexpr int kRoom = 4;
    // With steps of 30 pixels and 640 shown columns, 20 steps need 649 and do not fit, while 19
    // need 619 and do.
    for (int steps = 20; steps > 18; --steps)
        if (45 + steps * stepPixels + kRoom < shownColumns) return steps;
    return 18;
}

int DrawCoordinateSystem(Canvas& canvas, CoordinateSystemContext& context, int bottom) {
    // This division stands outside the guarded blocks, so a zero scale is caught here; the
    // resulting 0 makes EqualUnitXSteps return its default.
    const long double stepPixels = ViewScaleX != 0 ? ViewXRange / ViewScaleX / 20 : 0;
    // Has to be set before the layout runs, which reads it as its x step count. The curve painter
    // also passes it on to the axis arrows afterwards.
    context.XSteps = LinearScaling ? EqualUnitXSteps(stepPixels, context.ShownColumns) : 20;
    AxisPicture picture(canvas, context);
    picture.GridPen();
    // The frame layout has no bottom row of its own to report, so the caller gets its value back
    // unchanged.
    if (!LinearScaling) {
        picture.FrameLayout();
        return bottom;
    }
    return picture.EqualUnitLayout(bottom);
}

}  // namespace kv
