// The example colour presets: an example of a topic window always shows its
// graph in the same colours, whatever styles the user chose for the topic.
#pragma once
#include <QObject>

namespace kv {

// Sender is the object the calling example handler received. When it is one
// of the example items of an open topic window, writes that topic's example
// colours, pens, switches and a black axis into its style record. Whatever the
// Sender, resets FillColours 0..23 and 26..35 to the example fill colours.
void ApplyExampleColours(QObject* Sender);

}  // namespace kv
