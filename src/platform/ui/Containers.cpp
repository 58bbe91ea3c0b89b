/*
 * Draws the decoration of panels and group boxes, gives paint boxes and images a canvas, and
 * paints bevels. Property setters store a value and ask for a repaint, and the painting code works
 * everything out again from the stored values. A paint box has no pixels, so it finds its host
 * surface whenever it needs it and draws there within its own rectangle. An image owns its bitmap
 * and scales it only while painting, so the picture itself stays unchanged.
 */
#include "platform/ui/Containers.h"

#include <QPainter>
#include <QStyleOptionGroupBox>
#include <qdrawutil.h>

#include "platform/ui/SurfaceUpdates.h"

namespace kv {

// ---------------------------------------------------------------- Panel

Panel::Panel(QWidget* parent) : Control<Surface>(parent) { mouseClicks_ = true; }

void Panel::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void Panel::SetBevelOuter(BevelCut cut) {
    outer_ = cut;
    update();
}

void Panel::SetBevelInner(BevelCut cut) {
    inner_ = cut;
    update();
}

void Panel::SetBevelWidth(int width) {
    // At least one pixel; a bevel is turned off with BevelCut::None, not with a width of zero.
    bevelWidth_ = std::max(1, width);
    update();
}

void Panel::SetBorderSingle(bool single) {
    borderSingle_ = single;
    update();
}

void Panel::SetCaptionAlignment(Qt::Alignment alignment) {
    captionAlignment_ = alignment;
    update();
}

void Panel::PaintDecoration(QPainter& painter) {
    QRect r = rect();
    // A palette built from one colour derives its light and dark shades from it, so the bevels
    // match the panel's fill.
    const QPalette shades(ToQColor(FillColor()));
    if (borderSingle_) {
        painter.setPen(Qt::black);
        // With a one-pixel pen drawRect covers one pixel more to the right and below than its
        // rectangle, hence the -1.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    // Each layer shrinks r for the next. A 100 x 50 panel with a border and two bevels of width 2
    // goes to 98 x 48, 94 x 44 and 90 x 40, and the caption is aligned in what is left.
    for (BevelCut cut : {outer_, inner_}) {
        if (cut == BevelCut::None) continue;
        qDrawShadePanel(&painter, r, shades, cut == BevelCut::Lowered, bevelWidth_, nullptr);
        r.adjust(bevelWidth_, bevelWidth_, -bevelWidth_, -bevelWidth_);
    }
    if (caption_.isEmpty()) return;
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(r, static_cast<int>(captionAlignment_ | Qt::TextSingleLine), caption_);
}

// ---------------------------------------------------------------- GroupBox

GroupBox::GroupBox(QWidget* parent) : Control<Surface>(parent) { mouseClicks_ = true; }

void GroupBox::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void GroupBox::PaintDecoration(QPainter& painter) {
    QStyleOptionGroupBox option;
    // The control is a Surface and not a QGroupBox, so it fills the style option itself and lets
    // the widget's style draw the frame and label.
    option.initFrom(this);
    option.text = caption_;
    option.textAlignment = Qt::AlignLeft;
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.subControls = QStyle::SC_GroupBoxFrame;
    if (!caption_.isEmpty()) option.subControls |= QStyle::SC_GroupBoxLabel;
    option.textColor = palette().color(QPalette::WindowText);
    style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
}

// ---------------------------------------------------------------- PaintBox

PaintBox::PaintBox(QWidget* parent) : Control<QWidget>(parent) {
    mouseClicks_ = true;
    canvas_.OnChange = [this] { PixelsChanged(); };
}

kv::Canvas& PaintBox::Canvas() {
    QPoint origin;
    Surface* host = Host(&origin);
    if (!host) {
        // Forgotten so that the next host found differs from boundHost_ and the canvas is bound
        // again.
        boundHost_ = nullptr;
        canvas_.ClearTarget();
        return canvas_;
    }
    QImage* image = host->CanvasImage();
    // A box of 100 x 50 at (30, 20) on an image of 120 x 60 may draw on 90 x 40 pixels only. The
    // binding is renewed only in this method, so call it again after the box has moved or changed
    // size.
    const QRect clip = QRect(origin, size()).intersected(image->rect());
    if (host != boundHost_ || origin != boundOrigin_ || clip != boundClip_) {
        canvas_.SetImage(image, origin, clip);
        boundHost_ = host;
        boundOrigin_ = origin;
        boundClip_ = clip;
    }
    return canvas_;
}

Surface* PaintBox::Host(QPoint* origin) const {
    QPoint offset(0, 0);
    Surface* host = parentWidget() ? HostSurface(parentWidget(), &offset) : nullptr;
    // The parent's offset in the surface plus the box's place in its parent: (10, 40) and (5, 5)
    // give (15, 45). It is written even when there is no host, so test the returned pointer first.
    if (origin) *origin = offset + pos();
    return host;
}

QImage* PaintBox::HostImage(QPoint* origin) const {
    Surface* host = Host(origin);
    return host ? &host->Image() : nullptr;
}

void PaintBox::PixelsChanged() {
    QPoint origin;
    if (Surface* host = Host(&origin)) UpdateSurfacePixels(*host, QRect(origin, size()));
}

// ---------------------------------------------------------------- Image

Image::Image(QWidget* parent) : Control<QWidget>(parent) { mouseClicks_ = true; }

void Image::SetPicture(const QImage& picture) {
    picture_.Assign(picture);
    if (autoSize_ && !picture_.Empty()) resize(picture_.Width(), picture_.Height());
    update();
}

kv::Canvas& Image::Canvas() {
    // An empty picture gets the control's current size, at least 1 x 1, so that there are pixels
    // to draw on.
    if (picture_.Empty()) picture_.SetSize(std::max(1, width()), std::max(1, height()));
    picture_.Canvas().OnChange = [this] { update(); };
    return picture_.Canvas();
}

void Image::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    if (autoSize_ && !picture_.Empty()) resize(picture_.Width(), picture_.Height());
}

void Image::paintEvent(QPaintEvent*) {
    if (picture_.Empty()) return;
    const QImage& pixels = picture_.Image();
    QPainter painter(this);
    // A 200 x 100 picture in a 100 x 100 control keeps its size and is cut off by default, fills
    // 100 x 100 when stretched, and becomes 100 x 50 when proportional, with or without
    // stretching. A 50 x 25 picture grows to 100 x 50 only when both are set, as proportional
    // alone only shrinks. Centring comes last because it needs the final size: the 100 x 50 result
    // moves down to y = 25.
    QRect target(QPoint(0, 0), pixels.size());
    if (stretch_) {
        target = rect();
        if (proportional_) {
            const QSize fitted = pixels.size().scaled(size(), Qt::KeepAspectRatio);
            target = QRect(QPoint(0, 0), fitted);
        }
    } else if (proportional_ && (pixels.width() > width() || pixels.height() > height())) {
        target = QRect(QPoint(0, 0), pixels.size().scaled(size(), Qt::KeepAspectRatio));
    }
    if (center_) target.moveCenter(rect().center());
    // Drawn through a canvas, so a transparent picture leaves out its
    // transparent colour as it does everywhere else.
    kv::Canvas canvas;
    canvas.SetPainter(&painter);
    canvas.StretchDraw(target, picture_);
}

// ---------------------------------------------------------------- Bevel

// A bevel is only drawn: it lies under the controls it frames and lets their
// clicks through, wherever it stands in the order of creation.
Bevel::Bevel(QWidget* parent) : Control<QWidget>(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Bevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    const QColor first = raised_ ? light : shadow;   // top and left
    const QColor second = raised_ ? shadow : light;  // bottom and right
    // The last column and row inside the control: 99 and 39 for 100 x 40.
    const int r = width() - 1, b = height() - 1;
    auto line = [&painter](const QColor& c, int x1, int y1, int x2, int y2) {
        painter.setPen(c);
        painter.drawLine(x1, y1, x2, y2);
    };
    switch (shape_) {
    case BevelShape::Box:
        line(first, 0, 0, r, 0), line(first, 0, 0, 0, b);
        line(second, 0, b, r, b), line(second, r, 0, r, b);
        break;
    case BevelShape::Frame:
        // Two outlines one pixel apart, the second drawn over the first, look like a groove, or
        // like a ridge when raised_ swaps the colours. The single-line shapes below pair their two
        // colours in the same way.
        painter.setPen(first);
        painter.drawRect(0, 0, r - 1, b - 1);
        painter.setPen(second);
        painter.drawRect(1, 1, r - 1, b - 1);
        break;
    case BevelShape::TopLine: line(first, 0, 0, r, 0), line(second, 0, 1, r, 1); break;
    case BevelShape::BottomLine: line(first, 0, b - 1, r, b - 1), line(second, 0, b, r, b); break;
    case BevelShape::LeftLine: line(first, 0, 0, 0, b), line(second, 1, 0, 1, b); break;
    case BevelShape::RightLine: line(first, r - 1, 0, r - 1, b), line(second, r, 0, r, b); break;
    case BevelShape::Spacer: break;
    }
}

}  // namespace kv
