#include "platform/ui/WindowStacking.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "platform/ui/WindowFrames.h"

#include <xcb/xcb.h>

namespace kv {

namespace {

// Whether `window` is `owner` or one of the windows `owner` is transient for.
bool AmongOwners(const QWindow* owner, const QWindow* window) {
    for (const QWindow* w = owner; w; w = w->transientParent())
        if (w == window) return true;
    return false;
}

}  // namespace

void MakeTransientFor(QWidget& window, const QWidget& owner) {
    const QWidget* above = owner.window();
    if (!window.isWindow() || above == &window) return;
    QWindow* handle = window.windowHandle();
    QWindow* aboveHandle = above->windowHandle();
    if (!handle || !aboveHandle || AmongOwners(aboveHandle, handle)) return;
    handle->setTransientParent(aboveHandle);
}

void TellWindowManagerOwner(QWidget& window, const QWidget& owner) {
    const QWidget* above = owner.window();
    if (!window.isWindow() || above == &window || !window.windowHandle() || !above->windowHandle()) return;
    if (AmongOwners(above->windowHandle(), window.windowHandle())) return;
    xcb_connection_t* connection = X11Connection();
    if (!connection) return;
    // The toolkit writes its own relation each time it shows the window; this
    // one follows it and is the one the window manager keeps.
    const auto id = static_cast<xcb_window_t>(above->internalWinId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.internalWinId()),
                        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &id);
    xcb_flush(connection);
}

void TellWindowManagerOwnerOnceMapped(QWidget& window, const QWidget& owner) {
    TellWindowManagerOwner(window, owner);
    const QWidget* above = owner.window();
    if (!X11Connection() || ServerFrame(*above).mapped) return;
    // Told again once, when the owner is on the screen; the watch ends then,
    // or with the window.
    auto* watch = new QObject(&window);
    WatchFrame(*above, *watch, [watch, window = QPointer<QWidget>(&window), above = QPointer<const QWidget>(above)] {
        if (!window || !above || !ServerFrame(*above).mapped) return;
        if (window->isVisible()) TellWindowManagerOwner(*window, *above);
        watch->deleteLater();
    });
}

}  // namespace kv
