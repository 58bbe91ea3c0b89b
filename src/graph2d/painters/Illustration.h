// The painter of the interactive figure topics: the graph window's topic
// redraw clears the object layer and calls PaintIllustration, which draws the
// figure of the current GraphMode with its labels and result texts on that
// layer and writes the parameter values back into the topic's form.
#pragma once

class QObject;

namespace kv {

// The size parameter of the theorem figures, from the scroll bar of the open
// theorem form (Position / 10); 8.0 while none is open. Set on every call.
inline constinit double TopicSliderValue = 8.0;

// Draws the figure of GraphMode on GraphObjectLayer. Sender is the control
// that caused the redraw.
void PaintIllustration(QObject* Sender);

}  // namespace kv
