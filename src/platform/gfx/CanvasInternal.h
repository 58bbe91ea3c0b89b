// Helpers shared by the canvas sources: pen and brush translation, dash
// patterns and pixel combination.
#pragma once
#include <QBrush>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <cmath>
#include <cstdint>
#include <span>

#include "platform/base/Rounding.h"
#include "platform/gfx/Canvas.h"

namespace kv::canvas_detail {

// Rounds halves to the even neighbour, as the pixel arithmetic of the
// painters does.
inline std::int64_t RoundHalfEven(double v) { return Round(v); }

inline QRgb ToRgb(TColor color) {
    // Plain colours directly; system colours through the palette.
    const TColor c = color >= 0 ? color & 0xFFFFFF : ColorToRGB(color);
    return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

QPainter::CompositionMode PenComposition(PenMode mode);
QPainter::CompositionMode CopyComposition(RasterOp op);

// Combines a pen pixel with the pixel below by the pen mode (0xAARRGGBB).
inline QRgb CombinePixel(QRgb pen, QRgb pixel, PenMode mode) {
    switch (mode) {
    case PenMode::Copy: return pen | 0xFF000000u;
    case PenMode::Mask: return (pen & pixel) | 0xFF000000u;
    case PenMode::NotXor: return ~(pen ^ pixel) | 0xFF000000u;
    case PenMode::Xor: return (pen ^ pixel) | 0xFF000000u;
    case PenMode::Not: return ~pixel | 0xFF000000u;
    case PenMode::Merge: return (pen | pixel) | 0xFF000000u;
    }
    return pen;
}

// The on/off lengths of a dashed pen in pixels; empty for a solid pen.
std::span<const int> DashPattern(PenStyle style);
// True when pixel number `position` of a dashed run is on.
bool DashOn(std::span<const int> pattern, std::int64_t position);
int PatternLength(std::span<const int> pattern);

// The Qt brush of a canvas brush (Qt::NoBrush for a clear one).
QBrush ToQBrush(const CanvasBrush& brush);
// The Qt pen of a canvas pen: 1-pixel cosmetic for thin pens with the dash
// pattern, solid with round caps and joins for wide pens.
QPen ToQPen(const CanvasPen& pen);
inline bool PenVisible(const CanvasPen& pen) { return pen.Style != PenStyle::Clear; }
inline bool ThinPen(const CanvasPen& pen) { return pen.Width <= 1; }

// The canvas whose writes are noted (see CanvasWrites.h) and what it wrote.
struct NotedWrites {
    const Canvas* Noted = nullptr;
    QRect Written;          // image coordinates
    QRect Pending;          // canvas coordinates: where the operation ending next drew
    bool PendingSet = false;
    int OwnPainterUses = 0;  // the canvas's own operations asking for its painter
};
inline constinit NotedWrites gNotedWrites{};

inline bool NotingWrites(const Canvas* canvas) { return gNotedWrites.Noted == canvas; }

// Tells the Changed() that ends the operation where it drew (canvas coordinates).
inline void DrewIn(const Canvas* canvas, const QRect& drawn) {
    if (gNotedWrites.Noted != canvas) return;
    gNotedWrites.Pending = drawn;
    gNotedWrites.PendingSet = true;
}

// The painter for the canvas's own operations, which tell where they draw.
inline QPainter* OwnPainter(Canvas& canvas) {
    ++gNotedWrites.OwnPainterUses;
    QPainter* painter = canvas.Painter();
    --gNotedWrites.OwnPainterUses;
    return painter;
}

// The box of the points, widened by margin pixels on every side; far
// coordinates are held to a range in which the sums cannot overflow.
QRect PointsBox(std::span<const QPoint> points, int margin);

}  // namespace kv::canvas_detail
