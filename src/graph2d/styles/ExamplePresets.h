// The example colour presets: an example of a topic window always shows its
// graph in the same colours, whatever styles the user chose for the topic.
#pragma once
#include <QObject>
#include <QString>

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

// What an example asks of the plane construction and of the graph window
// that shows it. The construction registers it (objects2d), so the presets
// name neither; without a registration an example touches no construction.
struct ExampleConstruction {
    void (*Clear)() = nullptr;                         // empties the object store, touching no window
    void (*LoadFile)(const QString& path) = nullptr;   // loads an object file into the graph window
    void (*FileLoaded)() = nullptr;                    // sets the graph window's object commands after the loading
};

// Registers the construction's part; the file that defines it holds one at
// namespace scope.
class ExampleConstructionRegistration {
public:
    explicit ExampleConstructionRegistration(const ExampleConstruction& construction);
};

struct ExamplePresetValues;
struct TopicGraphStyle;

// Writes one preset into a style record: its colours from slot 1, its slots
// solid (one of them dashed) and thin, its switches and black axis; the
// integrals' preset also makes the area fill silver.
void WriteExamplePreset(const ExamplePresetValues& preset, TopicGraphStyle& style);

}  // namespace kv
