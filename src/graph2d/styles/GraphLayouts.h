// The four built-in graph layouts of the topic windows ("Graph - Layout &1"
// to "&4"): a layout item shows the topic's graph example in its layout and
// leaves the styles stored for the topic as they were.
#pragma once
#include <QObject>

namespace kv {

// Sender is the clicked layout item. Writes that layout into the topic's style
// record, runs the topic's example (which shows the graph window modally) and
// reloads the record of every open topic window from Col.ini; the axis
// resolution and linear scaling are kept, and GraphLayoutApplied and
// LayoutLinearScaling are 0 again afterwards, also when the example throws.
void ApplyGraphLayout(QObject* Sender);

}  // namespace kv
