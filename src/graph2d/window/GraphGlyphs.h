// The pictures of the graph window's tool bar buttons and of its image list,
// drawn in code.
#pragma once
#include <QIcon>

namespace kv {

enum class GraphGlyph : int {
    // The image list: settings, settings fixed by a topic layout, object file, block.
    Settings = 0, SettingsLocked = 1, SaveObjects = 3, SaveBlock = 5,
    // The tool bar.
    Close = 100, ZoomIn, ZoomOut, ResetView, Print, Help, Text, OperationForm, LastOperation, DeleteObjects,
    AuxLines, ReferencePoints, ObjectLabels, Pickers, ObjectSnap,
};

// A 20 x 20 picture; a number without a picture gives an empty icon.
QIcon GraphGlyphIcon(GraphGlyph glyph);

}  // namespace kv
