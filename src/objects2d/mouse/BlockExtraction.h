// The block of the object whose picker a press grabbed, and the dissolving
// of a block: its objects become free objects again.
#pragma once
#include <QString>

namespace kv {

class GraphWindow;

// The block name of the picked object, for the caption of "Extract block";
// empty while nothing is picked.
inline QString ObjectTrapPopupName;

// Whether the picked object (the first grabbed kind in kind-number order)
// belongs to a block; its block name goes to ObjectTrapPopupName, also when
// it belongs to none. False and an empty name when nothing is grabbed.
bool GetPickedObjectBlock();

// True when a record of any kind has a block name.
bool AnyObjectInBlock();

// Frees every object listed in ObjectNames whose block name equals BlockName,
// ASCII letter case ignored: its block flag and the length of its name
// become 0. Objects of other blocks keep theirs. While some object is still
// in a block afterwards, the window's option menu stays hidden.
void ExtractBlock(GraphWindow& form, const QString& BlockName);

}  // namespace kv
