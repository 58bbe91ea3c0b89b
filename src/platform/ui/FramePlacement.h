// Placing a top-level window by its frame so that the whole frame, title bar
// and borders included, stays on the screen that shows another window.
#pragma once
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace kv {

class Form;

// Where the top left corner of a window frame of the given size goes when it
// is wanted at `wanted` but must lie inside `area`: moved left and up just as
// far as it runs past the area's right and bottom edges, and never past its
// left and top edges (a frame larger than the area keeps its top left corner
// and title bar on the area).
QPoint FramePositionInside(QPoint wanted, QSize frame, const QRect& area);

// Which corner of a window's frame a wanted position gives: its top left
// corner, or its bottom left corner (x of the left edge, y of the first row
// below the frame), so that a title bar the window manager adds later
// pushes the frame up instead of down.
enum class FrameCorner { TopLeft, BottomLeft };

// The placing rules below keep a window where its rule puts it for as long
// as it lives: each is applied again whenever the window manager tells of a
// change that moves the place (the window's frame extents, the place and
// size of the window it is placed against, the work area, the window being
// shown or resized by the program), with the geometry the display server
// holds, not the toolkit's memory of it. A window being shown takes its
// place before the window manager maps it, from the frame the window
// manager says it will give it (see PlaceAsShown), so that it appears where
// it stays. A place is asked for when it differs from where the window
// stands on the server and from the place asked for last, and once more
// when the window manager's answer to it finds the window elsewhere (it
// carried out an older request after it); no new place is asked for before
// the window manager has answered the last one. So a window the user moved
// stays where the user put it until its rule's place changes. Where the
// window manager tells no frame in advance, the frame widths of the last
// window framed like it (or of the window it is placed against) stand in
// for its own until it is framed. Without a window manager there is no
// frame to wait for: the place is final at once.

// Moves the window's frame to `wanted` (screen coordinates of its top left
// corner, or of its bottom left corner), then as far up and left as it takes
// to keep the whole frame on the available area of the screen that shows
// `reference`; a window the program makes larger later moves up and left
// again as far as it must.
void PlaceFrameOnScreen(QWidget& window, QPoint wanted, const QWidget& reference,
                        FrameCorner corner = FrameCorner::TopLeft);

// As PlaceFrameOnScreen, with `point` counted from the window `leader` as
// the screen shows it: x from the left edge of its frame, y from the top of
// its client area (the first row below its title bar). The window follows
// the leader where the leader moves, changes its size or gets another frame.
void PlaceFrameAtRowOf(QWidget& window, QPoint point, const QWidget& leader,
                       FrameCorner corner = FrameCorner::TopLeft);

// Places a bar across the top of another window: its frame as wide as the
// part of that window's frame on the screen and at its left edge, its title
// bar on the first row of that window's client area, so that the other
// window's own title stays in view; the whole frame on the screen. It
// follows the other window when that one moves, changes its size or gets
// another frame.
void PlaceFrameAcrossTopOf(Form& window, const QWidget& below);

// Sizes the window so that its whole frame, title bar included, takes the
// work area of its screen, and keeps it so. A window that shows a scene over
// the whole screen takes this in place of a window manager's maximised
// state: a window manager maximises a window of a fixed size as it pleases
// or not at all, with its borders beyond the screen's edges, and gives it up
// as soon as the window is placed anew.
void FillWorkAreaWithFrame(Form& window);

// Called by a window with a placing rule as it is shown, before the window
// manager maps it: asks the window manager which frame it will give the
// window (and the window it is placed against, where that is not on the
// screen yet and its frame not known), waits for the answer, and places the
// window by its rule. Nothing for a window without a rule.
void PlaceAsShown(QWidget& window);
// Places the window by its rule again before the window manager maps it,
// where the program changed its size while showing it; nothing is asked.
void PlaceAgainAsShown(QWidget& window);

// The client area a window that is not on the screen takes when it is
// shown maximised: the work area of its screen less the frame the window
// manager says it will give it maximised (asked and waited for).
QRect MaximisedClientArea(QWidget& window);


// The client width a window needs for the window manager to show its whole
// caption in the title bar, beside the window's icon and its minimise,
// maximise and close buttons, which a window manager shows whatever the
// window asks for.
int TitleClientWidth(const QString& caption);

// Widens a floating window (a parameter form, a side panel, a control panel)
// that is narrower than its title needs: the caption in the title font,
// centred on the title bar between the window's icon and its buttons, which
// take up to twice the title bar's height on either side. Its controls keep
// their places.
void WidenToItsTitle(Form& form);

}  // namespace kv
