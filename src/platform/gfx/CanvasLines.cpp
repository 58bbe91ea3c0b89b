// Lines, polylines, polygons and rectangles.
//
// On an image a 1-pixel line is drawn pixel by pixel: pixel i of a line of n steps lies
// i steps along the major axis and round(i * minor / n) along the minor one;
// the end pixel (i = n) is left out. The dash pattern runs on from one LineTo
// to the next and starts afresh at MoveTo, so a dashed curve made of many
// short segments still shows its dashes. Lines far outside the picture are
// clipped before they are walked, so any 32-bit coordinate is fine.
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/CanvasInternal.h"

namespace kv {

using namespace canvas_detail;

namespace {

// Clips the segment a-b to the rectangle (Liang-Barsky); false when nothing is left.
bool ClipSegment(QPointF& a, QPointF& b, const QRectF& r) {
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    const QPointF start = a;
    a = QPointF(start.x() + t0 * dx, start.y() + t0 * dy);
    b = QPointF(start.x() + t1 * dx, start.y() + t1 * dy);
    return true;
}

// Floor division for a positive divisor.
__int128 FloorDiv(__int128 a, __int128 b) {
    __int128 q = a / b;
    if ((a % b != 0) && (a < 0)) --q;
    return q;
}

// The pixels of a 1-pixel line from `from` to `to` that lie inside
// `visible`: pixel i lies i steps along the major axis and
// floor((2 i minor + n) / 2n) along the minor one, for i below n (the end
// pixel is left out).
class ThinLineSteps {
public:
    ThinLineSteps(QPoint from, QPoint to, const QRect& visible) {
        const std::int64_t ax = from.x(), ay = from.y();
        const std::int64_t dx = std::int64_t(to.x()) - ax, dy = std::int64_t(to.y()) - ay;
        n_ = std::max(std::llabs(dx), std::llabs(dy));
        if (n_ == 0) return;
        xMajor_ = std::llabs(dx) >= std::llabs(dy);
        major0_ = xMajor_ ? ax : ay;
        minor0_ = xMajor_ ? ay : ax;
        const std::int64_t dMajor = xMajor_ ? dx : dy, dMinor = xMajor_ ? dy : dx;
        sMajor_ = dMajor < 0 ? -1 : 1;
        sMinor_ = dMinor < 0 ? -1 : 1;
        const std::int64_t aMinor = std::llabs(dMinor);
        const std::int64_t lo = xMajor_ ? visible.left() : visible.top();
        const std::int64_t hi = xMajor_ ? visible.right() : visible.bottom();
        minLo_ = xMajor_ ? visible.top() : visible.left();
        minHi_ = xMajor_ ? visible.bottom() : visible.right();
        // Steps whose major coordinate lies inside the visible range.
        if (sMajor_ > 0) {
            iFirst_ = lo - major0_;
            iLast_ = hi - major0_;
        } else {
            iFirst_ = major0_ - hi;
            iLast_ = major0_ - lo;
        }
        iFirst_ = std::max<std::int64_t>(iFirst_, 0);
        iLast_ = std::min<std::int64_t>(iLast_, n_ - 1);
        if (iFirst_ > iLast_) return;
        // The minor offset of step i kept as a quotient and remainder: from
        // one step to the next the numerator grows by 2 minor <= 2n, so the
        // quotient grows by at most one. Only a line that starts outside
        // needs a division, in 128 bits when its numerator may not fit in
        // 64 (it is never negative).
        twiceN_ = 2 * n_;
        twiceMinor_ = 2 * aMinor;
        rest_ = n_;
        constexpr std::int64_t kSmall = std::int64_t{1} << 30;
        if (iFirst_ == 0) {
            // offset 0, remainder n
        } else if (iFirst_ < kSmall && aMinor < kSmall && n_ < kSmall) {
            const std::int64_t first = 2 * iFirst_ * aMinor + n_;
            off_ = first / twiceN_;
            rest_ = first - off_ * twiceN_;
        } else {
            const __int128 first = __int128(2) * iFirst_ * aMinor + n_;
            off_ = static_cast<std::int64_t>(FloorDiv(first, twiceN_));
            rest_ = static_cast<std::int64_t>(first - __int128(off_) * twiceN_);
        }
        any_ = true;
    }
    // True when no step lies in the visible range along the major axis.
    bool None() const { return !any_; }
    // Hands each visible pixel to put(i, x, y), once.
    template <class Put>
    void Walk(Put&& put) {
        for (std::int64_t i = iFirst_; i <= iLast_; ++i) {
            if (i > iFirst_) {
                rest_ += twiceMinor_;
                if (rest_ >= twiceN_) {
                    rest_ -= twiceN_;
                    ++off_;
                }
            }
            const std::int64_t minor = minor0_ + sMinor_ * off_;
            if (minor < minLo_ || minor > minHi_) continue;
            const std::int64_t major = major0_ + sMajor_ * i;
            put(i, static_cast<int>(xMajor_ ? major : minor), static_cast<int>(xMajor_ ? minor : major));
        }
    }

private:
    bool any_ = false, xMajor_ = true;
    std::int64_t n_ = 0, major0_ = 0, minor0_ = 0, sMajor_ = 1, sMinor_ = 1;
    std::int64_t minLo_ = 0, minHi_ = 0, iFirst_ = 0, iLast_ = -1;
    std::int64_t twiceN_ = 2, twiceMinor_ = 0, off_ = 0, rest_ = 0;
};

// The box of a path, widened by margin pixels on every side.
QRect PathBox(const QPainterPath& path, int margin) {
    const QRectF box = path.boundingRect();
    auto held = [](double v) {
        constexpr double kFar = 1 << 29;
        return static_cast<int>(std::clamp(v, -kFar, kFar));
    };
    return QRect(QPoint(held(std::floor(box.left())) - margin, held(std::floor(box.top())) - margin),
                 QPoint(held(std::ceil(box.right())) + margin, held(std::ceil(box.bottom())) + margin));
}

// The margin a pen may draw beyond the points it runs through.
int PenMargin(const CanvasPen& pen) { return std::max(pen.Width, 1) + 2; }

}  // namespace

void Canvas::MoveTo(int x, int y) {
    penPos_ = QPoint(x, y);
    dashPhase_ = 0;
}

void Canvas::LineTo(int x, int y) {
    const QPoint from = penPos_;
    penPos_ = QPoint(x, y);
    if (!PenVisible(Pen)) return;
    if (ThinPen(Pen)) ThinLine(from, penPos_);
    else WideLine(from, penPos_);
}

void Canvas::ThinLine(QPoint from, QPoint to) {
    const std::int64_t ax = from.x(), ay = from.y();
    const std::int64_t dx = std::int64_t(to.x()) - ax, dy = std::int64_t(to.y()) - ay;
    const std::int64_t n = std::max(std::llabs(dx), std::llabs(dy));
    if (n == 0) return;
    const std::span<const int> pattern = Pen.Style == PenStyle::Solid ? std::span<const int>() : DashPattern(Pen.Style);
    const std::int64_t phase = dashPhase_;
    if (!pattern.empty()) dashPhase_ = static_cast<int>((phase + n) % PatternLength(pattern));
    QPainter* painter = OwnPainter(*this);
    if (!painter) return;

    const bool opaque = !pattern.empty() && OpaqueBackground();
    if (!image_) {
        // Printers and PDF files get a real line: the end pixel does not
        // matter at their resolution, and a line stays one drawing command.
        QPointF a(from), b(to);
        const QRectF area = QRectF(ClipRect()).adjusted(-2, -2, 2, 2);
        if (!ClipSegment(a, b, area)) return;
        painter->save();
        painter->setCompositionMode(PenComposition(Pen.Mode));
        painter->setPen(ToQPen(Pen));
        if (opaque) {
            painter->setBackgroundMode(Qt::OpaqueMode);
            painter->setBackground(QBrush(ToQColor(Brush.Color())));
        }
        painter->drawLine(a, b);
        painter->restore();
        Changed();
        return;
    }
    const QRect visible = ClipRect();
    if (visible.isEmpty()) return;
    ThinLineSteps steps(from, to, visible);
    if (steps.None()) return;

    const QRgb penRgb = ToRgb(Pen.Color), gapRgb = opaque ? ToRgb(Brush.Color()) : 0;
    // A copying pen does not read the pixels it covers: stores alone do not
    // wait for the pixels of a large picture to come from memory.
    const PenMode mode = Pen.Mode;
    const bool copying = mode == PenMode::Copy;
    // The pixels are written directly: one detach of the image, then row addresses.
    uchar* const bits = image_->bits();
    const qsizetype rowBytes = image_->bytesPerLine();
    auto at = [&](int px, int py) {
        return reinterpret_cast<QRgb*>(bits + (py + origin_.y()) * rowBytes) + px + origin_.x();
    };
    if (pattern.empty() && copying) {
        // A solid line in copy mode, the pen of every curve: each pixel
        // takes the pen colour.
        const QRgb ink = penRgb | 0xFF000000u;
        steps.Walk([&](std::int64_t, int px, int py) { *at(px, py) = ink; });
    } else {
        steps.Walk([&](std::int64_t i, int px, int py) {
            const bool on = DashOn(pattern, phase + i);
            if (!on && !opaque) return;
            const QRgb ink = on ? penRgb : gapRgb;
            QRgb* pixel = at(px, py);
            *pixel = copying ? ink | 0xFF000000u : CombinePixel(ink, *pixel, mode);
        });
    }
    if (NotingWrites(this)) {
        const QPoint ends[2] = {from, to};
        DrewIn(this, PointsBox(ends, 1));
    }
    Changed();
}

void Canvas::LinesTo(std::span<const QPoint> points) {
    if (points.empty()) return;
    if (!image_ || !PenVisible(Pen) || !ThinPen(Pen) || Pen.Style != PenStyle::Solid || Pen.Mode != PenMode::Copy) {
        for (const QPoint& p : points) LineTo(p.x(), p.y());
        return;
    }
    // A solid thin pen in copy mode on an image: the lines LineTo draws one
    // by one, with the painter, the clip and the pixels looked up once, and
    // the change told once for all of them.
    QPoint from = penPos_;
    penPos_ = points.back();
    bool begun = false;
    QRect visible;
    uchar* bits = nullptr;
    qsizetype rowBytes = 0;
    const QRgb ink = ToRgb(Pen.Color) | 0xFF000000u;
    QRect drawn;
    for (const QPoint& to : points) {
        const QPoint start = from;
        from = to;
        if (start == to) continue;   // no step: nothing is drawn or asked for
        if (!begun) {
            if (!OwnPainter(*this)) return;
            visible = ClipRect();
            begun = true;
        }
        if (visible.isEmpty()) return;
        ThinLineSteps steps(start, to, visible);
        if (steps.None()) continue;
        if (!bits) {
            bits = image_->bits();
            rowBytes = image_->bytesPerLine();
        }
        steps.Walk([&](std::int64_t, int px, int py) {
            reinterpret_cast<QRgb*>(bits + (py + origin_.y()) * rowBytes)[px + origin_.x()] = ink;
        });
        if (NotingWrites(this)) {
            const QPoint ends[2] = {start, to};
            drawn |= PointsBox(ends, 1);
        }
    }
    if (!bits) return;
    if (NotingWrites(this)) DrewIn(this, drawn);
    Changed();
}

void Canvas::WideLine(QPoint from, QPoint to) {
    QPainter* painter = OwnPainter(*this);
    if (!painter) return;
    // Pixel centres lie half a pixel inside the pixel's corner.
    QPointF a = QPointF(from) + QPointF(0.5, 0.5), b = QPointF(to) + QPointF(0.5, 0.5);
    const double margin = Pen.Width + 2.0;
    const QRectF area = QRectF(ClipRect()).adjusted(-margin, -margin, margin, margin);
    if (!ClipSegment(a, b, area)) return;
    painter->save();
    painter->setCompositionMode(PenComposition(Pen.Mode));
    painter->setPen(ToQPen(Pen));
    painter->setBrush(Qt::NoBrush);
    painter->drawLine(a, b);
    painter->restore();
    const QPoint ends[2] = {from, to};
    DrewIn(this, PointsBox(ends, PenMargin(Pen)));
    Changed();
}

void Canvas::Outline(std::span<const QPoint> points, bool closed) {
    if (points.empty() || !PenVisible(Pen)) return;
    if (ThinPen(Pen)) {
        dashPhase_ = 0;
        for (std::size_t i = 1; i < points.size(); ++i) ThinLine(points[i - 1], points[i]);
        if (closed) ThinLine(points.back(), points.front());
        return;
    }
    QPainter* painter = OwnPainter(*this);
    if (!painter) return;
    QPolygonF poly;
    for (const QPoint& p : points) poly << QPointF(p) + QPointF(0.5, 0.5);
    painter->save();
    painter->setCompositionMode(PenComposition(Pen.Mode));
    painter->setPen(ToQPen(Pen));
    painter->setBrush(Qt::NoBrush);
    if (closed) painter->drawPolygon(poly);
    else painter->drawPolyline(poly);
    painter->restore();
    DrewIn(this, PointsBox(points, PenMargin(Pen)));
    Changed();
}

void Canvas::Polyline(std::span<const QPoint> points) {
    const int savedPhase = dashPhase_;
    Outline(points, false);
    dashPhase_ = savedPhase;
}

void Canvas::Polygon(std::span<const QPoint> points) {
    if (points.empty()) return;
    if (Brush.Style() != BrushStyle::Clear) {
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        QPolygonF poly;
        for (const QPoint& p : points) poly << QPointF(p) + QPointF(0.5, 0.5);
        path.addPolygon(poly);
        path.closeSubpath();
        FillPath(path);
    }
    const int savedPhase = dashPhase_;
    Outline(points, true);
    dashPhase_ = savedPhase;
}

void Canvas::FillPath(const QPainterPath& path) {
    QPainter* painter = OwnPainter(*this);
    if (!painter || Brush.Style() == BrushStyle::Clear) return;
    painter->save();
    painter->setCompositionMode(PenComposition(Pen.Mode));
    painter->setPen(Qt::NoPen);
    painter->setBrush(ToQBrush(Brush));
    painter->drawPath(path);
    painter->restore();
    DrewIn(this, PathBox(path, 2));
    Changed();
}

void Canvas::StrokePath(const QPainterPath& path) {
    QPainter* painter = OwnPainter(*this);
    if (!painter || !PenVisible(Pen)) return;
    painter->save();
    painter->setCompositionMode(PenComposition(Pen.Mode));
    painter->setPen(ToQPen(Pen));
    painter->setBrush(Qt::NoBrush);
    if (OpaqueBackground()) {
        painter->setBackgroundMode(Qt::OpaqueMode);
        painter->setBackground(QBrush(ToQColor(Brush.Color())));
    }
    painter->drawPath(path);
    painter->restore();
    DrewIn(this, PathBox(path, PenMargin(Pen)));
    Changed();
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x1 == x2 || y1 == y2) return;
    const bool brush = Brush.Style() != BrushStyle::Clear;
    if (!PenVisible(Pen)) {
        // Without a pen the filled area is one pixel smaller in each direction.
        if (brush && x2 - x1 > 1 && y2 - y1 > 1) {
            QPainterPath path;
            path.addRect(QRectF(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
            FillPath(path);
        }
        return;
    }
    int inset = 0;
    if (Pen.Style == PenStyle::InsideFrame && !ThinPen(Pen)) inset = Pen.Width / 2;
    if (ThinPen(Pen)) {
        if (brush && x2 - x1 > 2 && y2 - y1 > 2) {
            QPainterPath path;
            path.addRect(QRectF(x1 + 1, y1 + 1, x2 - x1 - 2, y2 - y1 - 2));
            FillPath(path);
        }
        const int savedPhase = dashPhase_;
        dashPhase_ = 0;
        if (x2 - x1 == 1 || y2 - y1 == 1) {
            // A rectangle one pixel thin is a single line.
            ThinLine(QPoint(x1, y1), x2 - x1 == 1 ? QPoint(x1, y2) : QPoint(x2, y1));
        } else {
            const QPoint corners[4] = {{x1, y1}, {x2 - 1, y1}, {x2 - 1, y2 - 1}, {x1, y2 - 1}};
            Outline(corners, true);
        }
        dashPhase_ = savedPhase;
        return;
    }
    const QRectF box(x1 + 0.5 + inset, y1 + 0.5 + inset, x2 - x1 - 1 - 2 * inset, y2 - y1 - 1 - 2 * inset);
    if (brush) {
        QPainterPath fill;
        fill.addRect(QRectF(x1, y1, x2 - x1, y2 - y1));
        FillPath(fill);
    }
    QPainterPath outline;
    outline.addRect(box);
    StrokePath(outline);
}

void Canvas::FillRect(int x1, int y1, int x2, int y2) {
    QPainter* painter = OwnPainter(*this);
    if (!painter || Brush.Style() == BrushStyle::Clear) return;
    const QRect r = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized();
    if (x1 == x2 || y1 == y2) return;
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->fillRect(r, ToQBrush(Brush));
    painter->restore();
    DrewIn(this, r);
    Changed();
}

void Canvas::FrameRect(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x2 - x1 < 1 || y2 - y1 < 1) return;
    FillRect(x1, y1, x2, y1 + 1);
    FillRect(x1, y2 - 1, x2, y2);
    if (y2 - y1 > 2) {
        FillRect(x1, y1 + 1, x1 + 1, y2 - 1);
        FillRect(x2 - 1, y1 + 1, x2, y2 - 1);
    }
}

}  // namespace kv
