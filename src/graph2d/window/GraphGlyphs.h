// The pictures of the graph window's tool bar buttons and of its image list,
// drawn in code.
#pragma once
#include <QIcon>

namespace kv {

enum class GraphGlyph : int {
    // The image list: settings, settings fixed by a topic layout, object file, block.
    // Pictures 2 and 4 are the enabled, 3 and 5 the disabled look of the two save items.
    Settings = 0, SettingsLocked = 1, SaveObjectsEnabled = 2, SaveObjects = 3, SaveBlockEnabled = 4, SaveBlock = 5,
    // The tool bar.
    Close = 100, ZoomIn, ZoomOut, ResetView, Print, Help, Text, OperationForm, LastOperation, DeleteObjects,
    AuxLines, ReferencePoints, ObjectLabels, Pickers, ObjectSnap,
    // The object commands: hide and show one, the last, a group, all; properties; operations; analysis.
    HideOne, HideLast, HideGroup, HideAll, ShowOne, ShowLast, ShowGroup, ShowAll, PropertiesOne, PropertiesLast,
    GroupProperties, Operations, Analysis, DeleteAll, DeleteGroup,
};

// A 20 x 20 picture; a number without a picture gives an empty icon.
QIcon GraphGlyphIcon(GraphGlyph glyph);

}  // namespace kv
