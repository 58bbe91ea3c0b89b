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

// Moves the window's frame to `wanted` (screen coordinates of its top left
// corner, or of its bottom left corner), then as far up and left as it takes
// to keep the whole frame on the available area of the screen that shows
// `reference`. A window the window manager has not framed yet takes the
// frame widths of `reference` as its guess, and is placed once more as soon
// as its own frame is known.
void PlaceFrameOnScreen(QWidget& window, QPoint wanted, const QWidget& reference,
                        FrameCorner corner = FrameCorner::TopLeft);

// Places a bar across the top of another window: its frame as wide as the
// part of that window's frame on the screen and at its left edge, its title
// bar on the first row of that window's client area, so that the other
// window's own title stays in view; the whole frame on the screen. Placed
// again once the window manager has framed the bar, and whenever the other
// window moves or changes its size.
void PlaceFrameAcrossTopOf(Form& window, const QWidget& below);

// The widths of a window's frame around its client area; all zero while the
// window manager has not framed the window yet. They are asked of the native
// window, which learns of a frame as soon as the window manager gives it one
// (the widget keeps the widths it saw last until it next moves); what it
// tells before the window is mapped is no frame.
QMargins FrameMargins(const QWidget& window);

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
