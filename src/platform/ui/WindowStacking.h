// Windows that stand on another window of the program, as a bar or a panel
// over a picture window that fills the screen, and that the window manager
// would otherwise leave under it.
#pragma once

class QWidget;

namespace kv {

// Keeps Window standing on Below: whenever a part of Below that lies under
// Window comes into view (the window manager raised Below over it, when
// Below was shown anew or clicked), Window is raised again. Lasts as long
// as both windows do.
void StandOn(QWidget& window, QWidget& below);

}  // namespace kv
