#include "platform/ui/Surface.h"

#include <QChildEvent>
#include <QPainter>
#include <QPointer>

#include "platform/ui/Containers.h"
#include "platform/ui/SurfaceUpdates.h"

namespace kv {

Surface::Surface(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.SetImage(&image_);
    canvas_.OnChange = [this] { update(); };
}

Surface::~Surface() { EndPainters(); }

QImage& Surface::Image() {
    EndPainters();
    EnsureImageSize();
    return image_;
}

kv::Canvas& Surface::SurfaceCanvas() {
    EnsureImageSize();
    return canvas_;
}

void Surface::EndPainters() {
    // A canvas may outlive its place: a paint box moved to another parent,
    // or a canvas set on Image() by drawing code. All of them are found by
    // the pixels they draw on.
    Canvas::EndAllOn(&image_);
}

void Surface::EnsureImageSize() {
    const QSize size(std::max(1, width()), std::max(1, height()));
    if (image_.size() == size) return;
    EndPainters();
    image_ = QImage(size, QImage::Format_RGB32);
    image_.setDotsPerMeterX(3780);   // 96 dpi
    image_.setDotsPerMeterY(3780);
    image_.fill(ToQColor(fill_));
}

void Surface::SetFillColor(TColor color) {
    fill_ = color;
    InvalidateSurface();
}

void Surface::InvalidateSurface() {
    dirty_ = true;
    update();
}

void Surface::RefillNow() {
    dirty_ = true;
    if (!isVisible()) return;
    Refill();
    update();
}

void Surface::Refill() {
    if (refilling_) return;
    EndPainters();
    EnsureImageSize();
    image_.fill(ToQColor(fill_));
    dirty_ = false;
    refilling_ = true;
    QPointer<Surface> self(this);
    if (OnRefill) OnRefill();
    if (self) {
        // z-order: children() lists the widgets from bottom to top
        const QObjectList children = this->children();
        for (QObject* o : children) {
            auto* box = qobject_cast<PaintBox*>(o);
            if (box && !box->isHidden() && box->OnPaint) box->OnPaint(box);
            if (!self) return;
        }
        refilling_ = false;
    }
}

namespace {

// The last request that is still waiting for a paint.
struct AskedUpdate {
    QPointer<Surface> Host;
    QRect Rect;
};
AskedUpdate& LastAsked() {
    static AskedUpdate asked;
    return asked;
}

}  // namespace

void UpdateSurfacePixels(Surface& host, const QRect& rect) {
    AskedUpdate& asked = LastAsked();
    if (asked.Host == &host && asked.Rect.contains(rect)) return;
    host.update(rect);
    // A hidden widget, or one with updates off, keeps no request: it is
    // painted whole when it is shown or its updates are turned on.
    if (host.isVisible() && host.updatesEnabled()) asked = AskedUpdate{&host, rect};
}

void SurfacePainting() { LastAsked() = AskedUpdate{}; }

void Surface::HoldPaints() { ++held_; }

void Surface::ReleasePaints() {
    if (held_ == 0 || --held_ > 0) return;
    if (owed_.isEmpty()) return;
    update(owed_);
    owed_ = QRegion();
}

void Surface::paintEvent(QPaintEvent* event) {
    SurfacePainting();
    if (held_ > 0) {
        // The screen keeps what it showed; the paint is made after the hold.
        owed_ += event->region();
        return;
    }
    if (dirty_) Refill();
    EndPainters();
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
    PaintDecoration(painter);
}

void Surface::PaintDecoration(QPainter&) {}

void Surface::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    InvalidateSurface();
}

void Surface::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) InvalidateSurface();
}

void Surface::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    if (event->added() && event->child()->isWidgetType()) event->child()->installEventFilter(this);
}

bool Surface::eventFilter(QObject* watched, QEvent* event) {
    if (watched->parent() == this &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
        InvalidateSurface();
    }
    return QWidget::eventFilter(watched, event);
}

Surface* HostSurface(QWidget* widget, QPoint* origin) {
    QPoint offset(0, 0);
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* s = qobject_cast<Surface*>(w)) {
            if (origin) *origin = offset;
            return s;
        }
        if (w->isWindow()) break;
        offset += w->pos();
    }
    if (origin) *origin = QPoint(0, 0);
    return nullptr;
}

}  // namespace kv
