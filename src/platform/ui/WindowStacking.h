// How the program's windows stand on one another: a window that belongs to
// another (a dialog to the window that opened it, a panel or a tool bar to
// the picture it works on) is transient for that window, and the window
// manager keeps it above that window, on its desktop, and minimises and
// restores it with it.
#pragma once

class QWidget;

namespace kv {

// Makes the toolkit's window of `window` transient for the window of
// `owner`, unless that would make a circle (owner already stands on window);
// both must have their native windows made already.
// The toolkit tells the window manager when the window is next shown (for a
// dialog or a tool window), and lets a window take input while a modal one
// runs only where the modal one is among the windows it is transient for.
void MakeTransientFor(QWidget& window, const QWidget& owner);

// Tells the window manager that the shown `window` belongs to the window of
// `owner` (it is transient for it), where the toolkit's own relation names
// another window: a tool bar made over a modal panel is transient for the
// panel to the toolkit, so that the modal panel lets it take input, and for
// the picture the panel works on to the window manager, which raises and
// minimises a window with the windows directly transient for it only. Does
// nothing on a screen without a window manager.
void TellWindowManagerOwner(QWidget& window, const QWidget& owner);

// Tells the window manager that the shown `window` belongs to `owner` as
// TellWindowManagerOwner does, and tells it once more when the owner is
// mapped, where the owner is not on the screen yet (a panel shown while its
// window is being shown): a window manager takes a window as belonging to
// another only when it manages that other one already.
void TellWindowManagerOwnerOnceMapped(QWidget& window, const QWidget& owner);

}  // namespace kv
