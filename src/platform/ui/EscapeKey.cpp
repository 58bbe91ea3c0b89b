#include "platform/ui/EscapeKey.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include "platform/ui/InputFilter.h"

namespace kv {

namespace {
struct EscapeState {
    bool down = false;
    bool pressed = false;
    QElapsedTimer sincePump;
    EscapeKeyHook hook;
    CursorShape cursor = CursorShape::Default;
};

EscapeState& State() {
    static EscapeState state;
    return state;
}

// Drops user input while a polled loop pumps events, recording Esc.
class InputGuard : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
                detail::RecordEscape(event->type() == QEvent::KeyPress);
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
        }
    }
};
}  // namespace

namespace detail {
void RecordEscape(bool down) {
    State().down = down;
    if (down) State().pressed = true;
}
}  // namespace detail

bool EscapeKeyDown() {
    EscapeState& s = State();
    if (s.hook) return s.hook();
    if (qApp && (!s.sincePump.isValid() || s.sincePump.elapsed() >= 50)) {
        EnsureInputFilter();
        InputGuard guard;
        qApp->installEventFilter(&guard);
        QCoreApplication::processEvents();
        qApp->removeEventFilter(&guard);
        s.sincePump.start();
    }
    const bool result = s.down || s.pressed;
    s.pressed = false;
    return result;
}

void ClearEscapeKeyState() {
    State().pressed = false;
    State().down = false;
}

EscapeKeyHook SetEscapeKeyHook(EscapeKeyHook hook) {
    EscapeKeyHook previous = std::move(State().hook);
    State().hook = std::move(hook);
    return previous;
}

void ProcessMessages() { QCoreApplication::processEvents(); }

void SetScreenCursor(CursorShape shape) {
    EscapeState& s = State();
    if (s.cursor != CursorShape::Default) QGuiApplication::restoreOverrideCursor();
    s.cursor = shape;
    Qt::CursorShape qt = Qt::ArrowCursor;
    switch (shape) {
    case CursorShape::Default: return;
    case CursorShape::HourGlass: qt = Qt::WaitCursor; break;
    case CursorShape::Cross: qt = Qt::CrossCursor; break;
    case CursorShape::HandPoint: qt = Qt::PointingHandCursor; break;
    case CursorShape::SizeAll: qt = Qt::SizeAllCursor; break;
    case CursorShape::Arrow: qt = Qt::ArrowCursor; break;
    }
    QGuiApplication::setOverrideCursor(QCursor(qt));
}

CursorShape ScreenCursor() { return State().cursor; }

void Beep() { QApplication::beep(); }

}  // namespace kv
