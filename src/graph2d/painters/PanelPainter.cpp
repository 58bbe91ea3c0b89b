/*
 * Paints off screen first and copies the result to the window at the end. PaintPanelTopic fills a
 * composition, a label and a drawing layer and settles the number of tick rows. DrawTicks then
 * returns the pixel row of the last y tick, which the border and the axes need, so it runs before
 * them. The topic blocks draw last, over scale and axes. The label layer and then the drawing
 * layer go into the composition, which is copied to the window and, if there is one, to
 * GraphPicture. View mapping, colours and switches are shared globals, and some of them are
 * written here.
 */
#include "graph2d/painters/PanelPainter.h"

#include <QFontMetrics>
#include <algorithm>

#include "graph2d/draw/Arrows.h"
#include "graph2d/painters/PanelTicks.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/state/PainterState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphTopics.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/CheckedMath.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Screen.h"

namespace kv {

namespace {

void Fill(Bitmap& layer) {
    Canvas& c = layer.Canvas();
    c.Brush.SetColor(GraphMainColor);
    c.Brush.SetStyle(BrushStyle::Solid);
    c.FillRect(0, 0, layer.Width(), layer.Height());
}

void Line(Canvas& c, long double x1, long double y1, long double x2, long double y2) {
    c.MoveTo(GuardedPixel(x1), GuardedPixel(y1));
    c.LineTo(GuardedPixel(x2), GuardedPixel(y2));
}

// The rows of the y scale that the drawing layer holds.
int TickRows(const Bitmap& drawingLayer) {
    const int listed = PanelTickRowCount(ScreenWidth(), ScreenHeight());
    // With a zero scale there is no row step to divide by; DrawTicks then stops at its first
    // CheckedDiv.
    if (ViewScaleY == 0) return listed;
    // The row step is a twentieth of the y range in pixels: a range of 20 at a scale of 0.05 spans
    // 400 pixels, so the rows lie 20 apart.
    return PanelTickRowsInside(listed, static_cast<long double>(ViewYRange) / ViewScaleY / 20, drawingLayer.Height());
}

// The y and x ticks on the drawing layer (none in the tangent topic) and
// their values on the label layer; returns the row of the last y tick. A
// fault of the arithmetic ends both loops. An x tick stands at the pixel of
// its value, and its value is centred below it (the label layer lies 45
// pixels left of the drawing layer).
int DrawTicks(Canvas& drawing, Canvas& labels, int rows) {
    // Stays 0 when the very first division fails.
    int bottom = 0;
    try {
        for (int i = 0; i <= rows; ++i) {
            const long double t = ViewYMax - i * static_cast<long double>(ViewYRange) / 20;
            // With a range of 20 and a scale of 0.05, row 3 lies at 3 * 20 / 0.05 / 20 + 5 = 65.
            const long double f = CheckedDiv(i * static_cast<long double>(ViewYRange), ViewScaleY) / 20 + 5;
            if (!TangentCotangentMode) Line(drawing, ViewOriginX + 10.0L, f, ViewOriginX - 10.0L, f);
            if (GraphShowValues) {
                const QString text = PanelTickText(t);
                long double y = f - labels.TextHeight(text) / 2.0L;
                // The top value would begin above the layer: with a text height of 16 it starts at
                // 5 - 8 = -3 and is moved down to 2.
                if (i == 0) y += 5;
                labels.TextOut(-4, GuardedPixel(y), text);
            }
            // Recorded even when ticks and values are switched off, because the x values, the
            // border and the axes are placed by it.
            bottom = GuardedPixel(f);
        }
        for (int i = 0; i <= 20; ++i) {
            const long double t = ViewXMin + i * static_cast<long double>(ViewXRange) / 20;
            const long double g = CheckedDiv(t, ViewScaleX) + ViewOriginX;
            if (!TangentCotangentMode) Line(drawing, g, ViewOriginY + 13.0L, g, ViewOriginY - 7.0L);
            // Only the even steps carry a value, 11 of the 21 ticks.
            if (GraphShowValues && i % 2 == 0) {
                const QString text = PanelTickText(t);
                long double x = g + 45 - labels.TextWidth(text) / 2;
                if (i == 20) x -= 5;
                labels.TextOut(GuardedPixel(x), bottom + 8, text);
            }
        }
    } catch (...) {
        // a zero scale ends the scale; the border and the topic still follow
    }
    return bottom;
}

void DrawBorder(Canvas& drawing, int rows, int bottom) {
    drawing.Pen.Color = RGB(128, 128, 128);
    drawing.Pen.Style = PenStyle::Solid;
    drawing.Pen.Width = 1;
    for (int i : {0, rows}) {
        // The same formula as the tick rows in DrawTicks, so the border lines meet the first and
        // the last y tick.
        const long double y = 5 + i * static_cast<long double>(ViewYRange) / ViewScaleY / 20;
        Line(drawing, 0, y, PlotWidth, y);
    }
    for (int i : {0, 20}) {
        const long double x = i * static_cast<long double>(ViewXRange) / ViewScaleX / 20;
        Line(drawing, x, 5, x, bottom);
        // Without the grid the right edge gets a second stroke one pixel further left.
        if (i == 20 && !GraphShowGrid) Line(drawing, x - 1, 5, x - 1, bottom);
    }
}

// Fills the triangle a, b, d in the axis colour. The points stay in the shared ArrowHeadPoints,
// and the brush keeps the axis colour afterwards.
void FilledHead(Canvas& c, QPoint a, QPoint b, QPoint d) {
    ArrowHeadPoints = {a, b, d};
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(GraphAxisColor);
    c.Polygon(ArrowHeadPoints);
}

// The clear brush lets the drawing show through behind the text. On return the font is black and
// not bold, whatever it was before, and the brush is still clear.
void AxisCaption(Canvas& c, int x, int y, const QString& text) {
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Font.Color = GraphAxisColor;
    c.Font.Style = static_cast<FontStyles>(c.Font.Style | fsBold);
    c.TextOut(x, y, text);
    c.Font.Color = clBlack;
    c.Font.Style = static_cast<FontStyles>(c.Font.Style & ~fsBold);
}

}  // namespace

// A place counts only together with a Paint function, since PaintPanelTopic calls Paint without
// testing it.
int PanelBlockPlaceOf(const GraphTopicRecord& record) {
    return record.PanelBlock.Paint ? record.PanelBlock.Place : 0;
}

// Sets the shared GraphAxisColor to black before anything is drawn; the arrow heads and captions
// read it from there, and it keeps that value afterwards. An axis is left out when its origin lies
// outside the plot or the scaling is not linear.
void DrawAxisArrowsOnBitmap(Canvas& c, int bottomRow) {
    GraphAxisColor = 0;
    c.Pen.Mode = PenMode::Copy;
    c.Pen.Style = PenStyle::Solid;
    c.Pen.Color = GraphAxisColor;
    if (LinearScaling && ViewOriginX >= 0 && ViewOriginX <= PlotWidth) {
        const int x = GuardedPixel(ViewOriginX);
        c.MoveTo(x, 5);
        c.LineTo(x, bottomRow + 5);
        if (GraphShowAxisLabels) {
            // The tip touches the top of the axis at row 5; the base is 15 pixels lower and 8
            // wide.
            FilledHead(c, {x, 5}, {x - 4, 20}, {x + 4, 20});
            AxisCaption(c, x + 8, 10, GraphYAxisText);
        }
    }
    // The x axis is drawn 5 pixels below ViewOriginY, matching the 5 pixels the tick rows are
    // shifted down.
    if (LinearScaling && ViewOriginY >= 4 && ViewOriginY <= bottomRow) {
        const int y = GuardedPixel(ViewOriginY);
        c.Pen.Color = GraphAxisColor;
        c.MoveTo(0, y + 5);
        c.LineTo(PlotWidth, y + 5);
        if (GraphShowAxisLabels) {
            FilledHead(c, {PlotWidth, y + 5}, {PlotWidth - 15, y}, {PlotWidth - 15, y + 8});
            // measured in the graph window's own font, not in bold
            const int w = QFontMetrics(CanvasFont{}.ToQFont()).horizontalAdvance(GraphXAxisText);
            // The text ends about 10 pixels before the right end of the plot: a width of 12 makes
            // it start 22 pixels before that end.
            AxisCaption(c, PlotWidth - 10 - w, y - 15, GraphXAxisText);
        }
    }
}

void PaintPanelTopic(GraphWindow& form, QObject* sender) {
    if (VectorDisplayBusy) return;
    // The flag is up during the whole paint. The destructor of Busy lowers it on return and also
    // when a topic block throws.
    FactorScrollBusy = 1;
    struct Busy {
        ~Busy() { FactorScrollBusy = 0; }
    } busy;
    PaintBox* box1 = form.Pb_PaintBox1;
    PaintBox* box2 = form.Pb_PaintBox2;
    const int w1 = box1->Width(), h1 = box1->Height();
    Bitmap composition(w1, h1), labelLayer(w1, h1), drawingLayer(box2->Width(), box2->Height());
    for (Bitmap* layer : {&composition, &labelLayer, &drawingLayer}) Fill(*layer);
    Canvas& labels = labelLayer.Canvas();
    labels.Pen = CanvasPen{};
    labels.Font.Color = GraphFontColor;
    // A size of 0 or an empty name keeps the font the canvas already has.
    if (GraphFontSize) labels.Font.SetSize(GraphFontSize);
    if (!GraphFontName.isEmpty()) labels.Font.Name = GraphFontName;
    Canvas& drawing = drawingLayer.Canvas();
    drawing.Brush.SetColor(clWhite);

    const int rows = TickRows(drawingLayer);
    const int bottom = DrawTicks(drawing, labels, rows);
    // The values move down by PaintBoxReserve, and the copied height shrinks by the same amount to
    // stay inside the composition. The drawing layer is copied later and covers them where the two
    // overlap.
    BitBlt(composition.Canvas(), 0, PaintBoxReserve, w1, h1 - PaintBoxReserve, labels, 0, 0, RasterOp::SrcCopy);
    DrawBorder(drawing, rows, bottom);
    if (!TangentCotangentMode) {
        // DrawAxisArrowsOnBitmap draws heads and captions only while GraphShowAxisLabels is set,
        // so the switches are forced on first; they stay on after the paint.
        GraphShowAxes = 1;
        GraphShowAxisLabels = 1;
        DrawAxisArrowsOnBitmap(drawing, bottom);
    }
    // Border and axes have changed the pen, so the topic blocks start again from a solid black
    // one.
    drawing.Pen.Style = PenStyle::Solid;
    drawing.Pen.Color = clBlack;
    for (const GraphTopicRecord* topic : GraphTopicsAt(&PanelBlockPlaceOf)) {
        const GraphTopicPanelBlock& block = topic->PanelBlock;
        // A block without a Runs test always paints, and the loop goes on after a block has
        // painted, so several can draw in one pass.
        if (block.Runs && !block.Runs()) continue;
        block.Paint(drawing, sender);
    }
    // The drawing layer is smaller than the graph area: only its own pixels are copied.
    BitBlt(composition.Canvas(), 45, box1->Top() - 24, std::min(w1, drawingLayer.Width()),
           std::min(h1, drawingLayer.Height()), drawing, 0, 0, RasterOp::SrcCopy);
    BitBlt(form.PaintBox1Canvas(), 0, 0, w1, h1 - PaintBoxReserve, composition.Canvas(), 0, 0, RasterOp::SrcCopy);
    if (GraphPicture)
        BitBlt(GraphPicture->Canvas(), 0, box1->Top() - 28 - PaintBoxReserve, w1, h1 + 4, composition.Canvas(), 0, 0,
               RasterOp::SrcCopy);
    // The canvases are ended only after the last copy to them.
    form.EndPaintBoxCanvases();
    if (GraphPicture) GraphPicture->Canvas().End();
}

}  // namespace kv
