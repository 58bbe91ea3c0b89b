#include "platform/ui/FramePlacement.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

#include "platform/ui/Form.h"

namespace kv {

namespace {

// The widths of a window's frame around its client area; all zero while the
// window manager has not framed the window yet.
QMargins FrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

void MoveFrameOnScreen(QWidget& window, QPoint wanted, const QWidget& reference, FrameCorner corner) {
    QMargins margins = FrameMargins(window);
    if (margins.isNull()) margins = FrameMargins(reference);
    const QSize frame = window.size().grownBy(margins);
    if (corner == FrameCorner::BottomLeft) wanted.ry() -= frame.height();
    const QScreen* screen = reference.screen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    if (!area.isValid()) {
        window.move(wanted);
        return;
    }
    window.move(FramePositionInside(wanted, frame, area));
}

// The window manager puts its frame around a window after the window is
// first shown, so the frame's size is known only then: the watch places the
// window once more as soon as its frame has arrived.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget& window, const QWidget& reference, QPoint wanted, FrameCorner corner)
        : QObject(&window), window_(window), reference_(&reference), wanted_(wanted), corner_(corner) {
        setObjectName(QStringLiteral("FrameWatch"));
        window.installEventFilter(this);
    }
    void Want(QPoint wanted, const QWidget& reference, FrameCorner corner) {
        wanted_ = wanted;
        reference_ = &reference;
        corner_ = corner;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched != &window_ || (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Show))
            return false;
        if (!window_.isVisible() || !reference_) return false;
        if (FrameMargins(window_).isNull()) return false;   // not framed yet
        window_.removeEventFilter(this);
        MoveFrameOnScreen(window_, wanted_, *reference_, corner_);
        deleteLater();
        return false;
    }

private:
    QWidget& window_;
    QPointer<const QWidget> reference_;
    QPoint wanted_;
    FrameCorner corner_;
};

}  // namespace

QPoint FramePositionInside(QPoint wanted, QSize frame, const QRect& area) {
    const int x = std::max(area.left(), std::min(wanted.x(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(wanted.y(), area.bottom() + 1 - frame.height()));
    return {x, y};
}

void WidenToItsTitle(Form& form) {
    const QFontMetrics title(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    const int bar = form.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &form);
    const int frame = form.frameGeometry().width() - form.width();
    const int needed = title.horizontalAdvance(form.Caption()) + 4 * bar - frame;
    if (form.width() < needed) form.SetClientSize(form.ClientWidth() + needed - form.width(), form.ClientHeight());
}

void PlaceFrameOnScreen(QWidget& window, QPoint wanted, const QWidget& reference, FrameCorner corner) {
    MoveFrameOnScreen(window, wanted, reference, corner);
    if (!FrameMargins(window).isNull()) return;
    auto* watch = window.findChild<FrameWatch*>(QStringLiteral("FrameWatch"), Qt::FindDirectChildrenOnly);
    if (watch) watch->Want(wanted, reference, corner);
    else new FrameWatch(window, reference, wanted, corner);
}

}  // namespace kv
