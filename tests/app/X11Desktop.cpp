/*
 * Drives and observes the program's windows through the X server: it fakes pointer input, asks the
 * window manager for changes and reads back where windows and their frames stand. Impl shares Qt's
 * own connection, where a native event filter counts answers about a hidden probe window and
 * events about watched windows. RoundTrip waits for one such answer, and Settle builds on it to
 * decide that the windows have come to rest. A second, private connection records window creation,
 * moves and maps on the root, from which FirstShownFrame answers. Waiting needs a running event
 * loop, since the counters advance as Qt dispatches events.
 */
#include "X11Desktop.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QMargins>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

#include <sys/uio.h>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

namespace kv::test {

namespace {

// Owns a reply that xcb allocated with malloc, so it must be released with free and not delete. A
// null reply, which xcb gives on an error, is accepted and tests false.
template <class T>
struct Freed {
    explicit Freed(T* p) : p(p) {}
    ~Freed() { std::free(p); }
    Freed(const Freed&) = delete;
    Freed& operator=(const Freed&) = delete;
    T* operator->() const { return p; }
    explicit operator bool() const { return p != nullptr; }
    T* get() const { return p; }
    T* p;
};

// internalWinId does not create a native window, so a widget that has none yet yields 0; PlaceOf
// and Settle test for that.
xcb_window_t IdOf(const QWidget& window) { return static_cast<xcb_window_t>(window.internalWinId()); }

// The FakeInput request of the X server's test extension, which makes the
// server produce an input event as if a device had sent it.
struct FakeInputRequest {
    std::uint8_t majorOpcode;   // filled in by the library
    std::uint8_t minorOpcode;
    std::uint16_t length;
    std::uint8_t type;
    std::uint8_t detail;
    std::uint8_t pad0[2];
    std::uint32_t time;
    xcb_window_t root;
    std::uint8_t pad1[8];
    std::int16_t rootX;
    std::int16_t rootY;
    std::uint8_t pad2[7];
    std::uint8_t deviceId;
};
// The struct is sent byte for byte, so its layout must match the protocol's fixed 36 bytes;
// padding added by a changed field would shift what the server reads.
static_assert(sizeof(FakeInputRequest) == 36);

}  // namespace

struct X11Desktop::Impl : QAbstractNativeEventFilter {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_window_t probe = XCB_WINDOW_NONE;
    // xcb looks up the extension by this name and stores its own index in the object, so the
    // object must outlive the requests made with it.
    xcb_extension_t testExtension{"XTEST", 0};
    xcb_atom_t stacking = XCB_ATOM_NONE, requestExtents = XCB_ATOM_NONE, frameExtents = XCB_ATOM_NONE,
               activeWindow = XCB_ATOM_NONE, wmState = XCB_ATOM_NONE, netWmState = XCB_ATOM_NONE,
               undecorated = XCB_ATOM_NONE;
    std::set<xcb_window_t> watched;   // client windows and their frames
    // Both counters just grow; callers remember a value and compare it later, so nothing has to be
    // reset between waits.
    int events = 0;                    // events about the watched windows seen
    int answers = 0;                   // answers of the window manager to the probe
    QString unsettled;                 // why the last wait did not settle

    // A connection of its own that hears of every window the window manager
    // puts on the root window (its frames): where each stands, which client
    // window each frame holds, and where each client's frame stood when it
    // was first mapped.
    xcb_connection_t* record = nullptr;
    std::map<xcb_window_t, QRect> rootChildren;
    std::map<xcb_window_t, xcb_window_t> frameOfClient;
    std::map<xcb_window_t, QRect> firstShown;

    Impl() {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        // On another platform the connection stays null, and the wait functions and PlaceOf return
        // early on that.
        if (!x11) return;
        connection = x11->connection();
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        stacking = Atom("_NET_CLIENT_LIST_STACKING");
        requestExtents = Atom("_NET_REQUEST_FRAME_EXTENTS");
        frameExtents = Atom("_NET_FRAME_EXTENTS");
        activeWindow = Atom("_NET_ACTIVE_WINDOW");
        wmState = Atom("WM_STATE");
        netWmState = Atom("_NET_WM_STATE");
        undecorated = Atom("_OB_WM_STATE_UNDECORATED");
        // A window that is never shown, for the window manager to answer
        // about: it sets the frame extents such a window would get.
        probe = xcb_generate_id(connection);
        // Without this mask the server would not report the window manager's change of the probe's
        // property, and each round trip would run into its deadline.
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, probe, root, -10, -10, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
        qGuiApp->installNativeEventFilter(this);
        record = xcb_connect(nullptr, nullptr);
        // The rest works without the recording connection; firstShown then stays empty and
        // FirstShownFrame returns nothing.
        if (xcb_connection_has_error(record)) {
            xcb_disconnect(record);
            record = nullptr;
            return;
        }
        // An event mask belongs to one connection, so selecting it on this one leaves the mask
        // that Qt has set on the root untouched.
        const std::uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(record, root, XCB_CW_EVENT_MASK, &rootMask);
        xcb_flush(record);
    }
    // The main connection belongs to Qt and stays open; just the probe, the filter and the
    // recording connection are given up here.
    ~Impl() override {
        if (!connection) return;
        qGuiApp->removeNativeEventFilter(this);
        xcb_destroy_window(connection, probe);
        xcb_flush(connection);
        if (record) xcb_disconnect(record);
    }

    // Reads the recording connection's events up to now, in their order.
    void Drain() {
        if (!record) return;
        // Every event the server made before it answers this is queued once
        // the answer is in.
        std::free(xcb_get_input_focus_reply(record, xcb_get_input_focus(record), nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(record)) {
            Note(*event);
            std::free(event);
        }
    }

    void Note(const xcb_generic_event_t& event) {
        // X gives sizes without the border, while the position is the border's outer corner: a
        // 200x100 window with border 1 covers 202x102.
        const auto outer = [](std::int16_t x, std::int16_t y, std::uint16_t w, std::uint16_t h, std::uint16_t border) {
            return QRect(x, y, w + 2 * border, h + 2 * border);
        };
        // The top bit marks events that another client sent with SendEvent; masking it off lets
        // them be handled like the server's own.
        switch (event.response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            const auto& e = reinterpret_cast<const xcb_create_notify_event_t&>(event);
            if (e.parent == root) rootChildren[e.window] = outer(e.x, e.y, e.width, e.height, e.border_width);
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto& e = reinterpret_cast<const xcb_configure_notify_event_t&>(event);
            if (e.event == root) rootChildren[e.window] = outer(e.x, e.y, e.width, e.height, e.border_width);
            break;
        }
        case XCB_REPARENT_NOTIFY: {
            const auto& e = reinterpret_cast<const xcb_reparent_notify_event_t&>(event);
            if (e.event != root) break;
            // A client put back on the root has lost its frame; any other new parent is taken as
            // its frame.
            if (e.parent == root) frameOfClient.erase(e.window);
            else frameOfClient[e.window] = e.parent;
            break;
        }
        case XCB_MAP_NOTIFY: {
            const auto& e = reinterpret_cast<const xcb_map_notify_event_t&>(event);
            if (e.event != root) break;
            const auto at = rootChildren.find(e.window);
            if (at == rootChildren.end()) break;
            // When a frame is mapped, the position is filed under the client it holds, since
            // callers ask by client window. try_emplace keeps the first position, so mapping the
            // window again after a move or a minimise changes nothing.
            bool holdsClient = false;
            for (const auto& [client, frame] : frameOfClient)
                if (frame == e.window) {
                    holdsClient = true;
                    firstShown.try_emplace(client, at->second);
                }
            if (!holdsClient) firstShown.try_emplace(e.window, at->second);   // a window without a frame
            break;
        }
        case XCB_DESTROY_NOTIFY: {
            const auto& e = reinterpret_cast<const xcb_destroy_notify_event_t&>(event);
            // The entry in firstShown is kept, so a destroyed window's first position stays in the
            // record.
            if (e.event == root) rootChildren.erase(e.window);
            break;
        }
        default: break;
        }
    }

    xcb_atom_t Atom(const char* name) const {
        // The 0 asks the server to create the atom if nobody has used the name yet, so a name the
        // window manager does not know still gives a valid atom.
        Freed<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        xcb_window_t window = XCB_WINDOW_NONE;
        switch (event->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY: {
            const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            // Any new value counts, even one equal to the old, because the server reports each
            // write of the property.
            if (p->window == probe && p->atom == frameExtents && p->state == XCB_PROPERTY_NEW_VALUE) ++answers;
            window = p->window;
            break;
        }
        case XCB_CONFIGURE_NOTIFY: window = reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window; break;
        case XCB_MAP_NOTIFY: window = reinterpret_cast<const xcb_map_notify_event_t*>(event)->window; break;
        case XCB_UNMAP_NOTIFY: window = reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window; break;
        case XCB_REPARENT_NOTIFY: window = reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window; break;
        default: break;
        }
        if (window != XCB_WINDOW_NONE && watched.count(window)) ++events;
        // Returning false passes the event on; Qt must still see it to keep its own idea of the
        // windows up to date.
        return false;
    }

    // The window manager's window that holds `window`: its ancestor that is
    // a child of the root window (the window itself when not reparented).
    xcb_window_t FrameOf(xcb_window_t window) const {
        xcb_window_t current = window;
        // Climbs one parent at a time until the parent is the root. The bound keeps the loop
        // finite, and a failed query, as for a window just destroyed, ends it with the last window
        // known.
        for (int depth = 0; depth < 16; ++depth) {
            Freed<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection, xcb_query_tree(connection, current), nullptr));
            if (!tree || tree->parent == root || tree->parent == XCB_WINDOW_NONE) return current;
            current = tree->parent;
        }
        return current;
    }

    QRect RootRect(xcb_window_t window) const {
        Freed<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
        Freed<xcb_translate_coordinates_reply_t> place(xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr));
        if (!geometry || !place) return {};
        // Translating (0,0) gives the corner inside the border, so the border is taken off again:
        // an inner corner at (100,50) with border 1 gives (99,49).
        const int border = geometry->border_width;
        return QRect(place->dst_x - border, place->dst_y - border, geometry->width + 2 * border,
                     geometry->height + 2 * border);
    }

    std::vector<xcb_window_t> Stacking() const {
        Freed<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, root, stacking, XCB_ATOM_WINDOW, 0, 1024), nullptr));
        // An absent property has type None, so without a window manager that keeps the list the
        // result is empty.
        if (!reply || reply->type != XCB_ATOM_WINDOW) return {};
        const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
        // The list runs from the bottom window to the top one, which is why a larger index means
        // nearer to the viewer. The length is in bytes, four for each window id; the request asks
        // for at most 1024 ids.
        return std::vector<xcb_window_t>(ids, ids + xcb_get_property_value_length(reply.get()) / 4);
    }

    void FakeInput(std::uint8_t type, std::uint8_t detail, QPoint at) {
        FakeInputRequest request{};
        request.type = type;
        request.detail = detail;
        request.root = root;
        request.rootX = static_cast<std::int16_t>(at.x());
        request.rootY = static_cast<std::int16_t>(at.y());
        request.deviceId = 0;
        static constexpr std::uint8_t kFakeInput = 2;
        // Two parts follow, the request and an empty one for padding; the last 1 says that no
        // reply comes.
        const xcb_protocol_request_t kind{2, &testExtension, kFakeInput, 1};
        // xcb_send_request may use the two entries before the pointer it is given for itself, so
        // the array starts with two spare ones and the call passes parts + 2.
        struct iovec parts[4];
        parts[2].iov_base = &request;
        parts[2].iov_len = sizeof request;
        parts[3].iov_base = nullptr;
        parts[3].iov_len = 0;
        xcb_send_request(connection, 0, parts + 2, &kind);
        xcb_flush(connection);
    }

    void SendToRoot(xcb_window_t window, xcb_atom_t type, std::initializer_list<std::uint32_t> data) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = type;
        std::size_t i = 0;
        // The message holds five 32-bit values; the list must not be longer, and values not given
        // stay zero.
        for (const std::uint32_t d : data) message.data.data32[i++] = d;
        // The window manager is the client that holds substructure redirection on the root, so
        // this mask makes the server deliver the message to it.
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(connection);
    }
};

X11Desktop::X11Desktop() : impl_(std::make_unique<Impl>()) {}
X11Desktop::~X11Desktop() = default;

X11Desktop::Place X11Desktop::PlaceOf(const QWidget& window) const {
    Place place;
    const xcb_window_t id = IdOf(window);
    if (!impl_->connection || !id) return place;
    place.client = impl_->RootRect(id);
    const xcb_window_t frame = impl_->FrameOf(id);
    place.framed = frame != id;
    place.frame = place.framed ? impl_->RootRect(frame) : place.client;
    Freed<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(impl_->connection, xcb_get_window_attributes(impl_->connection, id), nullptr));
    // Viewable means that the window and its ancestors are mapped, so a client inside a frame that
    // is still hidden does not count.
    place.mapped = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    Freed<xcb_get_property_reply_t> extents(xcb_get_property_reply(
        impl_->connection, xcb_get_property(impl_->connection, 0, id, impl_->frameExtents, XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    // Sixteen bytes are the four widths left, right, top and bottom; a missing or shorter property
    // leaves steady at its default.
    if (extents && xcb_get_property_value_length(extents.get()) == 16) {
        const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(extents.get()));
        // QMargins wants left, top, right, bottom, hence the swapped indices. With widths 1, 1,
        // 20, 4 a client at (101,120) of 300x200 needs a frame at (100,100) of 302x224; anything
        // else means the frame is still being changed.
        const QMargins widths(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                              static_cast<int>(v[3]));
        place.steady = place.frame == place.client.marginsAdded(widths);
    }
    return place;
}

QPoint X11Desktop::TitleBarPoint(const Place& place) {
    // Halfway between the frame's top and the client's top: with 100 and 120 the point is at
    // height 110.
    return {place.frame.left() + 40, place.frame.top() + (place.client.top() - place.frame.top()) / 2};
}

std::optional<QRect> X11Desktop::FirstShownFrame(const QWidget& window) {
    // The recorded events are read just on demand, so they must be taken in before the lookup.
    impl_->Drain();
    const auto at = impl_->firstShown.find(IdOf(window));
    if (at == impl_->firstShown.end()) return std::nullopt;
    return at->second;
}

int X11Desktop::StackIndex(const QWidget& window) const {
    const std::vector<xcb_window_t> order = impl_->Stacking();
    const auto it = std::find(order.begin(), order.end(), IdOf(window));
    // A window missing from the list gives -1 and so compares as below any listed window.
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

bool X11Desktop::Minimised(const QWidget& window) const {
    Freed<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        impl_->connection, xcb_get_property(impl_->connection, 0, IdOf(window), impl_->wmState, impl_->wmState, 0, 2),
        nullptr));
    // A window without the state property, such as one not yet managed, counts as not minimised.
    if (!reply || xcb_get_property_value_length(reply.get()) < 4) return false;
    constexpr std::uint32_t kIconic = 3;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get())) == kIconic;
}

// Sends a request about the probe and waits until the window manager has answered it. As it takes
// up requests in order, the answer shows that it has also handled those sent earlier on this
// connection.
bool X11Desktop::RoundTrip(int ms) {
    if (!impl_->connection) return false;
    const int before = impl_->answers;
    // What the program has queued on the events seen so far (a window it
    // places anew when another one moved) goes out before the probe, so the
    // window manager's answer comes after it has handled that too.
    QCoreApplication::sendPostedEvents();
    impl_->SendToRoot(impl_->probe, impl_->requestExtents, {0, 0, 0, 0, 0});
    QDeadlineTimer deadline(ms);
    while (impl_->answers == before && !deadline.hasExpired()) QTest::qWait(2);
    return impl_->answers != before;
}

bool X11Desktop::Settle(std::initializer_list<const QWidget*> windows, int ms) {
    return Settle(std::vector<const QWidget*>(windows), ms);
}

bool X11Desktop::Settle(const std::vector<const QWidget*>& windows, int ms) {
    if (!impl_->connection) return false;
    impl_->Drain();   // the recording keeps up with the windows' maps
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        // Rebuilt on each turn, because a window may have been given a new frame since the last
        // one.
        impl_->watched.clear();
        bool ready = true;
        for (const QWidget* w : windows) {
            if (!w || !IdOf(*w)) return false;
            const xcb_window_t id = IdOf(*w);
            const xcb_window_t frame = impl_->FrameOf(id);
            impl_->watched.insert(id);
            impl_->watched.insert(frame);
            if (frame != id) {
                // The frame belongs to the window manager, so its moves and maps reach this
                // connection only after they are selected here.
                const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                xcb_change_window_attributes(impl_->connection, frame, XCB_CW_EVENT_MASK, &mask);
            }
            const Place place = PlaceOf(*w);
            // The last test compares the server's position with the one Qt holds; they differ
            // while Qt has not yet processed a move. One side is in X pixels and the other in Qt's
            // units, so they agree only at a device pixel ratio of 1.
            if (!place.framed || !place.mapped || !place.steady || place.client != w->geometry()) {
                ready = false;
                impl_->unsettled = w->objectName() + QStringLiteral(": ") +
                                   (!place.mapped ? QStringLiteral("not on the screen")
                                    : !place.framed ? QStringLiteral("not framed")
                                    : !place.steady ? QStringLiteral("its frame ") + RectText(place.frame) +
                                                          QStringLiteral(" is changing")
                                                    : QStringLiteral("at ") + RectText(place.client) +
                                                          QStringLiteral(" where the toolkit holds ") +
                                                          RectText(w->geometry()));
            }
        }
        // Taken after the checks, so an event that arrives during the round trips means the places
        // just read may be out of date.
        const int before = impl_->events;
        // At least 1 ms, as the checks above may have used up the time that was left.
        const int left = static_cast<int>(std::max<qint64>(1, deadline.remainingTime()));
        // In the first round trip the program may react to events by moving other windows; the
        // second gives the window manager time to handle those moves and their events time to be
        // counted.
        if (!RoundTrip(left) || !RoundTrip(left)) {
            impl_->unsettled = QStringLiteral("the window manager did not answer");
            return false;
        }
        // Not a failure yet: the loop starts over, and the text matters just if the time runs out.
        if (ready && impl_->events != before) impl_->unsettled = QStringLiteral("events still come");
        if (ready && impl_->events == before) {
            // Still in place after the quiet round trips.
            bool still = true;
            for (const QWidget* w : windows) {
                const Place place = PlaceOf(*w);
                still = still && place.steady && place.client == w->geometry();
            }
            if (still) return true;
        }
    }
    return false;
}

QString X11Desktop::Unsettled() const { return impl_->unsettled; }

void X11Desktop::MovePointer(QPoint to) { impl_->FakeInput(XCB_MOTION_NOTIFY, 0, to); }

void X11Desktop::Click(QPoint at) {
    // A faked button event happens wherever the pointer is, so the motion has to come first.
    // Nothing waits here for the click to take effect; the caller does that with Settle or a
    // condition of its own.
    impl_->FakeInput(XCB_MOTION_NOTIFY, 0, at);
    impl_->FakeInput(XCB_BUTTON_PRESS, 1, at);
    impl_->FakeInput(XCB_BUTTON_RELEASE, 1, at);
}

void X11Desktop::Drag(QPoint from, QPoint to) {
    // The window manager takes the pointer's place when it begins to move a
    // window, not the event's: each step waits until it has handled the one
    // before, as a hand's slower moves would.
    impl_->FakeInput(XCB_MOTION_NOTIFY, 0, from);
    impl_->FakeInput(XCB_BUTTON_PRESS, 1, from);
    RoundTrip();
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
        // Multiplying before dividing makes the last step land exactly on the target: a drag by
        // 200 moves 25 at a time and ends at 200.
        impl_->FakeInput(XCB_MOTION_NOTIFY, 0, from + (to - from) * i / kSteps);
        RoundTrip();
    }
    impl_->FakeInput(XCB_BUTTON_RELEASE, 1, to);
    RoundTrip();
}

// Drags until the frame has moved by exactly the given offset, at most three times. If a drag by
// 300 ends 20 short, the next attempt grips the title bar 280 further on and drags the missing 20.
// from is a point on the screen, valid for where the window stands at the call.
bool X11Desktop::DragWindow(const QWidget& window, QPoint from, QPoint by) {
    const QPoint start = PlaceOf(window).frame.topLeft();
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QPoint at = PlaceOf(window).frame.topLeft();
        if (at == start + by) return true;
        const QPoint grip = from + (at - start);
        Drag(grip, grip + (start + by - at));
        if (!RoundTrip()) return false;
    }
    return PlaceOf(window).frame.topLeft() == start + by;
}

void X11Desktop::Activate(const QWidget& window) {
    constexpr std::uint32_t kFromPager = 2;
    impl_->SendToRoot(IdOf(window), impl_->activeWindow, {kFromPager, XCB_CURRENT_TIME, 0, 0, 0});
}

void X11Desktop::SetUndecorated(const QWidget& window, bool undecorated) {
    // The action 1 adds the state and 0 removes it; the zero after the atom means that no second
    // state is changed along with it.
    impl_->SendToRoot(IdOf(window), impl_->netWmState, {undecorated ? 1u : 0u, impl_->undecorated, 0, 1, 0});
}

// Compares the widget as it draws itself with what the screen shows at its place. Four sample
// points decide, so a window that covers none of them goes unnoticed; for 200x100 they are
// (190,10), (190,90), (100,50) and (10,50).
bool ShownOnScreen(const X11Desktop& desktop, QWidget& widget) {
    const QImage own = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QWidget& window = *widget.window();
    const QPoint offset = widget.mapTo(&window, QPoint(0, 0));
    const QRect place(desktop.PlaceOf(window).client.topLeft() + offset, widget.size());
    QScreen* screen = window.screen();
    if (!screen) return false;
    const QImage seen = screen->grabWindow(0, place.x(), place.y(), place.width(), place.height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    // Different sizes, for instance when the screen grab was cut short, count as not shown; the
    // test also keeps the pixel reads below inside both images.
    if (seen.size() != own.size() || own.isNull()) return false;
    const int w = own.width(), h = own.height();
    for (const QPoint probe : {QPoint(w - 10, 10), QPoint(w - 10, h - 10), QPoint(w / 2, h / 2), QPoint(10, h / 2)}) {
        // Keeps the points inside a small widget: with a width of 8, w - 10 would be -2 and
        // becomes 0, and 10 becomes 7.
        const QPoint at(std::clamp(probe.x(), 0, w - 1), std::clamp(probe.y(), 0, h - 1));
        if (seen.pixel(at) != own.pixel(at)) return false;
    }
    return true;
}

QString RectText(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace kv::test
