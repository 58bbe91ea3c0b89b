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
#include <deque>
#include <memory>
#include <set>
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

// Atoms are the server's: one asked on any connection to it serves them all.
xcb_atom_t CheckAtom(xcb_connection_t* connection) {
    static const xcb_atom_t atom = InternAtom(connection, "_NET_SUPPORTING_WM_CHECK");
    return atom;
}
xcb_atom_t SupportedAtom(xcb_connection_t* connection) {
    static const xcb_atom_t atom = InternAtom(connection, "_NET_SUPPORTED");
    return atom;
}
xcb_atom_t RequestExtentsAtom(xcb_connection_t* connection) {
    static const xcb_atom_t atom = InternAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    return atom;
}

xcb_window_t RootOf(xcb_connection_t* connection) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    return screen ? screen->root : xcb_window_t{XCB_WINDOW_NONE};
}

// The first value of a window property of 32-bit items, or none.
xcb_window_t FirstItem(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
    const auto reply = Take(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1), nullptr));
    if (!reply || reply->type != type || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return XCB_WINDOW_NONE;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
}

// The window manager's own window that tells that it runs, where the window
// manager says it estimates a window's frame when asked; else none.
xcb_window_t EstimatingWindowManager(xcb_connection_t* connection) {
    const xcb_window_t root = RootOf(connection);
    const xcb_atom_t check = CheckAtom(connection);
    const xcb_window_t wm = FirstItem(connection, root, check, XCB_ATOM_WINDOW);
    // A window manager that ended leaves the root's property naming a window that is gone.
    if (wm == XCB_WINDOW_NONE || FirstItem(connection, wm, check, XCB_ATOM_WINDOW) != wm) return XCB_WINDOW_NONE;
    const auto supported = Take(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, SupportedAtom(connection), XCB_ATOM_ATOM, 0, 4096),
        nullptr));
    if (!supported || supported->type != XCB_ATOM_ATOM || supported->format != 32) return XCB_WINDOW_NONE;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
    const int count = xcb_get_property_value_length(supported.get()) / 4;
    const xcb_atom_t request = RequestExtentsAtom(connection);
    return std::find(atoms, atoms + count, request) != atoms + count ? wm : xcb_window_t{XCB_WINDOW_NONE};
}

// Asks the window manager to estimate the frame of `window` (a window
// manager that estimates answers by setting the window's frame extents).
void RequestFrameEstimate(xcb_connection_t* connection, xcb_window_t window) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = RequestExtentsAtom(connection);
    xcb_send_event(connection, 0, RootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}

// Waits for the server to have handled every request sent on the connection so far.
void RoundTrip(xcb_connection_t* connection) {
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// A connection of the program's own to the toolkit's X server, on which it
// waits for the window manager's estimates: the toolkit reads the events of
// its own connection, which a wait there would take from it.
xcb_connection_t* EstimateConnection() {
    static xcb_connection_t* const connection = []() -> xcb_connection_t* {
        xcb_connection_t* own = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(own) || RootOf(own) != RootOf(X11Connection())) {
            xcb_disconnect(own);
            return nullptr;
        }
        return own;
    }();
    return connection;
}

// Marks a window that is not on the screen as one to be shown maximised, as
// the toolkit does when it maps it, so that the window manager estimates
// the frame of a maximised window.
void MarkMaximised(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_atom_t state = InternAtom(connection, "_NET_WM_STATE");
    const auto reply = Take(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, state, XCB_ATOM_ATOM, 0, 64), nullptr));
    std::vector<xcb_atom_t> atoms;
    if (reply && reply->type == XCB_ATOM_ATOM && reply->format == 32) {
        const auto* held = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        atoms.assign(held, held + xcb_get_property_value_length(reply.get()) / 4);
    }
    for (const char* name : {"_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_MAXIMIZED_VERT"}) {
        const xcb_atom_t atom = InternAtom(connection, name);
        if (std::find(atoms.begin(), atoms.end(), atom) == atoms.end()) atoms.push_back(atom);
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(atoms.size()), atoms.data());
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

    // Asks the window manager to answer once it has handled what the
    // program asked before: it estimates the frame of a window of the
    // program's own that is never shown, and answers each question in turn.
    bool AfterAnswer(QObject& owner, std::function<void()> answered) {
        xcb_connection_t* connection = X11Connection();
        if (connection && manager_ == XCB_WINDOW_NONE) FindManager(*connection);
        if (!connection || manager_ == XCB_WINDOW_NONE) return false;
        waiting_.push_back({&owner, std::move(answered)});
        RequestFrameEstimate(connection, probe_);
        xcb_flush(connection);
        return true;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY: {
            const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            xcb_connection_t* c = X11Connection();
            if (!c || property->atom != FrameExtentsAtom(c)) break;
            if (property->window == probe_ && probe_ != XCB_WINDOW_NONE) {
                if (property->state == XCB_PROPERTY_NEW_VALUE && !waiting_.empty()) {
                    Answer(std::move(waiting_.front()));
                    waiting_.pop_front();
                }
                break;
            }
            Notify(property->window);
            break;
        }
        case XCB_DESTROY_NOTIFY:
            // The window manager went away: no answer comes any more.
            if (reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == manager_ &&
                manager_ != XCB_WINDOW_NONE) {
                manager_ = XCB_WINDOW_NONE;
                while (!waiting_.empty()) {
                    Answer(std::move(waiting_.front()));
                    waiting_.pop_front();
                }
            }
            break;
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
    struct Waiting {
        QPointer<QObject> owner;
        std::function<void()> answered;
    };

    static void Answer(Waiting waiting) {
        if (waiting.owner) QMetaObject::invokeMethod(waiting.owner.data(), std::move(waiting.answered), Qt::QueuedConnection);
    }

    // The window manager that answers, watched so that its end is heard of,
    // and the window asked about, made once.
    void FindManager(xcb_connection_t& connection) {
        manager_ = EstimatingWindowManager(&connection);
        if (manager_ == XCB_WINDOW_NONE) return;
        const std::uint32_t structure = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(&connection, manager_, XCB_CW_EVENT_MASK, &structure);
        if (probe_ != XCB_WINDOW_NONE) return;
        probe_ = xcb_generate_id(&connection);
        const std::uint32_t property = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(&connection, XCB_COPY_FROM_PARENT, probe_, RootOf(&connection), -10, -10, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &property);
    }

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
    xcb_window_t manager_ = XCB_WINDOW_NONE;
    xcb_window_t probe_ = XCB_WINDOW_NONE;
    std::deque<Waiting> waiting_;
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

void AwaitFrameEstimates(const std::vector<QWidget*>& windows, bool maximised) {
    xcb_connection_t* toolkit = X11Connection();
    if (!toolkit) return;
    xcb_connection_t* own = EstimateConnection();
    if (!own) return;
    const xcb_window_t manager = EstimatingWindowManager(own);
    if (manager == XCB_WINDOW_NONE) return;
    std::set<xcb_window_t> asked;
    for (QWidget* window : windows) {
        if (!window || !window->isWindow()) continue;
        const auto id = static_cast<xcb_window_t>(window->winId());
        if (!id) continue;
        if (maximised || (window->windowState() & Qt::WindowMaximized)) MarkMaximised(toolkit, id);
        asked.insert(id);
    }
    if (asked.empty()) return;
    // The native windows and their properties are on the server before the
    // window manager reads them; the answers are heard on the own connection,
    // and so is a window being taken into a frame: the window manager gives
    // no estimate for a window it manages already (one shown just before,
    // whose mapping it handles before the question), and its frame is known
    // then.
    RoundTrip(toolkit);
    const std::uint32_t watched = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                        structure = XCB_EVENT_MASK_STRUCTURE_NOTIFY, none = 0;
    for (const xcb_window_t id : asked) xcb_change_window_attributes(own, id, XCB_CW_EVENT_MASK, &watched);
    xcb_change_window_attributes(own, manager, XCB_CW_EVENT_MASK, &structure);
    RoundTrip(own);
    while (xcb_generic_event_t* stale = xcb_poll_for_event(own)) std::free(stale);
    std::set<xcb_window_t> waiting;
    for (const xcb_window_t id : asked)
        if (FrameWindowOf(own, id) == XCB_WINDOW_NONE) waiting.insert(id);
    for (const xcb_window_t id : waiting) RequestFrameEstimate(own, id);
    xcb_flush(own);
    const xcb_atom_t extents = FrameExtentsAtom(own);
    const xcb_window_t root = RootOf(own);
    while (!waiting.empty()) {
        const auto event = Take(xcb_wait_for_event(own));
        if (!event) break;   // the connection is lost
        const int kind = event->response_type & 0x7f;
        if (kind == XCB_PROPERTY_NOTIFY) {
            const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
            if (p->atom == extents && p->state == XCB_PROPERTY_NEW_VALUE) waiting.erase(p->window);
        } else if (kind == XCB_REPARENT_NOTIFY) {
            const auto* r = reinterpret_cast<const xcb_reparent_notify_event_t*>(event.get());
            if (r->parent != root) waiting.erase(r->window);   // taken into its frame
        } else if (kind == XCB_MAP_NOTIFY) {
            waiting.erase(reinterpret_cast<const xcb_map_notify_event_t*>(event.get())->window);
        } else if (kind == XCB_DESTROY_NOTIFY) {
            const xcb_window_t gone = reinterpret_cast<const xcb_destroy_notify_event_t*>(event.get())->window;
            if (gone == manager) break;   // the window manager went away
            waiting.erase(gone);
        }
    }
    for (const xcb_window_t id : asked) xcb_change_window_attributes(own, id, XCB_CW_EVENT_MASK, &none);
    xcb_change_window_attributes(own, manager, XCB_CW_EVENT_MASK, &none);
    xcb_flush(own);
}

bool AfterWindowManagerAnswers(QObject& owner, std::function<void()> answered) {
    return X11Connection() && FrameEvents::Instance().AfterAnswer(owner, std::move(answered));
}

void ConfigureOnServer(const QWidget& window, const QRect& client) {
    xcb_connection_t* connection = X11Connection();
    const auto id = static_cast<xcb_window_t>(window.internalWinId());
    if (!connection || !id) return;
    const std::uint32_t values[] = {static_cast<std::uint32_t>(client.x()), static_cast<std::uint32_t>(client.y()),
                                    static_cast<std::uint32_t>(std::max(1, client.width())),
                                    static_cast<std::uint32_t>(std::max(1, client.height()))};
    xcb_configure_window(connection, id,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    xcb_flush(connection);
}

}  // namespace kv
