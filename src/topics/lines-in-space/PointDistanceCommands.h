// The line windows' "&Point" button and their "Example &Point" item: they
// open the point distance dialog for the window's line.
#pragma once

class QObject;

namespace kv {

class LineFrame;

// Checks the window's line (message 60 when it is not defined), then opens
// the dialog with its caption; while an example runs it fills the dialog's
// point and computes, with the graph when the window's example flag is set.
void LinePointButtonClick(LineFrame& window, QObject* Sender);
// Writes the example line, runs the button with the graph at once, then
// shows the dialog with its result.
void LinePointExampleClick(LineFrame& window, QObject* Sender);

}  // namespace kv
