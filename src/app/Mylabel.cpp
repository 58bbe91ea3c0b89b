// Shaded caption label.
#include "app/Mylabel.h"

#include <QMouseEvent>
#include <QPainter>

namespace kv {

TmyLabel3d::TmyLabel3d(QWidget* parent) : Label(parent) {
    // With transparency on, paintEvent skips the background fill and what lies behind the caption
    // shows through.
    SetTransparent(true);
}

void TmyLabel3d::SetAStyle3D(T3DEffect style) {
    if (style == style3D_) return;
    style3D_ = style;
    update();
}

void TmyLabel3d::SetAShadeRightBottom(TColor color) {
    if (color == shadeRightBottom_) return;
    shadeRightBottom_ = color;
    update();
}

void TmyLabel3d::SetAShadeLeftTop(TColor color) {
    // While the white override of SetAShadeLTSet is on, a new colour is dropped, not remembered
    // for later.
    if (color == shadeLeftTop_ || shadeLTSet_) return;
    shadeLeftTop_ = color;
    update();
}

void TmyLabel3d::SetAHShadeOffSet(int offset) {
    if (offset == hShadeOffset_) return;
    hShadeOffset_ = offset;
    update();
}

void TmyLabel3d::SetAVShadeOffSet(int offset) {
    if (offset == vShadeOffset_) return;
    vShadeOffset_ = offset;
    update();
}

// Switches a white left-top shade on and off. With 0x808080 set, switching on saves that value and
// shows white; switching off brings 0x808080 back.
void TmyLabel3d::SetAShadeLTSet(bool set) {
    // Without this test a second switching on would save white over the remembered colour.
    if (set != shadeLTSet_) {
        shadeLTSet_ = set;
        if (set) {
            savedShadeLeftTop_ = shadeLeftTop_;
            shadeLeftTop_ = clWhite;
        } else {
            shadeLeftTop_ = savedShadeLeftTop_;
        }
    }
    update();
}

void TmyLabel3d::SetFontColor(TColor color) {
    Label::SetFontColor(color);
    // DoDrawText paints with this copy, so it must change together with the base label's colour.
    fontColor_ = color;
    update();
}

void TmyLabel3d::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect rect(0, 0, width(), height());
    if (!Transparent()) painter.fillRect(rect, ToQColor(Color()));
    // Text starts at the top in every case; only the horizontal alignment is taken from the label,
    // with left as the fallback.
    int flags = Qt::TextWordWrap | Qt::TextExpandTabs | Qt::TextShowMnemonic | Qt::AlignTop;
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignRight)
        flags |= Qt::AlignRight;
    else if (horizontal & Qt::AlignHCenter)
        flags |= Qt::AlignHCenter;
    else
        flags |= Qt::AlignLeft;
    DoDrawText(painter, rect, flags);
}

// Builds the effect from shifted copies of the same text, painted before the face so that the face
// covers them. Raised3d and Resit3d differ only in which shade goes to which side; Normal3d has no
// copies.
void TmyLabel3d::DoDrawText(QPainter& painter, const QRect& rect, int flags) {
    painter.setFont(font());
    const QString text = Caption();
    auto drawShifted = [&](int dx, int dy, TColor color) {
        painter.setPen(ToQColor(color));
        painter.drawText(rect.translated(dx, dy), flags, text);
    };
    switch (style3D_) {
    case T3DEffect::Resit3d:
        drawShifted(1, 1, shadeLeftTop_);
        drawShifted(-1, -1, shadeRightBottom_);
        break;
    case T3DEffect::Raised3d:
        drawShifted(1, 1, shadeRightBottom_);
        drawShifted(-1, -1, shadeLeftTop_);
        break;
    case T3DEffect::Shadowed3d: drawShifted(hShadeOffset_, vShadeOffset_, shadeRightBottom_); break;
    case T3DEffect::Normal3d: break;
    }
    // A disabled label changes its face to grey but keeps its shades.
    drawShifted(0, 0, isEnabled() ? fontColor_ : clGrayText);
}

void TmyLabel3d::mouseMoveEvent(QMouseEvent* event) {
    // The label keeps the mouse while the pointer is over it, so that it sees
    // the pointer leave; the edge pixel itself still counts as inside.
    if (QWidget::mouseGrabber() != this) grabMouse();
    // Without the grab, leaving could go unnoticed, so nothing more is done.
    if (QWidget::mouseGrabber() != this) return;
    const QPoint p = event->position().toPoint();
    // At a width of 100, x = 100 is still inside and x = 101 is outside.
    if (p.x() < 0 || p.y() < 0 || p.x() > width() || p.y() > height()) {
        // The mouse is released first, so OnMouseOut runs without the grab.
        releaseMouse();
        if (OnMouseOut) OnMouseOut(this);
    }
}

}  // namespace kv
