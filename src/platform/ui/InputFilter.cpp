#include "platform/ui/InputFilter.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>

#include "platform/ui/EscapeKey.h"
#include "platform/ui/Form.h"
#include "platform/ui/HelpSystem.h"

namespace kv {

namespace {
inline constinit std::uint32_t gHelpCountAtKeyPress = 0;

// The window the user pressed a mouse button or a key in last.
QPointer<QWidget>& LastInputWindow() {
    static QPointer<QWidget> window;
    return window;
}

class InputFilter : public QObject {
public:
    using QObject::QObject;
    bool bypass = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) && watched->isWidgetType())
            LastInputWindow() = static_cast<QWidget*>(watched)->window();
        // Another window made active since then is the one worked in now.
        if (event->type() == QEvent::WindowActivate && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow() && watched != LastInputWindow())
            LastInputWindow() = nullptr;
        if (event->type() == QEvent::KeyRelease) {
            Forget();
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && !key->isAutoRepeat() && event != lastRelease_) {
                lastRelease_ = event;
                detail::RecordEscape(false);
            }
            return false;
        }
        if (event->type() != QEvent::KeyPress || bypass || !watched->isWidgetType()) return false;
        auto* receiver = static_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        // A key a child ignored travels on to its parents: the form saw it
        // already. A later press may be built at the same address (a key
        // pressed while a modifier is held comes at the modifier's), so the
        // time stamp and key code must match too.
        if (key == lastPress_ && key->timestamp() == lastTime_ && key->key() == lastKey_ && lastReceiver_ &&
            receiver != lastReceiver_ && receiver->isAncestorOf(lastReceiver_)) {
            lastReceiver_ = receiver;
            return false;
        }
        lastPress_ = key;
        lastTime_ = key->timestamp();
        lastKey_ = key->key();
        lastReceiver_ = receiver;
        gHelpCountAtKeyPress = HelpRequestCount();
        lastRelease_ = nullptr;
        if (key->key() == Qt::Key_Escape) detail::RecordEscape(true);
        // F1 in a window that is not one of our forms (a message box, a file
        // or printer dialog) opens the help of that window or of the window
        // it was opened over; forms answer F1 themselves.
        constexpr auto kHeld = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
        if (key->key() == Qt::Key_F1 && !(key->modifiers() & kHeld)) {
            QWidget* window = receiver->window();
            if (qobject_cast<QDialog*>(window) && !dynamic_cast<Form*>(window)) {
                ShowDialogHelp(*window);
                key->accept();
                return true;
            }
        }
        // A menu bar has the keys while the user walks it with the keyboard
        // (after Alt, F10, or Esc out of one of its menus; one of its titles
        // is lit): its own Esc leaves that walk, and the form's key handler
        // does not see it.
        if (auto* bar = qobject_cast<QMenuBar*>(receiver); bar && bar->activeAction()) return false;
        auto* form = dynamic_cast<Form*>(receiver->window());
        if (!form || !form->KeyPreview) return false;
        return form->PreviewKeyPress(key, receiver);
    }

public:
    void Forget() { lastPress_ = nullptr; }

private:
    const QKeyEvent* lastPress_ = nullptr;
    std::uint64_t lastTime_ = 0;
    int lastKey_ = 0;
    const QEvent* lastRelease_ = nullptr;
    QPointer<QWidget> lastReceiver_;
};

InputFilter* Filter() {
    static QPointer<InputFilter> filter;
    if (!filter && qApp) {
        filter = new InputFilter(qApp);
        qApp->installEventFilter(filter);
    }
    return filter;
}
}  // namespace

void EnsureInputFilter() { Filter(); }

std::uint32_t HelpCountAtKeyPress() { return gHelpCountAtKeyPress; }

QWidget* WindowOfLastInput() { return LastInputWindow(); }

void ForgetKeyPress() {
    if (InputFilter* filter = Filter()) filter->Forget();
}

void SendKeyWithoutPreview(QWidget* receiver, QKeyEvent& event) {
    InputFilter* filter = Filter();
    const bool old = filter ? filter->bypass : false;
    if (filter) filter->bypass = true;
    QApplication::sendEvent(receiver, &event);
    if (filter) filter->bypass = old;
}

}  // namespace kv
