// Canvas targets, the shared painter, pixel access and picture copies.
#include "platform/gfx/Canvas.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <array>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/CanvasInternal.h"
#include "platform/gfx/CanvasWrites.h"

namespace kv {

namespace {
// Canvases whose painter is open. A device takes one painter at a time, so a
// canvas that begins on a device first ends any other canvas open on it
// (paint boxes and their surface draw on one image).
inline constinit const Canvas* gOpenCanvases = nullptr;
}  // namespace

namespace canvas_detail {

// The value after the switch serves a mode outside the enumerators. NotXor undoes itself: with pen
// 0x0F on pixel 0x33 the first pass gives NOT 0x3C = 0xC3, and the second gives NOT (0x0F XOR
// 0xC3) = 0x33 again.
QPainter::CompositionMode PenComposition(PenMode mode) {
    switch (mode) {
    case PenMode::Copy: return QPainter::CompositionMode_SourceOver;
    case PenMode::Mask: return QPainter::RasterOp_SourceAndDestination;
    case PenMode::NotXor: return QPainter::RasterOp_NotSourceXorDestination;
    case PenMode::Xor: return QPainter::RasterOp_SourceXorDestination;
    case PenMode::Not: return QPainter::RasterOp_NotDestination;
    case PenMode::Merge: return QPainter::RasterOp_SourceOrDestination;
    }
    return QPainter::CompositionMode_SourceOver;
}

// SrcCopy maps to SourceOver, so a source with an alpha channel is blended; for opaque pixels that
// equals replacing them.
QPainter::CompositionMode CopyComposition(RasterOp op) {
    switch (op) {
    case RasterOp::SrcCopy: return QPainter::CompositionMode_SourceOver;
    case RasterOp::SrcAnd: return QPainter::RasterOp_SourceAndDestination;
    case RasterOp::SrcPaint: return QPainter::RasterOp_SourceOrDestination;
    case RasterOp::SrcInvert: return QPainter::RasterOp_SourceXorDestination;
    }
    return QPainter::CompositionMode_SourceOver;
}

// Lengths alternate on, off, starting with on. Solid, Clear and InsideFrame give an empty span,
// which callers take as "no gaps". The arrays are static, so the span stays valid after the
// return.
std::span<const int> DashPattern(PenStyle style) {
    static constexpr std::array<int, 2> kDash{18, 6};
    static constexpr std::array<int, 2> kDot{3, 3};
    static constexpr std::array<int, 4> kDashDot{9, 6, 3, 6};
    static constexpr std::array<int, 6> kDashDotDot{9, 3, 3, 3, 3, 3};
    switch (style) {
    case PenStyle::Dash: return kDash;
    case PenStyle::Dot: return kDot;
    case PenStyle::DashDot: return kDashDot;
    case PenStyle::DashDotDot: return kDashDotDot;
    default: return {};
    }
}

int PatternLength(std::span<const int> pattern) {
    int total = 0;
    for (int v : pattern) total += v;
    return total;
}

// Walks the pattern until the remainder falls inside an entry; even entries are drawn, odd ones
// are gaps. For Dash (18, 6), position 20 passes the 18, leaves 2 and lands in the gap.
bool DashOn(std::span<const int> pattern, std::int64_t position) {
    if (pattern.empty()) return true;
    const int total = PatternLength(pattern);
    std::int64_t p = position % total;
    // The remainder of a negative position is negative in C++. Position -1 in a pattern of 24
    // becomes 23, the last pixel of the closing gap.
    if (p < 0) p += total;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (p < pattern[i]) return i % 2 == 0;
        p -= pattern[i];
    }
    return true;
}

QBrush ToQBrush(const CanvasBrush& brush) {
    const QColor color = ToQColor(brush.Color());
    switch (brush.Style()) {
    case BrushStyle::Solid: return QBrush(color, Qt::SolidPattern);
    case BrushStyle::Clear: return QBrush(Qt::NoBrush);
    case BrushStyle::Horizontal: return QBrush(color, Qt::HorPattern);
    case BrushStyle::Vertical: return QBrush(color, Qt::VerPattern);
    case BrushStyle::FDiagonal: return QBrush(color, Qt::FDiagPattern);
    case BrushStyle::BDiagonal: return QBrush(color, Qt::BDiagPattern);
    case BrushStyle::Cross: return QBrush(color, Qt::CrossPattern);
    case BrushStyle::DiagCross: return QBrush(color, Qt::DiagCrossPattern);
    }
    return QBrush(color, Qt::SolidPattern);
}

// Both corners are inclusive: points (2, 3) and (5, 7) with margin 1 give a box from (1, 2) to (6,
// 8), 6 wide and 7 high. No points give an empty rectangle.
QRect PointsBox(std::span<const QPoint> points, int margin) {
    constexpr int kFar = 1 << 29;
    int left = kFar, top = kFar, right = -kFar, bottom = -kFar;
    for (const QPoint& p : points) {
        // Clamping to 2^29 either way keeps the width of the box, at most about 2^30 plus the
        // margins, within an int.
        left = std::min(left, std::clamp(p.x(), -kFar, kFar));
        right = std::max(right, std::clamp(p.x(), -kFar, kFar));
        top = std::min(top, std::clamp(p.y(), -kFar, kFar));
        bottom = std::max(bottom, std::clamp(p.y(), -kFar, kFar));
    }
    if (left > right) return {};
    return QRect(QPoint(left - margin, top - margin), QPoint(right + margin, bottom + margin));
}


QPen ToQPen(const CanvasPen& pen) {
    if (!PenVisible(pen)) return QPen(Qt::NoPen);
    const QColor color = ToQColor(pen.Color);
    if (!ThinPen(pen)) return QPen(QBrush(color), pen.Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Qt measures dash lengths in pen widths, so width 1 makes the pattern numbers pixels. Flat
    // caps keep dashes from growing into the gaps, and a cosmetic pen keeps its width under any
    // painter scaling.
    QPen q(QBrush(color), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    q.setCosmetic(true);
    const std::span<const int> pattern = DashPattern(pen.Style);
    if (!pattern.empty()) {
        QList<qreal> dashes;
        for (int v : pattern) dashes << v;
        q.setDashPattern(dashes);
    }
    return q;
}

}  // namespace canvas_detail

using namespace canvas_detail;

// The count rises even when the same colour is assigned again, so any assignment ends a
// transparent background set on the canvas.
void CanvasBrush::SetColor(TColor color) {
    color_ = color;
    if (style_ == BrushStyle::Clear) style_ = BrushStyle::Solid;
    ++changes_;
}

void CanvasBrush::SetStyle(BrushStyle style) {
    style_ = style;
    ++changes_;
}

Canvas::Canvas() = default;

Canvas::Canvas(QImage* image) { SetImage(image); }

// Also takes the canvas off the list of open canvases, which would otherwise keep a pointer to a
// destroyed object.
Canvas::~Canvas() { End(); }

void Canvas::SetImage(QImage* image, QPoint origin, QRect clip) {
    // The painter must end while the old target is still set, because it is open on that device.
    End();
    image_ = image;
    device_ = nullptr;
    external_ = nullptr;
    origin_ = origin;
    clip_ = clip;
    // Retargeting a canvas whose writes are being noted counts the whole new image as written.
    if (gNotedWrites.Noted == this && image_) gNotedWrites.Written |= image_->rect();
}

void Canvas::SetDevice(QPaintDevice* device) {
    End();
    image_ = nullptr;
    device_ = device;
    external_ = nullptr;
    origin_ = {};
    clip_ = {};
}

// The painter is neither begun nor ended here and never joins the open list, so End and EndAllOn
// leave it alone.
void Canvas::SetPainter(QPainter* painter) {
    End();
    image_ = nullptr;
    device_ = nullptr;
    external_ = painter;
    origin_ = {};
    clip_ = {};
}

void Canvas::ClearTarget() { SetPainter(nullptr); }

QPaintDevice* Canvas::Device() const {
    if (image_) return image_;
    if (device_) return device_;
    return external_ ? external_->device() : nullptr;
}

// Does nothing when no painter is open, so it can be called freely. It is const, with mutable
// members behind it, because pixel reads on a const canvas need it too.
void Canvas::End() const {
    if (!painter_) return;
    painter_->end();
    painter_.reset();
    // Walking the addresses of the links lets the first canvas and a later one be unlinked the
    // same way.
    for (const Canvas** link = &gOpenCanvases; *link; link = &(*link)->nextActive_) {
        if (*link == this) {
            *link = nextActive_;
            break;
        }
    }
    nextActive_ = nullptr;
}

void Canvas::EndAllOn(const QPaintDevice* device) {
    if (!device) return;
    for (const Canvas* c = gOpenCanvases; c;) {
        // The next canvas is read first, since End clears nextActive_ and may take the current one
        // off the list.
        const Canvas* next = c->nextActive_;
        if (c->Device() == device) c->End();
        c = next;
    }
}

void Canvas::EndOthersOnDevice() {
    QPaintDevice* device = Device();
    for (const Canvas* c = gOpenCanvases; c;) {
        const Canvas* next = c->nextActive_;
        if (c != this && c->Device() == device) c->End();
        c = next;
    }
}

QImage* Canvas::Image() const {
    End();
    // Whoever takes the image may write on it.
    if (gNotedWrites.Noted == this && image_) gNotedWrites.Written |= image_->rect();
    return image_;
}

QRect Canvas::DeviceRect() const {
    if (image_) return image_->rect();
    const QPaintDevice* device = Device();
    return device ? QRect(0, 0, device->width(), device->height()) : QRect();
}

// Clips in device coordinates, then shifts to canvas ones. A 100 x 80 image with origin (10, 20)
// and no clip gives a rectangle starting at (-10, -20), still 100 x 80.
QRect Canvas::ClipRect() const {
    QRect r = DeviceRect();
    if (!clip_.isEmpty()) r &= clip_;
    return r.translated(-origin_);
}

QPainter* Canvas::Painter() {
    // Drawing through the painter handed out is not seen: all of the clip counts.
    if (gNotedWrites.Noted == this && gNotedWrites.OwnPainterUses == 0)
        gNotedWrites.Written |= ClipRect().translated(origin_);
    // A foreign painter is handed out as it stands, without this canvas's clip, origin or render
    // hints.
    if (external_) return external_->isActive() ? external_ : nullptr;
    if (painter_) return painter_.get();
    QPaintDevice* device = Device();
    if (!device || (image_ && image_->isNull())) return nullptr;
    EndOthersOnDevice();
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(device)) return nullptr;
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::TextAntialiasing, false);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The clip is in device coordinates, so it has to be set before the translation.
    if (!clip_.isEmpty()) painter->setClipRect(clip_);
    painter->translate(origin_);
    // Hatch patterns line up across all canvases of one surface.
    painter->setBrushOrigin(-origin_);
    // Only a painter that has begun is kept and listed, so a failed begin leaves the canvas closed
    // and the next call tries again.
    painter_ = std::move(painter);
    nextActive_ = gOpenCanvases;
    gOpenCanvases = this;
    return painter_.get();
}

// Adds the pending box, cut to the clip, to the noted writes in image coordinates. Without a
// pending box the whole clip counts. The flag is then cleared so that an old box is not credited
// to the next operation.
void Canvas::Changed() {
    if (gNotedWrites.Noted == this) {
        const QRect clip = ClipRect();
        const QRect drawn = gNotedWrites.PendingSet ? gNotedWrites.Pending & clip : clip;
        if (!drawn.isEmpty()) gNotedWrites.Written |= drawn.translated(origin_);
        gNotedWrites.PendingSet = false;
    }
    if (OnChange) OnChange();
}

// One canvas is noted at a time; starting on another drops what was gathered for the first.
void StartNotingWrites(const Canvas& canvas) { gNotedWrites = NotedWrites{&canvas, QRect(), QRect(), false, 0}; }

QRect StopNotingWrites(const Canvas& canvas) {
    // If this canvas is no longer the noted one, its writes are unknown, so the whole image is
    // reported as written.
    if (gNotedWrites.Noted != &canvas) {
        const QImage* image = canvas.Image();
        return image ? image->rect() : QRect();
    }
    const QRect written = gNotedWrites.Written;
    gNotedWrites = NotedWrites{};
    return written;
}

bool Canvas::OpaqueBackground() const {
    if (Brush.Style() != BrushStyle::Solid) return false;
    // The transparency lasts while the brush count is unchanged: set at count 3, it ends when the
    // next brush change makes the count 4.
    return !(transparentSet_ && transparentAt_ == Brush.ChangeCount());
}

void Canvas::SetTransparentBackground() {
    transparentSet_ = true;
    transparentAt_ = Brush.ChangeCount();
}

// The mode stays on the open painter, which is why the pixel and picture routines set their own
// between save and restore.
void Canvas::ApplyPenMode() {
    if (QPainter* p = OwnPainter(*this)) p->setCompositionMode(PenComposition(Pen.Mode));
}

TColor Canvas::Pixel(int x, int y) const {
    End();
    if (!image_ || !ClipRect().contains(x, y)) return -1;
    return FromQColor(QColor(image_->pixel(x + origin_.x(), y + origin_.y())));
}

void Canvas::SetPixel(int x, int y, TColor color) {
    if (image_) {
        if (!ClipRect().contains(x, y)) return;
        QPainter* p = OwnPainter(*this);   // keeps the one-painter-per-image rule
        if (!p) return;
        const int dx = x + origin_.x(), dy = y + origin_.y();
        // Written straight to the scanline, so neither the pen mode nor the painter's state
        // affects the pixel.
        reinterpret_cast<QRgb*>(image_->scanLine(dy))[dx] = ToRgb(color);
        DrewIn(this, QRect(x, y, 1, 1));
    } else if (QPainter* p = OwnPainter(*this)) {
        p->save();
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
        p->fillRect(QRect(x, y, 1, 1), ToQColor(color));
        p->restore();
    }
    Changed();
}

// The result owns its pixels, so the caller may go on to draw on the same image.
QImage Canvas::SourcePixels(const QRect& canvasRect) const {
    End();
    if (!image_) return {};
    return image_->copy(canvasRect.translated(origin_)).convertToFormat(QImage::Format_RGB32);
}

void Canvas::DrawImageCombined(const QRect& target, const QImage& image, RasterOp op) {
    QPainter* p = OwnPainter(*this);
    // Nothing is drawn and no change is reported here. A rectangle with negative width or height
    // counts as empty too, so callers normalise first.
    if (!p || image.isNull() || target.isEmpty()) return;
    p->save();
    p->setCompositionMode(CopyComposition(op));
    if (op == RasterOp::SrcCopy) {
        p->drawImage(target, image);
    } else {
        // The raster operations work on opaque 32-bit pixels.
        p->drawImage(target, image.format() == QImage::Format_RGB32 ? image
                                                                     : image.convertToFormat(QImage::Format_RGB32));
    }
    p->restore();
    DrewIn(this, target);
    Changed();
}

void Canvas::DrawBitmap(const QRect& target, const Bitmap& bitmap) {
    // A transparent bitmap takes the masked path below, which ignores CopyMode.
    if (bitmap.Empty()) return;
    if (!bitmap.Transparent) {
        DrawImageCombined(target, bitmap.Image(), CopyMode);
        return;
    }
    // The transparent colour becomes fully transparent; the rest is drawn over.
    const QRgb key = ToRgb(bitmap.EffectiveTransparentColor()) & 0xFFFFFFu;
    QImage masked = bitmap.Image().convertToFormat(QImage::Format_ARGB32);
    for (int yy = 0; yy < masked.height(); ++yy) {
        QRgb* line = reinterpret_cast<QRgb*>(masked.scanLine(yy));
        for (int xx = 0; xx < masked.width(); ++xx) {
            // Alpha is left out of the comparison: with key 0x00FF00 the pixel 0xFF00FF00 matches.
            // It becomes 0, which SourceOver leaves undrawn. The write detaches the copy, so the
            // bitmap itself is unchanged.
            if ((line[xx] & 0xFFFFFFu) == key) line[xx] = 0;
        }
    }
    QPainter* p = OwnPainter(*this);
    if (!p) return;
    p->save();
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    p->drawImage(target, masked);
    p->restore();
    DrewIn(this, target);
    Changed();
}

void Canvas::Draw(int x, int y, const Bitmap& bitmap) {
    DrawBitmap(QRect(x, y, bitmap.Width(), bitmap.Height()), bitmap);
}

void Canvas::Draw(int x, int y, const QImage& image) {
    DrawImageCombined(QRect(QPoint(x, y), image.size()), image, CopyMode);
}

// Normalising turns a rectangle with swapped edges into a drawable one; the picture is not
// mirrored.
void Canvas::StretchDraw(const QRect& target, const Bitmap& bitmap) { DrawBitmap(target.normalized(), bitmap); }

void Canvas::StretchDraw(const QRect& target, const QImage& image) {
    DrawImageCombined(target.normalized(), image, CopyMode);
}

void Canvas::CopyRect(const QRect& dest, const Canvas& source, const QRect& sourceRect) {
    // The pixels are taken before drawing starts, so source and destination may be the same canvas
    // and may overlap. A source without an image gives a null picture, and nothing is drawn.
    const QImage pixels = source.SourcePixels(sourceRect.normalized());
    DrawImageCombined(dest.normalized(), pixels, CopyMode);
}

void BitBlt(Canvas& dst, int x, int y, int w, int h, const Canvas& src, int sx, int sy, RasterOp op) {
    if (w <= 0 || h <= 0) return;
    const QImage* image = src.Image();
    if (!image || image->isNull()) return;
    // Only the part of the rectangle that lies on the source image is copied.
    const QRect wanted(sx + src.Origin().x(), sy + src.Origin().y(), w, h);
    // With sx = -5, w = 20 and a source origin of 0, the wanted columns -5 to 14 shrink to 0 to
    // 14. The shift is then 5, so the copy starts at x + 5 and each pixel keeps its place.
    const QRect part = wanted & image->rect();
    if (part.isEmpty()) return;
    const QPoint shift = part.topLeft() - wanted.topLeft();
    // A 32-bit source is read where it lies. A copy within one image takes
    // the source pixels first, as the two rectangles may overlap.
    const bool inPlace = image->format() == QImage::Format_RGB32 && image != dst.Image();
    // The wrapper starts at the part's first pixel, four bytes per column, and keeps the full
    // image's row stride. It does not own the pixels, so it must not outlive this call or the
    // source image.
    const QImage pixels = inPlace ? QImage(image->constScanLine(part.top()) + part.left() * 4, part.width(),
                                           part.height(), image->bytesPerLine(), QImage::Format_RGB32)
                                  : image->copy(part);
    dst.CombineImage(x + shift.x(), y + shift.y(), pixels, op);
}

}  // namespace kv
