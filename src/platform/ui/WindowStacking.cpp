#include "platform/ui/WindowStacking.h"

#include <QEvent>
#include <QExposeEvent>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace kv {

namespace {

// The part of the window manager's drawing that a window shows anew.
QRegion ExposedRegion(const QExposeEvent& event) {
    // The region is what this needs: where the window came into view, not
    // the paint events the program asks for itself.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    return event.region();
#pragma GCC diagnostic pop
}

class StandOnWindow : public QObject {
public:
    StandOnWindow(QWidget& window, QWidget& below) : QObject(&window), window_(&window), below_(&below) {
        setObjectName(QStringLiteral("StandOnWindow"));
        below.winId();   // the native window, whose exposures tell what came into view
        if (QWindow* handle = below.windowHandle()) handle->installEventFilter(this);
    }

    const QWidget* Below() const { return below_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && window_ && below_ && window_->isVisible() && !window_->isMinimized()) {
            // Window's place in Below's coordinates: Below showing itself
            // there means it stands over Window.
            QRect place = window_->frameGeometry();
            place.translate(-below_->geometry().topLeft());
            if (ExposedRegion(*static_cast<QExposeEvent*>(event)).intersects(place)) {
                QTimer::singleShot(0, this, [window = window_] {
                    if (window && window->isVisible()) window->raise();
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> below_;
};

}  // namespace

void StandOn(QWidget& window, QWidget& below) {
    if (&window == &below) return;
    for (QObject* child : window.children())
        if (auto* stand = dynamic_cast<StandOnWindow*>(child); stand && stand->Below() == &below) return;
    new StandOnWindow(window, below);
}

}  // namespace kv
