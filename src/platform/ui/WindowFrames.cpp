#include "platform/ui/WindowFrames.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <xcb/xcb.h>

namespace kv {

namespace {

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <class T>
Reply<T> Take(T* reply) {
    return Reply<T>(reply, &std::free);
}

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
    const auto reply = Take(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_atom_t FrameExtentsAtom(xcb_connection_t* connection) {
    static const xcb_atom_t atom = InternAtom(connection, "_NET_FRAME_EXTENTS");
    return atom;
}

xcb_window_t RootOf(xcb_connection_t* connection) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    return screen ? screen->root : xcb_window_t{XCB_WINDOW_NONE};
}

// The window manager's frame of a window: its ancestor that is a child of
// the root window; none while the window is not reparented.
xcb_window_t FrameWindowOf(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_window_t root = RootOf(connection);
    xcb_window_t current = window;
    for (int depth = 0; depth < 16; ++depth) {
        const auto tree = Take(xcb_query_tree_reply(connection, xcb_query_tree(connection, current), nullptr));
        if (!tree) return XCB_WINDOW_NONE;
        if (tree->parent == root || tree->parent == XCB_WINDOW_NONE) return current == window ? xcb_window_t{XCB_WINDOW_NONE} : current;
        current = tree->parent;
    }
    return XCB_WINDOW_NONE;
}

ScreenFrame ToolkitFrame(const QWidget& window) {
    ScreenFrame frame;
    frame.client = window.geometry();
    const QRect outer = window.frameGeometry();
    frame.extents = QMargins(frame.client.left() - outer.left(), frame.client.top() - outer.top(),
                             outer.right() - frame.client.right(), outer.bottom() - frame.client.bottom());
    frame.framed = !frame.extents.isNull();
    frame.mapped = window.isVisible() && !window.isMinimized();
    return frame;
}

// One window watched for a caller: the caller is told once for each batch
// of events, from the event loop, after the toolkit has handled them too.
struct Watch {
    QPointer<QObject> owner;
    QPointer<const QWidget> window;
    std::function<void()> changed;
    xcb_window_t frame = XCB_WINDOW_NONE;
    bool pending = false;
};

// Hands on the X server's events about the watched windows and their frames.
class FrameEvents final : public QAbstractNativeEventFilter {
public:
    static FrameEvents& Instance() {
        static FrameEvents* events = [] {
            auto* created = new FrameEvents;
            qGuiApp->installNativeEventFilter(created);
            return created;
        }();
        return *events;
    }

    void Add(const QWidget& window, QObject& owner, std::function<void()> changed) {
        auto watch = std::make_shared<Watch>();
        watch->owner = &owner;
        watch->window = &window;
        watch->changed = std::move(changed);
        watches_.push_back(watch);
        FollowFrame(*watch);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY: {
            const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (xcb_connection_t* c = X11Connection(); c && property->atom == FrameExtentsAtom(c))
                Notify(property->window);
            break;
        }
        case XCB_CONFIGURE_NOTIFY:
            Notify(reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window);
            break;
        case XCB_MAP_NOTIFY: Notify(reinterpret_cast<const xcb_map_notify_event_t*>(event)->window); break;
        case XCB_UNMAP_NOTIFY: Notify(reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window); break;
        case XCB_REPARENT_NOTIFY: {
            const xcb_window_t window = reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window;
            for (const auto& watch : watches_)
                if (watch->window && watch->window->internalWinId() == window) FollowFrame(*watch);
            Notify(window);
            break;
        }
        default: break;
        }
        return false;
    }

private:
    // Listens to the configure events of the window's frame, which the
    // window manager moves when it moves the window.
    void FollowFrame(Watch& watch) {
        xcb_connection_t* connection = X11Connection();
        if (!connection || !watch.window || !watch.window->internalWinId()) return;
        const xcb_window_t frame = FrameWindowOf(connection, static_cast<xcb_window_t>(watch.window->internalWinId()));
        if (frame == watch.frame) return;
        watch.frame = frame;
        if (frame == XCB_WINDOW_NONE) return;
        const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, frame, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
    }

    void Notify(xcb_window_t window) {
        std::erase_if(watches_, [](const std::shared_ptr<Watch>& w) { return !w->owner || !w->window; });
        for (const auto& watch : watches_) {
            if (watch->pending) continue;
            if (watch->window->internalWinId() != window && watch->frame != window) continue;
            watch->pending = true;
            QMetaObject::invokeMethod(watch->owner.data(), [weak = std::weak_ptr<Watch>(watch)] {
                const auto w = weak.lock();
                if (!w) return;
                w->pending = false;
                if (w->owner && w->window) w->changed();
            }, Qt::QueuedConnection);
        }
    }

    std::vector<std::shared_ptr<Watch>> watches_;
};

// Without the X server's events: the toolkit's own events of the window.
class ToolkitFrameEvents final : public QObject {
public:
    ToolkitFrameEvents(const QWidget& window, QObject& owner, std::function<void()> changed)
        : QObject(&owner), window_(&window), changed_(std::move(changed)) {
        const_cast<QWidget&>(window).installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == window_ && !pending_ &&
            (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide)) {
            pending_ = true;
            QMetaObject::invokeMethod(this, [this] {
                pending_ = false;
                if (window_) changed_();
            }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QPointer<const QWidget> window_;
    std::function<void()> changed_;
    bool pending_ = false;
};

}  // namespace

xcb_connection_t* X11Connection() {
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

ScreenFrame ServerFrame(const QWidget& window) {
    xcb_connection_t* connection = X11Connection();
    const auto id = static_cast<xcb_window_t>(window.internalWinId());
    if (!connection || !id || !window.isWindow()) return ToolkitFrame(window);
    // The four questions go out together; the answers come in one round trip.
    const auto geometryCookie = xcb_get_geometry(connection, id);
    const auto placeCookie = xcb_translate_coordinates(connection, id, RootOf(connection), 0, 0);
    const auto extentsCookie = xcb_get_property(connection, 0, id, FrameExtentsAtom(connection), XCB_ATOM_CARDINAL, 0, 4);
    const auto attributesCookie = xcb_get_window_attributes(connection, id);
    const auto geometry = Take(xcb_get_geometry_reply(connection, geometryCookie, nullptr));
    const auto place = Take(xcb_translate_coordinates_reply(connection, placeCookie, nullptr));
    const auto extents = Take(xcb_get_property_reply(connection, extentsCookie, nullptr));
    const auto attributes = Take(xcb_get_window_attributes_reply(connection, attributesCookie, nullptr));
    if (!geometry || !place) return ToolkitFrame(window);
    ScreenFrame frame;
    frame.client = QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
    if (extents && extents->type == XCB_ATOM_CARDINAL && extents->format == 32 &&
        xcb_get_property_value_length(extents.get()) == 16) {
        const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(extents.get()));
        // left, right, top, bottom
        frame.extents = QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                                 static_cast<int>(v[3]));
        frame.framed = true;
    }
    frame.mapped = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    return frame;
}

void WatchFrame(const QWidget& window, QObject& owner, std::function<void()> changed) {
    // The toolkit's show and resize events always: a window the program
    // resizes or shows is placed before the server has answered; under X the
    // server's events of the window and its frame besides.
    new ToolkitFrameEvents(window, owner, changed);
    if (X11Connection()) FrameEvents::Instance().Add(window, owner, std::move(changed));
}

}  // namespace kv
