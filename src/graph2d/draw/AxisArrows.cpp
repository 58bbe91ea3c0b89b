// Axes with arrow heads and captions.
#include "graph2d/draw/AxisArrows.h"

#include <cmath>

#include "graph2d/draw/Arrows.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/Rounding.h"
#include "platform/gfx/Screen.h"

namespace kv {

namespace {

// The net change of ViewOriginY after its nudge by 0.03 and the screen's correction.
long double OriginCorrection() {
    const int w = ScreenWidth(), h = ScreenHeight();
    auto is = [w, h](int width, int height) { return w == width && h == height; };
    // Tested before the pairs, so a width of 1024 gives no change whatever the height.
    if (w == 1024) return 0;
    if (is(1152, 864) || is(1280, 720) || is(1360, 768) || is(1600, 900) || is(1600, 1200)) return 0.06L;
    if (is(1280, 960) || is(1280, 1024) || is(1600, 1024)) return 0;
    return 0.03L;
}

// Bundles the canvas drawn on, the canvas measured on and the window's font style, so that both
// axes draw their heads, lines and captions in the same way.
struct Axes {
    Canvas& canvas;
    FontStyles style;
    Canvas& measure;

    // A head with its three corners and its caption.
    void Head(QPoint tip, QPoint corner1, QPoint corner2, long double textX, long double textY, const QString& text) {
        ArrowHeadPoints = {tip, corner1, corner2};
        canvas.Brush.SetStyle(BrushStyle::Solid);
        canvas.Brush.SetColor(GraphAxisColor);
        canvas.Polygon(ArrowHeadPoints);
        canvas.Brush.SetStyle(BrushStyle::Clear);
        canvas.Font.Color = GraphAxisColor;
        canvas.Font.Style = static_cast<FontStyles>(style | fsBold);
        canvas.TextOut(GuardedPixel(textX), GuardedPixel(textY), text);
        canvas.Font.Color = clBlack;
        // The font is left black and without bold, even if the window's own style is bold.
        canvas.Font.Style = static_cast<FontStyles>(style & ~fsBold);
    }
    void Line(long double x1, long double y1, long double x2, long double y2) {
        ClampedMoveTo(canvas, x1, y1);
        ClampedLineTo(canvas, x2, y2);
    }
    // Measures in bold because Head writes the caption in bold; a plain measurement could misplace
    // the right end of the text. The measuring canvas gets the window's style back.
    int CaptionWidth(const QString& text) {
        measure.Font.Style = static_cast<FontStyles>(style | fsBold);
        const int width = measure.TextWidth(text);
        measure.Font.Style = style;
        return width;
    }
};

}  // namespace

long double EqualUnitPlotEnd(int xSteps, std::uint8_t extraShift) {
    if (xSteps >= 20) return PlotWidth + 45;
    // ViewYRange / ViewScaleY is the height of the range in pixels, and one step is a twentieth of
    // it. With 400 pixels, 15 steps and no extra shift the end lies 5 * 400 / 20 = 100 pixels
    // short of the full width.
    return PlotWidth + 45 - ((20 - xSteps) * ViewYRange / ViewScaleY / 20 + extraShift);
}

void DrawAxisArrows(Canvas& canvas, FontStyles windowFontStyle, Canvas& measure, int LinearPlotBottom,
                    std::uint8_t ExtraShift, std::uint8_t& AxisShift, int& TickCounter, long double& MidAxisY,
                    int xSteps) {
    // This and the next two assignments stand before the test of GraphShowAxes, so they take
    // effect with hidden axes too. MidAxisY is set only further down and otherwise keeps the
    // caller's value.
    AxisShift = TopicFormOpen ? 4 : 0;
    TickCounter = -1;
    // The correction is added to the shared origin at every call, so a second call without a fresh
    // ViewOriginY in between adds it twice.
    ViewOriginY = static_cast<double>(ViewOriginY + OriginCorrection());
    if (!GraphShowAxes) return;
    canvas.Pen.Color = GraphAxisColor;
    canvas.Pen.Mode = PenMode::Copy;
    canvas.Pen.Style = PenStyle::Solid;
    canvas.Pen.Width = 1;

    Axes axes{canvas, windowFontStyle, measure};
    const int o = AxisShift;
    const long double x0 = ViewOriginX + 45;
    // The heads and captions of the x axis use this rounded row, while its line starts from an
    // unrounded one.
    const int r = GuardedPixel(ViewOriginY);

    // With the origin column outside these bounds the y axis is left out, head and caption
    // included.
    if (45 <= ViewOriginX && ViewOriginX <= PlotWidth) {
        const int bottom = LinearScaling ? LinearPlotBottom : PlotHeight;
        const int tipX = GuardedPixel(x0);
        auto head = [&] {
            if (GraphShowAxisLabels)
                axes.Head({tipX, 5 - o}, {tipX - 4, 20 - o}, {tipX + 4, 20 - o}, tipX + 8, 10 - o, GraphYAxisText);
        };
        if (!LinearScaling) head();
        axes.Line(x0, 5 - o, x0, bottom + 5 - o);
        if (LinearScaling) head();
    }

    if (!LinearScaling) {
        if (4 <= ViewOriginY && ViewOriginY <= PlotHeight) {
            if (GraphShowAxisLabels) {
                const int w = axes.CaptionWidth(GraphXAxisText);
                axes.Head({PlotWidth + 45, r + 4 - o}, {PlotWidth + 30, r - o}, {PlotWidth + 30, r + 8 - o},
                          PlotWidth + 35 - w, r - 15 - o, GraphXAxisText);
            }
            // Half the height of the range in pixels: 400 pixels and no extra shift give 200. For
            // a range such as -10 to 10 the axis is placed from this middle and not from
            // ViewOriginY, so the nudge above does not move it.
            MidAxisY = 5 * ViewYRange / ViewScaleY / 10 + ExtraShift;
            const long double row = std::fabs(std::fabs(ViewYMax) - std::fabs(ViewYMin)) <= 0.001
                                        ? MidAxisY + 4 - o
                                        : static_cast<long double>(ViewOriginY) + 4 - o;
            axes.Line(45, row, PlotWidth + 45, row);
        }
    } else if (4 <= ViewOriginY && ViewOriginY <= LinearPlotBottom) {
        const bool shortened = xSteps < 20;
        const long double end = EqualUnitPlotEnd(xSteps, ExtraShift);
        axes.Line(45, ViewOriginY + 5 - o, end, ViewOriginY + 5 - o);
        if (GraphShowAxisLabels) {
            const int tipX = GuardedPixel(end);
            const int w = axes.CaptionWidth(GraphXAxisText);
            // Both forms end the caption 10 pixels before the tip, since an unshortened end is
            // PlotWidth + 45.
            const long double textX = shortened ? end - 10 - w : static_cast<long double>(PlotWidth + 35 - w);
            axes.Head({tipX, r + 4 - o}, {tipX - 15, r - o}, {tipX - 15, r + 8 - o}, textX, r - 15 - o,
                      GraphXAxisText);
        }
    }
}

}  // namespace kv
