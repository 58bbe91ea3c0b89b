// Message 81 "Input values too big for display !" for a computed number that
// its field cannot hold (the field is left empty), once for each command: a
// Calculate that fills several such fields shows one box.
#pragma once

namespace kv {

// Makes the number fields tell a number too big for them with message 81.
void InstallNumberTooBigMessage();
// The command that told of a number too big is over: the next one tells
// again. Called once control is back in the event loop after the box, and
// at the next mouse button or key the user presses.
void EndNumberTooBigCommand();

}  // namespace kv
