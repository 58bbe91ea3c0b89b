// Start of the main program: the mutex, the screen test, the main window and
// the message form, and the message loop.
#pragma once

namespace kv {

// The last start values of the main window's creation: the angle unit, the
// bracket reuse of the formula engine and the decimal comma, which is in use
// exactly when the locale's conversion reads "1,5".
void SetStartValues();

// Everything before the message loop. False when the screen is narrower than
// 800 pixels: the message has been shown and nothing was created.
bool StartKalvoria();
// Runs the main program inside an existing Application; returns the exit code.
int RunKalvoria();

}  // namespace kv
