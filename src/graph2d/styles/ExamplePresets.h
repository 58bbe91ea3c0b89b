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

// Runs while the graph window is created: an example starts on an empty plane
// construction. The example construction file of "Example &6 with objects"
// is not loaded: the program has no object files yet.
void LoadExampleWithObjects();

struct ExamplePresetValues;
struct TopicGraphStyle;

// Writes one preset into a style record: its colours from slot 1, its slots
// solid (one of them dashed) and thin, its switches and black axis; the
// integrals' preset also makes the area fill silver.
void WriteExamplePreset(const ExamplePresetValues& preset, TopicGraphStyle& style);

}  // namespace kv
