// Helpers shared by the canvas sources: pen and brush translation, dash
// patterns and pixel combination.
#pragma once
#include <QBrush>
#include <QPainter>
#include <QPen>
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
    const TColor c = ColorToRGB(color);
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
bool PenVisible(const CanvasPen& pen);
bool ThinPen(const CanvasPen& pen);

}  // namespace kv::canvas_detail
