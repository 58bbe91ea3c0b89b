// Ellipses, rounded rectangles, arcs, pies, chords and flood fill.
//
// A box (x1, y1)-(x2, y2) excludes its right and bottom edge: the outline of
// a 1-pixel pen runs through the centres of the pixels x1 .. x2 - 1 and
// y1 .. y2 - 1.
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/CanvasInternal.h"

namespace kv {

using namespace canvas_detail;

namespace {

enum ArcKind { kArc = 0, kPie = 1, kChord = 2 };

// The box through the centres of the outline pixels, moved inside by half a
// wide inside-frame pen.
QRectF OutlineBox(int x1, int y1, int x2, int y2, const CanvasPen& pen) {
    double inset = 0;
    if (pen.Style == PenStyle::InsideFrame && pen.Width > 1) inset = pen.Width / 2;
    return QRectF(x1 + 0.5 + inset, y1 + 0.5 + inset, x2 - x1 - 1 - 2 * inset, y2 - y1 - 1 - 2 * inset);
}

// The angle in degrees at which the ray from the box centre towards the pixel
// (x, y) meets the ellipse, in the parameter of the ellipse (Qt's arc angles).
double ArcAngle(const QRectF& box, int x, int y) {
    const double a = box.width() / 2, b = box.height() / 2;
    const double dx = x + 0.5 - box.center().x(), dy = box.center().y() - (y + 0.5);
    const double t = (a > 0 && b > 0) ? std::atan2(dy / b, dx / a) : std::atan2(dy, dx);
    return t * 180.0 / std::numbers::pi;
}

}  // namespace

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x1 == x2 || y1 == y2) return;
    QPainterPath path;
    path.addEllipse(OutlineBox(x1, y1, x2, y2, Pen));
    FillPath(path);
    StrokePath(path);
}

void Canvas::RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x1 == x2 || y1 == y2) return;
    QPainterPath path;
    path.addRoundedRect(OutlineBox(x1, y1, x2, y2, Pen), std::abs(cornerWidth) / 2.0, std::abs(cornerHeight) / 2.0);
    FillPath(path);
    StrokePath(path);
}

void Canvas::ArcShape(int kind, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x1 == x2 || y1 == y2) return;
    const QRectF box = OutlineBox(x1, y1, x2, y2, Pen);
    const double start = ArcAngle(box, x3, y3);
    double span = ArcAngle(box, x4, y4) - start;
    // Counter-clockwise from start to end; equal rays make a whole turn.
    while (span <= 0) span += 360.0;
    QPainterPath path;
    if (kind == kPie) {
        path.moveTo(box.center());
        path.arcTo(box, start, span);
        path.closeSubpath();
    } else {
        path.arcMoveTo(box, start);
        path.arcTo(box, start, span);
        if (kind == kChord) path.closeSubpath();
    }
    if (kind != kArc) FillPath(path);
    StrokePath(path);
}

void Canvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    ArcShape(kArc, x1, y1, x2, y2, x3, y3, x4, y4);
}

void Canvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    ArcShape(kPie, x1, y1, x2, y2, x3, y3, x4, y4);
}

void Canvas::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    ArcShape(kChord, x1, y1, x2, y2, x3, y3, x4, y4);
}

void Canvas::FloodFill(int x, int y, TColor color, FillStyle style) {
    End();
    if (!image_ || Brush.Style() == BrushStyle::Clear) return;
    const QRect area = ClipRect().translated(origin_);   // image coordinates
    const QPoint seed(x + origin_.x(), y + origin_.y());
    if (!area.contains(seed)) return;
    const QRgb key = ToRgb(color) & 0xFFFFFFu;
    const QImage& image = *image_;
    auto fillable = [&](int px, int py) {
        const bool same = (reinterpret_cast<const QRgb*>(image.constScanLine(py))[px] & 0xFFFFFFu) == key;
        return style == FillStyle::Surface ? same : !same;
    };
    if (!fillable(seed.x(), seed.y())) return;

    // Scan-line fill over 4-connected pixels; spans are painted afterwards.
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(area.width()) * area.height(), 0);
    auto mark = [&](int px, int py) -> std::uint8_t& {
        return seen[static_cast<std::size_t>(py - area.top()) * area.width() + (px - area.left())];
    };
    std::vector<QRect> spans;
    std::vector<QPoint> stack{seed};
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        if (mark(p.x(), p.y()) || !fillable(p.x(), p.y())) continue;
        int left = p.x(), right = p.x();
        while (left > area.left() && !mark(left - 1, p.y()) && fillable(left - 1, p.y())) --left;
        while (right < area.right() && !mark(right + 1, p.y()) && fillable(right + 1, p.y())) ++right;
        for (int i = left; i <= right; ++i) mark(i, p.y()) = 1;
        spans.emplace_back(left, p.y(), right - left + 1, 1);
        for (int ny : {p.y() - 1, p.y() + 1}) {
            if (ny < area.top() || ny > area.bottom()) continue;
            bool inRun = false;
            for (int i = left; i <= right; ++i) {
                const bool open = !mark(i, ny) && fillable(i, ny);
                if (open && !inRun) stack.emplace_back(i, ny);
                inRun = open;
            }
        }
    }
    QPainter* painter = OwnPainter(*this);
    if (!painter) return;
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QBrush brush = ToQBrush(Brush);
    for (const QRect& span : spans) painter->fillRect(span.translated(-origin_), brush);
    painter->restore();
    Changed();
}

}  // namespace kv
