#include "view3d/window/ScreenFillingWindow.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "platform/ui/Form.h"
#include "platform/ui/FramePlacement.h"

namespace kv {

namespace {

// A maximised window takes the frame a window manager gives the maximised
// windows: a framed one already on the screen shows how wide it is.
QMargins GuessedFrame(const QWidget& window) {
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == &window || !other->isVisible() || !(other->windowState() & Qt::WindowMaximized)) continue;
        const QMargins margins = FrameMargins(*other);
        if (!margins.isNull()) return margins;
    }
    return {};
}

void Fit(Form& window, const QMargins& frame) {
    const QScreen* screen = window.screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QRect client = area.marginsRemoved(frame);
    if (window.geometry() == client) return;
    // The size first, through the form, which lifts and sets again the lock
    // of its fixed border; then the client area's place: a window manager
    // that has not framed the window yet puts the client, not the frame,
    // where the window asks to be.
    window.SetClientSize(client.width(), client.height());
    window.setGeometry(client);
}

// Fits the window again as soon as the window manager has framed it with
// other widths than were guessed, and whenever they change. While it frames
// the window the window manager moves it more than once, through frames that
// do not last: the frame is looked at once those moves are over.
class FrameFit : public QObject {
public:
    FrameFit(Form& window, const QMargins& guessed) : QObject(&window), window_(window), fitted_(guessed) {
        setObjectName(QStringLiteral("FrameFit"));
        settled_.setSingleShot(true);
        settled_.setInterval(0);
        connect(&settled_, &QTimer::timeout, this, [this] { FitToFrame(); });
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == &window_ && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show))
            settled_.start();
        return false;
    }

private:
    // Once framed, the window is fitted to its frame, and again whenever the
    // frame changes (not to a window manager that keeps a maximised window
    // at a size of its own).
    void FitToFrame() {
        const QMargins frame = FrameMargins(window_);
        if (frame.isNull() || (framed_ && frame == fitted_)) return;
        framed_ = true;
        fitted_ = frame;
        Fit(window_, frame);
    }

    Form& window_;
    QMargins fitted_;
    bool framed_ = false;
    QTimer settled_;
};

}  // namespace

void FillScreenWithFrame(Form& window) {
    QMargins frame = FrameMargins(window);
    if (frame.isNull()) frame = GuessedFrame(window);
    Fit(window, frame);
    if (!window.findChild<FrameFit*>(QStringLiteral("FrameFit"), Qt::FindDirectChildrenOnly))
        new FrameFit(window, frame);
}

}  // namespace kv
