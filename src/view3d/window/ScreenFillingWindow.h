// The windows that show a 3D scene over the whole screen (the 3D window's
// picture window, the filled surface view): maximised with a fixed border,
// so no window manager resizes them, and sized here so that their whole
// frame, title bar included, takes the work area of their screen.
#pragma once

namespace kv {

class Form;

// Sizes `window` to fill the work area of its screen with its frame and keeps
// it so: the frame widths the window manager gives it replace, as soon as
// they are known, the guess taken before it is shown (those of a maximised
// window already framed, else none). The window follows a later change of
// its client size in its FormResize.
void FillScreenWithFrame(Form& window);

}  // namespace kv
