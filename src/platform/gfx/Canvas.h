// The drawing surface of every picture: screen surfaces, bitmaps, picture
// export and the printer share this one class, so that what the program draws
// looks the same everywhere.
//
// Drawing rules the painters rely on:
// - no anti-aliasing, for shapes and text;
// - 1-pixel lines are drawn by our own line routine and leave out their end
//   pixel, so that a polyline drawn twice in not-xor mode leaves no joints;
// - right and bottom edges of rectangles and ellipse boxes are excluded;
// - the pen mode works on the pixels (copy, and, not-xor, xor, not, or);
// - a solid brush fills the gaps of dashed lines and the background of text,
//   a clear or hatched brush leaves both transparent.
//
// On a QImage the canvas keeps its QPainter open between calls and ends it
// before pixels are read. On any other QPaintDevice (printer, PDF) it draws
// the same way; pixel reads then give -1.
#pragma once
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "platform/gfx/Color.h"

class QPainter;
class QPaintDevice;

namespace kv {

class Bitmap;

// Pen styles, numbered as the stored style bytes number them.
enum class PenStyle : std::uint8_t { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Clear = 5, InsideFrame = 6 };
// Brush styles, numbered as the stored fill style bytes number them.
enum class BrushStyle : std::uint8_t { Solid = 0, Clear = 1, Horizontal = 2, Vertical = 3, FDiagonal = 4, BDiagonal = 5, Cross = 6, DiagCross = 7 };
// How pen and brush pixels combine with the pixels below.
enum class PenMode : std::uint8_t {
    Copy,     // the pen colour replaces the pixel
    Mask,     // pen AND pixel
    NotXor,   // NOT (pen XOR pixel): drawing twice restores the picture
    Xor,      // pen XOR pixel
    Not,      // the pixel is inverted, the pen colour does not matter
    Merge,    // pen OR pixel
};
// How copied pixels combine with the destination (BitBlt, Draw, CopyRect).
enum class RasterOp : std::uint8_t {
    SrcCopy,    // source replaces destination
    SrcAnd,     // source AND destination: white parts of the source are transparent
    SrcPaint,   // source OR destination: black parts of the source are transparent
    SrcInvert,  // source XOR destination
};
enum class FillStyle : std::uint8_t { Surface, Border };

using FontStyles = std::uint8_t;
enum : FontStyles { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

struct CanvasPen {
    TColor Color = clBlack;
    PenStyle Style = PenStyle::Solid;
    int Width = 1;
    PenMode Mode = PenMode::Copy;
};

class CanvasBrush {
public:
    TColor Color() const { return color_; }
    // Assigning a colour makes a clear brush solid.
    void SetColor(TColor color);
    BrushStyle Style() const { return style_; }
    void SetStyle(BrushStyle style);
    // Counts the changes, so the canvas knows when a transparent background
    // set on it has been replaced by the brush's own.
    std::uint32_t ChangeCount() const { return changes_; }

private:
    TColor color_ = clWhite;
    BrushStyle style_ = BrushStyle::Solid;
    std::uint32_t changes_ = 0;
};

class CanvasFont {
public:
    QString Name = QStringLiteral("MS Sans Serif");
    TColor Color = clBlack;
    FontStyles Style = 0;
    int Orientation = 0;      // tenths of a degree, counter-clockwise
    int PixelsPerInch = 96;   // of the device the font is used on

    // Size in points: the character height in pixels is round(pt * dpi / 72).
    int Size() const;
    void SetSize(int points);
    // Height in pixels; negative: the character height without internal
    // leading, which is what a point size gives.
    int Height() const { return height_; }
    void SetHeight(int height) { height_ = height; }
    QFont ToQFont() const;

private:
    int height_ = -11;        // 8 pt at 96 dpi
};

class Canvas {
public:
    CanvasPen Pen;
    CanvasBrush Brush;
    CanvasFont Font;
    RasterOp CopyMode = RasterOp::SrcCopy;

    Canvas();
    // A canvas on an image, all of it.
    explicit Canvas(QImage* image);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Targets an image. origin: where the canvas point (0, 0) lies on the
    // image; clip: the image rectangle drawing is limited to (empty: the whole
    // image). The image must outlive the target; call End() before the image
    // is resized, reassigned or copied.
    void SetImage(QImage* image, QPoint origin = {}, QRect clip = {});
    // Targets any paint device (a printer, a PDF writer) through a painter
    // this canvas opens and ends itself.
    void SetDevice(QPaintDevice* device);
    // Draws through a painter owned by someone else (the printer), which is
    // open for the whole document.
    void SetPainter(QPainter* painter);
    // Drops the target: drawing does nothing until a new one is set.
    void ClearTarget();
    // Ends the painter, so the pixels can be read or the image changed.
    void End() const;
    // Ends the painter of every canvas drawing on the device, whoever owns
    // it, so that the device can be resized, reassigned or freed.
    static void EndAllOn(const QPaintDevice* device);
    // The image drawn on, or nullptr. Ends the painter first.
    QImage* Image() const;
    QPoint Origin() const { return origin_; }
    // The rectangle drawing is limited to, in canvas coordinates.
    QRect ClipRect() const;
    // Called after each drawing operation (a surface schedules a repaint).
    std::function<void()> OnChange;

    // Lines and the pen position.
    QPoint PenPos() const { return penPos_; }
    void SetPenPos(QPoint p) { MoveTo(p.x(), p.y()); }
    void MoveTo(int x, int y);
    void LineTo(int x, int y);                  // the end pixel is not drawn
    // LineTo to each point in turn: the same pixels, in one call.
    void LinesTo(std::span<const QPoint> points);
    void Polyline(std::span<const QPoint> points);
    // Shapes: the pen outlines, the brush fills. Boxes exclude right and bottom.
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const QRect& r) { Rectangle(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()); }
    void RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
    void Ellipse(int x1, int y1, int x2, int y2);
    void Polygon(std::span<const QPoint> points);
    // Arcs run counter-clockwise from the ray towards (x3, y3) to the ray
    // towards (x4, y4); equal rays give the whole ellipse.
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // Rectangles drawn with the brush alone; the pen mode does not apply.
    // Rectangles are given as left, top, right, bottom (right/bottom excluded).
    void FillRect(int x1, int y1, int x2, int y2);
    void FrameRect(int x1, int y1, int x2, int y2);
    // Fills with the brush: Surface fills the area of the colour at (x, y),
    // Border fills up to a border of the colour. Only on images.
    void FloodFill(int x, int y, TColor color, FillStyle style);

    // Text: (x, y) is the top left corner of the text. TextOut moves the pen
    // position to the end of the text; a font orientation turns the text.
    void TextOut(int x, int y, const QString& text);
    // Writes text turned by angle degrees counter-clockwise about (x, y),
    // with the current font; the pen position stays.
    void TextOutRotated(int x, int y, double angle, const QString& text);
    int TextWidth(const QString& text);
    int TextHeight(const QString& text);
    QSize TextExtent(const QString& text);
    // Makes the background of text and dash gaps transparent until the
    // brush is changed next.
    void SetTransparentBackground();

    // Pixels: -1 outside the clip rectangle or on a device without pixels.
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);

    // Pictures, combined by CopyMode. A transparent bitmap leaves out the
    // pixels of its transparent colour.
    void Draw(int x, int y, const Bitmap& bitmap);
    void Draw(int x, int y, const QImage& image);
    void StretchDraw(const QRect& target, const Bitmap& bitmap);
    void StretchDraw(const QRect& target, const QImage& image);
    // Puts all of an opaque 32-bit image at (x, y), combined by op (copy, or
    // AND so that white is transparent), clipped by the canvas. The pixels are
    // those Draw gives with CopyMode op; the work is done in one pass over the
    // scanlines instead of through the painter.
    void CombineImage(int x, int y, const QImage& image, RasterOp op);
    // Fills the rectangle left, top, right, bottom (right and bottom excluded)
    // with one colour, as FillRect does with a solid brush, directly on the
    // pixels; the brush is not changed.
    void FillSolid(int x1, int y1, int x2, int y2, TColor color);
    // FillSolid of the rectangle, then CombineImage(x, y, image, op), in one
    // pass that writes each pixel once: the picture that a cleared layer and
    // a layer combined into it give, without clearing what is then covered.
    void FillAndCombine(int x1, int y1, int x2, int y2, TColor color, int x, int y, const QImage& image, RasterOp op);
    // Copies source rectangle to destination rectangle, stretching if the
    // sizes differ, combined by CopyMode.
    void CopyRect(const QRect& dest, const Canvas& source, const QRect& sourceRect);

    // The painter, begun on the target with clip and origin set; nullptr
    // without a target. For drawing code that needs more than the canvas offers.
    QPainter* Painter();
    // A copy of the pixels of a canvas rectangle (areas outside the image
    // are black), or a null image for devices without pixels.
    QImage SourcePixels(const QRect& canvasRect) const;

private:
    QPaintDevice* Device() const;
    void EndOthersOnDevice();
    void Changed();
    bool OpaqueBackground() const;
    void ApplyPenMode();
    void ThinLine(QPoint from, QPoint to);
    // Draws unturned text by setting the pixels its glyphs cover, found once
    // per font and text, with the painter begun; false, having drawn nothing,
    // where that cannot be done.
    bool TextOutByPixels(int x, int y, const QString& text);
    void WideLine(QPoint from, QPoint to);
    void Outline(std::span<const QPoint> points, bool closed);
    void DrawImageCombined(const QRect& target, const QImage& image, RasterOp op);
    void DrawBitmap(const QRect& target, const Bitmap& bitmap);
    void ArcShape(int kind, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void FillPath(const class QPainterPath& path);
    void StrokePath(const class QPainterPath& path);
    QRect DeviceRect() const;

    QImage* image_ = nullptr;
    QPaintDevice* device_ = nullptr;
    QPainter* external_ = nullptr;
    mutable std::unique_ptr<QPainter> painter_;
    QPoint origin_;
    QRect clip_;                         // device coordinates; empty: whole device
    QPoint penPos_;
    int dashPhase_ = 0;                  // position in the dash pattern of the current line run
    std::uint32_t transparentAt_ = 0;    // brush change count when the background was made transparent
    bool transparentSet_ = false;
    mutable const Canvas* nextActive_ = nullptr;  // canvases with an open painter
};

// Copies a w x h rectangle of src at (sx, sy) to dst at (x, y), combined by op.
// Only the part inside the source image is copied.
void BitBlt(Canvas& dst, int x, int y, int w, int h, const Canvas& src, int sx, int sy, RasterOp op);

}  // namespace kv
