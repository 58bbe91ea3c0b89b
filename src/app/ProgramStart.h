// Start of the main program: start values, the main window and the message loop.
#pragma once

namespace kv {

// Sets the program folder, the angle unit, the bracket reuse flag and the
// decimal separator flag as the main window's creation does.
void SetStartValues();
// Runs the main program inside an existing Application; returns the exit code.
int RunKalvoria();

}  // namespace kv
