// Whole-picture work done straight on the pixels of an image canvas: layer
// combination and solid fills. Large pictures are combined and cleared many
// times a paint; one pass over the scanlines is cheaper than the painter,
// which splits such work across threads and waits for them.
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/CanvasInternal.h"

namespace kv {

using canvas_detail::DrewIn;
using canvas_detail::OwnPainter;
using canvas_detail::ToRgb;

namespace {

// Four pixels at a time, so that the loops below run at the width of the
// vector registers whatever the optimisation level of the build.
using Quad = std::uint32_t __attribute__((vector_size(16)));
constexpr int kQuad = 4;

// to = from AND to, opaque. Where four source pixels are white the target
// is left as it is and not even read: layers are mostly white.
void AndRow(QRgb* to, const QRgb* from, int count) {
    int i = 0;
    for (; i + kQuad <= count; i += kQuad) {
        std::uint64_t low, high;
        std::memcpy(&low, from + i, sizeof low);
        std::memcpy(&high, from + i + 2, sizeof high);
        if ((low & high) == ~std::uint64_t{0}) continue;
        Quad a, b;
        std::memcpy(&a, from + i, sizeof a);
        std::memcpy(&b, to + i, sizeof b);
        a = (a & b) | 0xFF000000u;
        std::memcpy(to + i, &a, sizeof a);
    }
    for (; i < count; ++i) to[i] = (from[i] & to[i]) | 0xFF000000u;
}

// to = from AND pixel, opaque: an AND onto a row of one colour.
void AndOntoColourRow(QRgb* to, const QRgb* from, QRgb pixel, int count) {
    const Quad four = {pixel | 0xFF000000u, pixel | 0xFF000000u, pixel | 0xFF000000u, pixel | 0xFF000000u};
    const Quad alpha = {0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u};
    int i = 0;
    for (; i + kQuad <= count; i += kQuad) {
        Quad a;
        std::memcpy(&a, from + i, sizeof a);
        a = (a & four) | alpha;
        std::memcpy(to + i, &a, sizeof a);
    }
    for (; i < count; ++i) to[i] = (from[i] & pixel) | 0xFF000000u;
}

void FillRow(QRgb* to, QRgb pixel, int count) {
    if (count <= 0) return;
    // A colour of four equal bytes (white above all) is filled by the
    // library's byte fill, far faster than the loop below in this build.
    const auto byte = static_cast<unsigned char>(pixel);
    if (pixel == byte * 0x01010101u) {
        std::memset(to, byte, static_cast<std::size_t>(count) * sizeof(QRgb));
        return;
    }
    const Quad four = {pixel, pixel, pixel, pixel};
    int i = 0;
    for (; i + kQuad <= count; i += kQuad) std::memcpy(to + i, &four, sizeof four);
    for (; i < count; ++i) to[i] = pixel;
}

// Images known to hold one colour throughout: filled whole here and not
// changed since. An image's cache key changes whenever its pixels may change
// (a painter begun on it, a pixel or scanline written, a new image), so a
// matching key proves the pixels are still those of the fill.
struct UniformImage {
    qint64 key = 0;
    QRgb pixel = 0;
};
inline constinit std::array<UniformImage, 16> gUniformImages{};
inline constinit std::size_t gNextUniform = 0;

void RecordUniform(const QImage& image, QRgb pixel) {
    const qint64 key = image.cacheKey();
    for (UniformImage& known : gUniformImages) {
        if (known.key == key) {
            known.pixel = pixel;
            return;
        }
    }
    gUniformImages[gNextUniform] = {key, pixel};
    gNextUniform = (gNextUniform + 1) % gUniformImages.size();
}

bool KnownUniform(const QImage& image, QRgb pixel) {
    if (image.isNull()) return false;
    const qint64 key = image.cacheKey();
    return std::any_of(gUniformImages.begin(), gUniformImages.end(),
                       [&](const UniformImage& known) { return known.key == key && known.pixel == pixel; });
}

// Gives image pixels of its own before the rectangle written (image
// coordinates) is overwritten whole. A picture that shares its pixels with a
// copy of it would otherwise copy all of them on the first write; here only
// what lies outside the rectangle is copied (all of them for an empty
// rectangle), into spare pixels when there are any, else new ones.
void OwnPixelsBeforeOverwrite(QImage& image, const QRect& written) {
    if (image.isDetached()) return;
    const QRect inside = written & image.rect();
    // Pixels a large picture gave up earlier serve before new ones.
    QImage own = TakeSparePixels(image.size(), image.format());
    if (own.isNull()) own = QImage(image.size(), image.format());
    if (own.isNull()) return;   // no memory for new pixels: the write detaches as usual
    own.setDotsPerMeterX(image.dotsPerMeterX());
    own.setDotsPerMeterY(image.dotsPerMeterY());
    own.setDevicePixelRatio(image.devicePixelRatio());
    const qsizetype rowBytes = std::min(image.bytesPerLine(), own.bytesPerLine());
    const int pixelBytes = image.depth() / 8;
    for (int row = 0; row < image.height(); ++row) {
        const uchar* from = image.constScanLine(row);
        uchar* to = own.scanLine(row);
        if (inside.isEmpty() || row < inside.top() || row > inside.bottom()) {
            std::memcpy(to, from, static_cast<std::size_t>(rowBytes));
            continue;
        }
        const std::size_t before = static_cast<std::size_t>(inside.left()) * pixelBytes;
        const std::size_t after = static_cast<std::size_t>(inside.right() + 1) * pixelBytes;
        std::memcpy(to, from, before);
        std::memcpy(to + after, from + after, static_cast<std::size_t>(image.width()) * pixelBytes - after);
    }
    image = std::move(own);
}

}  // namespace

void Canvas::CombineImage(int x, int y, const QImage& image, RasterOp op) {
    const bool direct = image_ && !image_->isNull() && image_->format() == QImage::Format_RGB32 &&
                        image.format() == QImage::Format_RGB32 && &image != image_ &&
                        (op == RasterOp::SrcCopy || op == RasterOp::SrcAnd);
    if (!direct) {
        DrawImageCombined(QRect(QPoint(x, y), image.size()), image, op);
        return;
    }
    if (image.isNull()) return;
    const QRect target = QRect(QPoint(x, y), image.size()) & ClipRect();
    if (target.isEmpty()) return;
    // AND with an all-white picture leaves every pixel as it is.
    if (op == RasterOp::SrcAnd && KnownUniform(image, 0xFFFFFFFFu)) {
        DrewIn(this, QRect());
        Changed();
        return;
    }
    // Painters open on the image are ended, so that the pixels written here
    // are the ones every later painter sees.
    EndAllOn(image_);
    // A copy writes every pixel of the target rectangle; an AND reads them,
    // so a picture that shares its pixels needs all of them copied first.
    OwnPixelsBeforeOverwrite(*image_, op == RasterOp::SrcCopy ? target.translated(origin_) : QRect());
    const int width = target.width();
    const int sourceLeft = target.left() - x;
    const int targetLeft = target.left() + origin_.x();
    // Row addresses from one detach of the target, not one per row.
    const uchar* const source = image.constBits();
    const qsizetype sourceRow = image.bytesPerLine();
    uchar* const bits = image_->bits();
    const qsizetype targetRow = image_->bytesPerLine();
    for (int row = target.top(); row <= target.bottom(); ++row) {
        const QRgb* from = reinterpret_cast<const QRgb*>(source + (row - y) * sourceRow) + sourceLeft;
        QRgb* to = reinterpret_cast<QRgb*>(bits + (row + origin_.y()) * targetRow) + targetLeft;
        if (op == RasterOp::SrcCopy) {
            std::copy_n(from, width, to);
        } else {
            AndRow(to, from, width);
        }
    }
    DrewIn(this, target);
    Changed();
}

void Canvas::FillSolid(int x1, int y1, int x2, int y2, TColor color) {
    if (x1 == x2 || y1 == y2) return;
    const QRect r = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized();
    if (!image_ || image_->isNull() || image_->format() != QImage::Format_RGB32) {
        QPainter* painter = OwnPainter(*this);
        if (!painter) return;
        painter->save();
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter->fillRect(r, ToQColor(color));
        painter->restore();
        DrewIn(this, r);
        Changed();
        return;
    }
    const QRect target = r & ClipRect();
    if (target.isEmpty()) {
        DrewIn(this, QRect());
        Changed();
        return;
    }
    const QRgb pixel = ToRgb(color) | 0xFF000000u;
    const bool whole = target.translated(origin_) == image_->rect();
    // A picture still in the colour of its last whole fill needs no new one.
    if (!whole || !KnownUniform(*image_, pixel)) {
        EndAllOn(image_);
        OwnPixelsBeforeOverwrite(*image_, target.translated(origin_));
        uchar* const bits = image_->bits();
        const qsizetype rowBytes = image_->bytesPerLine();
        for (int row = target.top(); row <= target.bottom(); ++row) {
            QRgb* to = reinterpret_cast<QRgb*>(bits + (row + origin_.y()) * rowBytes) + target.left() + origin_.x();
            FillRow(to, pixel, target.width());
        }
        if (whole) RecordUniform(*image_, pixel);
    }
    DrewIn(this, target);
    Changed();
}

void Canvas::FillAndCombine(int x1, int y1, int x2, int y2, TColor color, int x, int y, const QImage& image,
                            RasterOp op) {
    const bool direct = image_ && !image_->isNull() && image_->format() == QImage::Format_RGB32 && !image.isNull() &&
                        image.format() == QImage::Format_RGB32 && &image != image_ &&
                        (op == RasterOp::SrcCopy || op == RasterOp::SrcAnd) && x1 != x2 && y1 != y2;
    const QRect filled = direct ? QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized() & ClipRect() : QRect();
    const QRect combined = QRect(QPoint(x, y), image.size()) & ClipRect();
    // The one pass needs the picture inside the filled rectangle; anything
    // else is done in the two steps it stands for.
    if (!direct || filled.isEmpty() || combined.isEmpty() || !filled.contains(combined)) {
        FillSolid(x1, y1, x2, y2, color);
        CombineImage(x, y, image, op);
        return;
    }
    EndAllOn(image_);
    OwnPixelsBeforeOverwrite(*image_, filled.translated(origin_));
    const QRgb pixel = ToRgb(color) | 0xFF000000u;
    const uchar* const source = image.constBits();
    const qsizetype sourceRow = image.bytesPerLine();
    uchar* const bits = image_->bits();
    const qsizetype targetRow = image_->bytesPerLine();
    const int before = combined.left() - filled.left(), after = filled.right() - combined.right();
    for (int row = filled.top(); row <= filled.bottom(); ++row) {
        QRgb* to = reinterpret_cast<QRgb*>(bits + (row + origin_.y()) * targetRow) + filled.left() + origin_.x();
        if (row < combined.top() || row > combined.bottom()) {
            FillRow(to, pixel, filled.width());
            continue;
        }
        const QRgb* from =
            reinterpret_cast<const QRgb*>(source + (row - y) * sourceRow) + (combined.left() - x);
        FillRow(to, pixel, before);
        if (op == RasterOp::SrcCopy) std::copy_n(from, combined.width(), to + before);
        else AndOntoColourRow(to + before, from, pixel, combined.width());
        FillRow(to + before + combined.width(), pixel, after);
    }
    DrewIn(this, filled);
    Changed();
}

}  // namespace kv
