// The context menu of the graph window's paint box (PopupMenu1): a right
// press on an object's picker grabs that object, and the menu then offers the
// commands for it; the item "Create new object" runs the creation commands.
#pragma once

namespace kv {

class MenuItem;
class GraphWindow;

// Builds the items of PopupMenu1 in menu order (PopMenu27 included) and binds
// the handlers of the commands that exist.
void BuildObjectContextMenu(GraphWindow& form);

// The kind (block order) of the grabbed object, the first in kind-number
// order whose grabbed-picker variables are not all -1; -1 when none is.
int GrabbedObjectKind();
// Whether any grabbed-picker variable of the kind is not -1.
bool KindIsGrabbed(int kind);

// After a right press grabbed an object picker: shows the object items that
// fit the grabbed kind and hides the others.
void ShowObjectMenuItems(GraphWindow& form);

// When the menu opens: without a grabbed object every item but one separator
// is hidden; with one, the kind's captions go on "New object", "Hide object",
// "Delete object" and on the coordinate-values item.
void PopupMenu1Popup(GraphWindow& form);

// The one handler of the object commands and of the "Create new object" items.
void PopMenu1Click(GraphWindow& form, MenuItem* Sender);

// Opens PopupMenu1 at a paint-box point after a right click on an object
// picker. Closed without a choice, the menu lets the picker go, so moving
// the mouse with no button down drags nothing.
void OpenObjectContextMenu(GraphWindow& form, int X, int Y);

}  // namespace kv
