#include "platform/ui/EscapeKey.h"

#include <QAbstractButton>
#include <QAbstractSlider>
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

// Drops user input while a polled loop pumps events, recording Esc. A
// button released meanwhile is only lifted, without its click; a slider gets
// its release, so that an arrow pressed before the loop stops repeating.
class InputGuard : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
                detail::RecordEscape(event->type() == QEvent::KeyPress);
            if (event->type() == QEvent::KeyRelease) ForgetKeyPress();
            return true;
        case QEvent::MouseButtonRelease:
            // The window passes the release on to the widget under the
            // mouse grab, where it is judged.
            if (watched->isWindowType()) return false;
            if (qobject_cast<QAbstractSlider*>(watched)) return false;
            if (auto* button = qobject_cast<QAbstractButton*>(watched)) button->setDown(false);
            return true;
        case QEvent::MouseButtonPress:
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
