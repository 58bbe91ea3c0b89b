// The painters of the kinds without transformation history: horizontal and
// vertical ranges (two border lines across the paint box, the band between
// them filled on request) and texts and text fields in their own fonts.
#include <vector>

#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "objects2d/drawing/ObjectPaintFrame.h"
#include "objects2d/drawing/ObjectPainters.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"
#include "platform/gfx/Canvas.h"

namespace kv {

namespace {

// Loop, hidden test, pen and brush of every range record; draw paints one record.
template <class Draw>
void ForEachVisibleRange(Canvas& canvas, std::vector<TBereich>& ranges, std::int32_t lastIndex, Draw draw) {
    for (std::int32_t i = 0; i <= lastIndex && i < static_cast<std::int32_t>(ranges.size()); ++i) {
        const TBereich& r = ranges[static_cast<std::size_t>(i)];
        if (r.Hidden == 1) continue;
        SetObjectPenAndBrush(canvas, r.Color, r.PenStyle, r.PenWidth, r.FillColor, r.FillStyle, r.Filled);
        draw(i, r);
    }
}

// The pixel row of a world y without the top offset.
long double RowWithoutOffset(long double y) { return ViewOriginY - y / ViewScaleY; }

// The canvas font's colour, name, size and style, put back when it goes.
class SavedFont {
public:
    explicit SavedFont(Canvas& canvas)
        : canvas_(canvas), colour_(canvas.Font.Color), name_(canvas.Font.Name), height_(canvas.Font.Height()),
          style_(canvas.Font.Style) {}
    ~SavedFont() {
        canvas_.Font.Color = colour_;
        canvas_.Font.Name = name_;
        canvas_.Font.SetHeight(height_);
        canvas_.Font.Style = style_;
    }
    SavedFont(const SavedFont&) = delete;
    SavedFont& operator=(const SavedFont&) = delete;

private:
    Canvas& canvas_;
    TColor colour_;
    QString name_;
    int height_;
    FontStyles style_;
};

// The record's font on the canvas; returns its size in points.
int SetTextFont(Canvas& canvas, TColor colour, const QString& name, std::uint8_t size, std::uint8_t style) {
    canvas.Font.Color = colour;
    canvas.Font.Name = name;
    canvas.Font.SetSize(size);
    canvas.Font.Style = style;
    return canvas.Font.Size();
}

// Where a text's top-left corner goes: texts take the top offset off and
// stand half their point size higher.
long double TextPixelY(long double y, int size) {
    return ViewOriginY - (y / ViewScaleY + GraphTopOffset + size / 2.0L);
}

// Text turned by whole degrees counter-clockwise in the canvas's face, with
// a character height of size pixels, never bold, on a clear background.
void TurnedText(Canvas& canvas, int x, int y, int degrees, int size, const QString& text) {
    if (text.isEmpty()) return;
    canvas.SetTransparentBackground();
    const CanvasFont previous = canvas.Font;
    canvas.Font.SetHeight(-size);
    canvas.Font.Style = 0;
    canvas.Font.Orientation = 0;
    canvas.TextOutRotated(x, y, degrees, text);
    canvas.Font = previous;
}

}  // namespace

void DrawObjectsBHO(Canvas& canvas, const ObjectPaintBoxes& boxes) {
    ForEachVisibleRange(canvas, ObjectsBHO, LastIndexBHO, [&](std::int32_t i, const TBereich& r) {
        const long double left = HorizontalSpanLeft(boxes), right = static_cast<long double>(boxes.Box1Left) + boxes.Box2Width;
        const long double py1 = ObjectPixelY(r.Y1), py2 = ObjectPixelY(r.Y2);
        ObjectMoveTo(left, py1);
        ObjectLineTo(right, py1);
        ObjectMoveTo(left, py2);
        ObjectLineTo(right, py2);
        if (r.Filled != 0) {
            // The rows are rounded before the top offset is added.
            const int row1 = ShapePixel(RowWithoutOffset(r.Y1)) + GraphTopOffset;
            const int row2 = ShapePixel(RowWithoutOffset(r.Y2)) + GraphTopOffset;
            const int l = ShapePixel(left), w = ShapePixel(right);
            const QPoint band[4] = {{w, row1}, {l, row1}, {l, row2}, {w, row2}};
            canvas.Polygon(band);
        }
        if (ShowObjectLabels != 0)
            QueueLabel(ViewXMin / ViewScaleX + ViewOriginX, py1 - 10, QStringLiteral("HR-") + IntToStr(i));
    });
}

void DrawObjectsBVE(Canvas& canvas, const ObjectPaintBoxes& boxes) {
    ForEachVisibleRange(canvas, ObjectsBVE, LastIndexBVE, [&](std::int32_t i, const TBereich& r) {
        const long double px1 = ObjectPixelX(r.X1), px2 = ObjectPixelX(r.X2);
        ObjectMoveTo(px1, GraphTopOffset);
        ObjectLineTo(px1, boxes.Box2Height);
        ObjectMoveTo(px2, GraphTopOffset);
        ObjectLineTo(px2, boxes.Box2Height);
        if (r.Filled != 0) {
            // The band starts at row 5 whatever the top offset.
            const int c1 = ShapePixel(px1), c2 = ShapePixel(px2), h = boxes.Box2Height;
            const QPoint band[4] = {{c1, 5}, {c1, h}, {c2, h}, {c2, 5}};
            canvas.Polygon(band);
        }
        if (ShowObjectLabels != 0) QueueLabel(px1, boxes.Box2Top - 8, QStringLiteral("VR-") + IntToStr(i));
    });
}

namespace {

// The text lines or text fields that are shown, each in its own font from
// its point, then its label "<label>number": `write` writes the text at the
// pixel point with the font's pixel size.
template <class R, class Write>
void DrawTextKind(Canvas& canvas, std::vector<R>& texts, std::int32_t lastIndex, const QString& label, Write write) {
    for (std::int32_t i = 0; i <= lastIndex && i < static_cast<std::int32_t>(texts.size()); ++i) {
        const R& t = texts[static_cast<std::size_t>(i)];
        if (t.Hidden == 1) continue;
        canvas.Pen.Mode = PenMode::Copy;
        canvas.Brush.SetStyle(BrushStyle::Clear);
        long double px = 0, py = 0;
        {
            const SavedFont saved(canvas);
            const int size = SetTextFont(canvas, t.Color, t.FontName.Value(), t.FontSize, t.FontStyle);
            px = ObjectPixelX(t.X);
            py = TextPixelY(t.Y, size);
            write(t, px, py, size);
        }
        if (ShowObjectLabels != 0) QueueLabel(px - 5, py - 5, label + IntToStr(i));
    }
}

}  // namespace

void DrawObjectsTEE(Canvas& canvas, const ObjectPaintBoxes&) {
    DrawTextKind(canvas, ObjectsTEE, LastIndexTEE, QStringLiteral("TE-"),
                 [&canvas](const TTextzeile& t, long double px, long double py, int) {
                     const int x = ShapePixel(px), y = ShapePixel(py);
                     const long double angle = t.Angle;
                     if (angle > 0) {
                         // Turned text is written in Arial at its point size as pixel height.
                         canvas.Font.Name = QStringLiteral("Arial");
                         TurnedText(canvas, x, y, ShapePixel(angle), t.FontSize, t.Text.Value());
                     } else {
                         canvas.TextOut(x, y, t.Text.Value());
                     }
                 });
}

void DrawObjectsTME(Canvas& canvas, const ObjectPaintBoxes&) {
    DrawTextKind(canvas, ObjectsTME, LastIndexTME, QStringLiteral("TF-"),
                 [&canvas](const TTextfeld& t, long double px, long double py, int size) {
                     // Whether a line fits is judged with the plain spacing; it is
                     // drawn with 1.2 times that spacing.
                     for (int j = 0; j < 21; ++j) {
                         if (!(ShapePixel(py + static_cast<long double>(size) * j) < PlotBottomPixel)) continue;
                         canvas.TextOut(ShapePixel(px), ShapePixel(py + 1.2L * size * j), t.Lines[j].Value());
                     }
                 });
}

}  // namespace kv
