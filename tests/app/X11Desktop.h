// The X screen and its window manager as the tests under a window manager
// see them: where the X server has the program's windows and their frames,
// how the window manager stacks them, input that goes through the X server
// as a user's mouse does, and waits for the window manager to be done.
#pragma once
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace kv::test {

class X11Desktop {
public:
    X11Desktop();
    ~X11Desktop();
    X11Desktop(const X11Desktop&) = delete;
    X11Desktop& operator=(const X11Desktop&) = delete;

    // A window as the X server has it: its client area, and the frame the
    // window manager made around it (the window manager's window that holds
    // it), in screen coordinates.
    struct Place {
        QRect client;
        QRect frame;
        bool framed = false;
        bool mapped = false;
        // The frame is the client area with the widths the window manager
        // tells for its frame (not a frame it is still animating, as it does
        // when it minimises or restores a window).
        bool steady = false;
    };
    Place PlaceOf(const QWidget& window) const;
    // A point on a window's title bar, left of its title, where a press and
    // a move drag the window.
    static QPoint TitleBarPoint(const Place& place);

    // The window's frame as the screen showed it first since this desktop
    // was made: where the window manager had the frame when it mapped it,
    // read from the X server's events in their order. Nothing while the
    // window has not been shown in that time.
    std::optional<QRect> FirstShownFrame(const QWidget& window);

    // The window's place in the window manager's stacking order, 0 at the
    // bottom; -1 when the window manager does not list it (not managed).
    int StackIndex(const QWidget& window) const;
    // Whether the window manager lists the window as minimised (hidden).
    bool Minimised(const QWidget& window) const;

    // Waits until the window manager is done with the windows: each is on
    // the screen with its frame, steady, at the place and size the toolkit
    // holds for it, and two round trips to the window manager in a row bring no
    // configure, property, map or unmap event for any of them or their
    // frames. False when that does not come within `ms`.
    bool Settle(std::initializer_list<const QWidget*> windows, int ms = 15000);
    bool Settle(const std::vector<const QWidget*>& windows, int ms = 15000);
    // What kept the last Settle that failed from settling.
    QString Unsettled() const;
    // One round trip to the window manager: it has handled everything asked
    // of it before. False when it does not answer within `ms`.
    bool RoundTrip(int ms = 15000);

    // Input through the X server, as a user's mouse gives it.
    void MovePointer(QPoint to);
    void Click(QPoint at);
    // Presses the left button at `from`, moves in steps to `to`, releases;
    // the window manager has handled each step before the next comes.
    void Drag(QPoint from, QPoint to);
    // Drags the window by its title bar from `from` by `by`; true once its
    // frame stands `by` away. A window manager that took the press for
    // something else (still busy with the window) gets the drag once more.
    bool DragWindow(const QWidget& window, QPoint from, QPoint by);

    // Asks the window manager to activate the window as a pager does.
    void Activate(const QWidget& window);
    // Asks the window manager to take the frame away from the window or give
    // it back (the window manager's own undecorated state).
    void SetUndecorated(const QWidget& window, bool undecorated);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

QString RectText(const QRect& r);

// Whether the screen shows the widget's own pixels where the X server has it
// (at a few places near its right edge and in its middle): no other window
// covers it there.
bool ShownOnScreen(const X11Desktop& desktop, QWidget& widget);

}  // namespace kv::test
