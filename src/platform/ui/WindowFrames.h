// The frames a window manager puts around the program's windows, as the
// display server holds them, and the events that tell when they change. On
// an X screen the places are asked of the X server itself and the events are
// its own (the frame extents property, the configure events of a window and
// of its frame, mapping and unmapping); on a screen without a window manager
// (the offscreen screen of the tests) a window's frame is its client area,
// and the toolkit's own move, resize and show events take the place of the
// server's.
#pragma once
#include <QMargins>
#include <QRect>
#include <functional>
#include <vector>

class QObject;
class QWidget;
struct xcb_connection_t;

namespace kv {

// A top-level window as the screen shows it.
struct ScreenFrame {
    QRect client;        // its client area, in screen coordinates
    QMargins extents;    // the widths of the frame around it; null while not framed
    bool framed = false; // the window manager has told the widths of its frame
    bool mapped = false; // it is on the screen (not hidden, not minimised)
    QRect Frame() const { return client.marginsAdded(extents); }
};

// Where the window stands now. Asked of the X server on an X screen, so that
// it holds what the window manager did last, not what the toolkit was told
// before; elsewhere the toolkit's geometry.
ScreenFrame ServerFrame(const QWidget& window);

// The toolkit's connection to the X server when the program runs on an X
// screen, else null.
xcb_connection_t* X11Connection();

// Calls `changed` from the event loop, once for each batch of events,
// whenever something that places the window changes: its frame extents, the
// size or place of the window or of its frame, its mapping; without a window
// manager, its moves, resizes and showing. Lasts as long as `owner` and the
// window both live.
void WatchFrame(const QWidget& window, QObject& owner, std::function<void()> changed);

// Asks the window manager which frame it will put around each of the
// windows, none of them on the screen yet, and waits for its answers (its
// native windows are made for that); ServerFrame then tells each one's frame
// widths. A window to be shown maximised (all of them where `maximised`) is
// asked about as one. The wait ends with the answers (a window the window
// manager takes into its frame meanwhile needs none), or when the window
// manager goes away; nothing is asked where no window manager answers such
// a question (or off X).
void AwaitFrameEstimates(const std::vector<QWidget*>& windows, bool maximised = false);

// Calls `answered` from the event loop once the window manager has handled
// everything the program asked of the X server before this call (also when
// it goes away before it answers), and returns true; returns false and
// calls nothing where no window manager answers such a question (or off X),
// where what the program asks is done at once. Lasts as long as `owner`.
bool AfterWindowManagerAnswers(QObject& owner, std::function<void()> answered);

// Asks the X server to put the window's client area at `client`, also when
// the toolkit holds that geometry already and would ask for nothing. Does
// nothing off X or for a window without its native window.
void ConfigureOnServer(const QWidget& window, const QRect& client);

}  // namespace kv
